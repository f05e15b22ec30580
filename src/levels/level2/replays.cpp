#include "levels/level2/replays.h"

#include "levels/level2/mg_bossfight/boss_fight.h"
#include "levels/level2/mg_ofbarrier/barrier.h"
#include "levels/level2/mg_screen/screen_painting.h"

namespace curio::level2 {

std::vector<LocationEntry> Replays() {
  return {
      // Mini-games, in alphabetical order.
      LocationOf<BossFight>("mg_bossfight_scr", BossFight::REPLAY),
      LocationOf<Barrier>("mg_ofbarrier_scr"),
      LocationOf<ScreenPainting>("mg_screen_scr", ScreenPainting::REPLAY),
  };
}

}  // namespace curio::level2
