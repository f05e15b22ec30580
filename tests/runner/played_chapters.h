#pragma once

#include <string>
#include <vector>

namespace curio {

// The game's chapters that a player plays through, as its module table lists them: all but the menu and the replays.
std::vector<std::string> PlayedChapters();

}  // namespace curio
