#pragma once

// The play-script language: see docs/play-scripts.md. A failure is a PlayFailure that names the source and the line.

#include <string>
#include <string_view>

namespace curio {

class TestGame;

void PlayScript(TestGame& game, std::string_view script, std::string_view source);
void PlayFile(TestGame& game, const std::string& file);

}  // namespace curio
