#pragma once

// Whether every word on the screen can be read: no two shown labels or texts run into each other, no words are half
// hidden under something drawn over them, and nothing with words sticks out of the screen or of the panel that it
// belongs to. What a window opened over them covers is covered on purpose. An object whose scene file marks it
// `overlap-meant` (and all that it holds) is let be.

#include <string>
#include <string_view>
#include <vector>

namespace curio {

class Platform;

enum class LetteringFault { Overlap, Covered, BoxCovered, OffScreen, OffPanel };

struct LetteringFinding {
  LetteringFault fault;
  std::string object;
  std::string other;  // the other words, what covers them or the panel; "" for the screen
  std::string words;  // of the object, for the message
  double x = 0;       // where, in game space
  double y = 0;

  // The same fault of the same objects, wherever it is.
  std::string Key() const;
  std::string Describe() const;
};

// `open_window` names the root of the overlay that the game has open over the play, if any.
std::vector<LetteringFinding> CheckLettering(Platform& platform, std::string_view open_window = {});

const char* NameOf(LetteringFault fault);

}  // namespace curio
