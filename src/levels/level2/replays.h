#pragma once

// The puzzles of chapter 2 that can be played again from the replay selector.

#include <vector>

#include "framework/core/module_table.h"

namespace curio::level2 {

std::vector<LocationEntry> Replays();

}  // namespace curio::level2
