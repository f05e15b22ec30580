#include "levels/levelext/replays.h"

#include "levels/levelext/mg_entering/door_lock.h"
#include "levels/levelext/mg_water/searchlights.h"

namespace curio::levelext {

std::vector<LocationEntry> Replays() {
  return {
      // Mini-games, in alphabetical order.
      LocationOf<DoorLock>("mg_entering_scr", DoorLock::REPLAY),
      LocationOf<Searchlights>("mg_water_scr", Searchlights::REPLAY),
  };
}

}  // namespace curio::levelext
