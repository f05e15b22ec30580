#pragma once

#include <string>

#include "platform/callback.h"

namespace curio {

class Platform;

// Opens the game's window and runs the platform in it, in real time, until the player or the game quits. `launch` runs
// once the screen is known. Throws when there is no display or no font.
void RunInWindow(Platform& platform, const char* title, const Callback& launch);

// The folder that holds the running program.
std::string ProgramFolder();

}  // namespace curio
