#pragma once

// The puzzles of chapter 3 that can be played again from the replay selector.

#include <vector>

#include "framework/core/module_table.h"

namespace curio::level3 {

std::vector<LocationEntry> Replays();

}  // namespace curio::level3
