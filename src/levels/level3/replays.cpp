#include "levels/level3/replays.h"

#include "levels/level3/ho_reasonofinvasion/reason_of_invasion.h"

namespace curio::level3 {

std::vector<LocationEntry> Replays() {
  return {
      // Hidden-object scenes, in alphabetical order.
      LocationOf<ReasonOfInvasion>("ho_reasonofinvasion_scr"),
  };
}

}  // namespace curio::level3
