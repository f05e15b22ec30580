#pragma once

namespace curio {

class Platform;

// Opens the game's window and runs the platform in it, in real time, until the player or the game quits. The game
// should be started but not yet ticked. Throws when there is no display or no font.
void RunInWindow(Platform& platform, const char* title);

}  // namespace curio
