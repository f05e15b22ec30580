#include "levels/level3/replays.h"

#include "levels/level3/mg_fieldremoval/field_removal.h"
#include "levels/level3/mg_fightwithvillain/villain_fight.h"
#include "levels/level3/mg_navigation/navigation.h"

namespace curio::level3 {

std::vector<LocationEntry> Replays() {
  return {
      // Mini-games, in alphabetical order.
      LocationOf<FieldRemoval>("mg_fieldremoval_scr", FieldRemoval::REPLAY),
      LocationOf<VillainFight>("mg_fightwithvillain_scr", VillainFight::REPLAY),
      LocationOf<NavigationGame>("mg_navigation_scr", NavigationGame::REPLAY),
  };
}

}  // namespace curio::level3
