#pragma once

#include <vector>

#include "framework/core/module_table.h"

namespace curio::level2 {

// The chapter's puzzles as the replay chapter offers them.
std::vector<LocationEntry> Replays();

}  // namespace curio::level2
