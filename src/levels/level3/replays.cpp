#include "levels/level3/replays.h"

#include "levels/level3/ho_ofbarn/barn.h"
#include "levels/level3/ho_pickuptruck/pickup_truck.h"
#include "levels/level3/ho_reasonofinvasion/reason_of_invasion.h"
#include "levels/level3/ho_wonderpond/wonder_pond.h"

namespace curio::level3 {

std::vector<LocationEntry> Replays() {
  return {
      // Hidden-object scenes, in alphabetical order.
      LocationOf<Barn>("ho_ofbarn_scr", Barn::REPLAY),
      LocationOf<PickupTruck>("ho_pickuptruck_scr", PickupTruck::REPLAY),
      LocationOf<ReasonOfInvasion>("ho_reasonofinvasion_scr"),
      LocationOf<WonderPond>("ho_wonderpond_scr", WonderPond::REPLAY),
  };
}

}  // namespace curio::level3
