#include "levels/levelext/replays.h"

#include "levels/levelext/mg_water/searchlights.h"

namespace curio::levelext {

std::vector<LocationEntry> Replays() {
  return {
      // Mini-games, in alphabetical order.
      LocationOf<Searchlights>("mg_water_scr", Searchlights::REPLAY),
  };
}

}  // namespace curio::levelext
