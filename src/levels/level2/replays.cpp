#include "levels/level2/replays.h"

#include "levels/level2/ho_ofcarriage/carriage.h"
#include "levels/level2/ho_ofsmallcabinet/small_cabinet.h"
#include "levels/level2/ho_oftrailer/trailer.h"
#include "levels/level2/ho_squirrel/squirrel.h"

namespace curio::level2 {

std::vector<LocationEntry> Replays() {
  return {
      // Hidden-object scenes, in alphabetical order.
      LocationOf<Carriage>("ho_ofcarriage_scr", Carriage::REPLAY),
      LocationOf<SmallCabinet>("ho_ofsmallcabinet_scr"),
      LocationOf<Trailer>("ho_oftrailer_scr"),
      LocationOf<Squirrel>("ho_squirrel_scr", Squirrel::REPLAY),
  };
}

}  // namespace curio::level2
