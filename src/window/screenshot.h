#pragma once

// Pictures of the screen, drawn in memory: they need no window and no display.

#include <string>

namespace curio {

class Platform;

// Writes a PNG with one pixel for each game unit. Throws when it cannot.
void SaveScreenshot(Platform& platform, const std::string& file);

// From now on answers the game's requests for screenshots with files in that folder.
void ServeScreenshots(Platform& platform, const std::string& folder);

}  // namespace curio
