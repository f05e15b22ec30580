#include "levels/level2/replays.h"

#include "levels/level2/mg_ofbarrier/barrier.h"

namespace curio::level2 {

std::vector<LocationEntry> Replays() {
  return {
      // Mini-games, in alphabetical order.
      LocationOf<Barrier>("mg_ofbarrier_scr"),
  };
}

}  // namespace curio::level2
