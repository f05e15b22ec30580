#include "levels/level2/replays.h"

namespace curio::level2 {

std::vector<LocationEntry> Replays() { return {}; }

}  // namespace curio::level2
