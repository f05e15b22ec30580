#include "levels/level2/rm_hall_2/hall_2.h"

namespace curio::level2 {

Action Hall2::Ambience() const { return curio::Ambience({"common/audio/level1/aud_hall_env"}); }

}  // namespace curio::level2
