#pragma once

// Pictures of the screen, drawn in memory: they need no window and no display.

#include <string>

namespace curio {

class Folder;
class Platform;

// Writes a PNG with one pixel for each game unit. Throws when it cannot.
void SaveScreenshot(Platform& platform, const std::string& file);

// From now on answers the game's requests for screenshots with files in "screenshots" in that folder, which is made
// if need be.
void ServeScreenshots(Platform& platform, const Folder& folder);

}  // namespace curio
