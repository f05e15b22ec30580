/*
 * Builds the table that ties each replay name, ending in _scr, to the class that plays it.
 * Carriage, Squirrel, BossFight and ScreenPainting also get a REPLAY value, which for
 * ScreenPainting changes the win sound and the gate; the other three are listed by name alone.
 */
#include "levels/level2/replays.h"

#include "levels/level2/ho_ofcarriage/carriage.h"
#include "levels/level2/ho_ofsmallcabinet/small_cabinet.h"
#include "levels/level2/ho_oftrailer/trailer.h"
#include "levels/level2/ho_squirrel/squirrel.h"
#include "levels/level2/mg_bossfight/boss_fight.h"
#include "levels/level2/mg_ofbarrier/barrier.h"
#include "levels/level2/mg_screen/screen_painting.h"

namespace curio::level2 {

std::vector<LocationEntry> Replays() {
  return {
      // Hidden-object scenes, in alphabetical order.
      LocationOf<Carriage>("ho_ofcarriage_scr", Carriage::REPLAY),
      LocationOf<SmallCabinet>("ho_ofsmallcabinet_scr"),
      LocationOf<Trailer>("ho_oftrailer_scr"),
      LocationOf<Squirrel>("ho_squirrel_scr", Squirrel::REPLAY),

      // Mini-games, in alphabetical order.
      LocationOf<BossFight>("mg_bossfight_scr", BossFight::REPLAY),
      LocationOf<Barrier>("mg_ofbarrier_scr"),
      LocationOf<ScreenPainting>("mg_screen_scr", ScreenPainting::REPLAY),
  };
}

}  // namespace curio::level2
