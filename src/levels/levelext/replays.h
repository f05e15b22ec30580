#pragma once

// The puzzles of the bonus chapter that can be played again from the replay selector.

#include <vector>

#include "framework/core/module_table.h"

namespace curio::levelext {

std::vector<LocationEntry> Replays();

}  // namespace curio::levelext
