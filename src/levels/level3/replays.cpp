/*
 * Builds the list of replayable puzzles anew on each call, tying a scene name to the class that
 * plays it and, where one is given, to its REPLAY variant.
 */
#include "levels/level3/replays.h"

#include "levels/level3/ho_ofbarn/barn.h"
#include "levels/level3/ho_pickuptruck/pickup_truck.h"
#include "levels/level3/ho_reasonofinvasion/reason_of_invasion.h"
#include "levels/level3/ho_wonderpond/wonder_pond.h"
#include "levels/level3/mg_fieldremoval/field_removal.h"
#include "levels/level3/mg_fightwithvillain/villain_fight.h"
#include "levels/level3/mg_navigation/navigation.h"

namespace curio::level3 {

// The variant is what sets a replay apart from the story: VillainFight then plays its intro on
// every run and clears all stages on a reset, and NavigationGame lets the car's sound run out.
std::vector<LocationEntry> Replays() {
  return {
      // Hidden-object scenes, in alphabetical order.
      LocationOf<Barn>("ho_ofbarn_scr", Barn::REPLAY),
      LocationOf<PickupTruck>("ho_pickuptruck_scr", PickupTruck::REPLAY),
      LocationOf<ReasonOfInvasion>("ho_reasonofinvasion_scr"),
      LocationOf<WonderPond>("ho_wonderpond_scr", WonderPond::REPLAY),

      // Mini-games, in alphabetical order.
      LocationOf<FieldRemoval>("mg_fieldremoval_scr", FieldRemoval::REPLAY),
      LocationOf<VillainFight>("mg_fightwithvillain_scr", VillainFight::REPLAY),
      LocationOf<NavigationGame>("mg_navigation_scr", NavigationGame::REPLAY),
  };
}

}  // namespace curio::level3
