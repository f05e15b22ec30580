/*
 * Builds the list of scenes and mini-games offered as replays, pairing each location name with the
 * class that runs it.
 */
#include "levels/level1/replays.h"

#include "levels/level1/ho_appetizing/appetizing.h"
#include "levels/level1/ho_backseat/backseat.h"
#include "levels/level1/ho_nest/nest.h"
#include "levels/level1/ho_pantry/pantry.h"
#include "levels/level1/mg_activation/activation.h"
#include "levels/level1/mg_stashroom/stash_room.h"
#include "levels/level1/mg_switchboardroom/switchboard_room.h"

namespace curio::level1 {

// Classes with a REPLAY variant receive it here, as StashRoom does to get its hand-over of chips
// and its lights; the others are listed by name alone.
std::vector<LocationEntry> Replays() {
  return {
      // Hidden-object scenes, in alphabetical order.
      LocationOf<Appetizing>("ho_appetizing_scr", Appetizing::REPLAY),
      LocationOf<Backseat>("ho_backseat_scr"),
      LocationOf<Nest>("ho_nest_scr", Nest::REPLAY),
      LocationOf<Pantry>("ho_pantry_scr", Pantry::REPLAY),

      // Mini-games, in alphabetical order.
      LocationOf<Activation>("mg_activation_scr", Activation::REPLAY),
      LocationOf<StashRoom>("mg_stashroom_scr", StashRoom::REPLAY),
      LocationOf<SwitchboardRoom>("mg_switchboardroom_scr"),
  };
}

}  // namespace curio::level1
