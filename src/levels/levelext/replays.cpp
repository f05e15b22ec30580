#include "levels/levelext/replays.h"

#include "levels/levelext/ho_ofcase/case.h"
#include "levels/levelext/ho_ofminibus/minibus.h"
#include "levels/levelext/ho_ofvan_4/van.h"

namespace curio::levelext {

std::vector<LocationEntry> Replays() {
  return {
      // Hidden-object scenes, in alphabetical order.
      LocationOf<Case>("ho_ofcase_scr"),
      LocationOf<Minibus>("ho_ofminibus_scr"),
      LocationOf<Van>("ho_ofvan_scr"),
  };
}

}  // namespace curio::levelext
