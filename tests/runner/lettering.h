#pragma once

// Whether every word on the screen can be read: no two shown labels or texts run into each other, no words are half
// hidden under something drawn over them, and nothing with words sticks out of the screen or of the panel that it
// belongs to, nor a text out of the plain box drawn under it. What a window opened over them covers is covered on
// purpose. An object whose scene file marks it `overlap-meant` (and all that it holds) is let be.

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

// What the game has open over the play.
struct OpenWindows {
  std::string overlay;               // the root of the overlay on top, if any
  std::vector<std::string> stacked;  // the modal windows, bottom first: each shades those under it
};

std::vector<LetteringFinding> CheckLettering(Platform& platform, const OpenWindows& open = {});
// The faults of what lies in that object (with each other, or with the screen), described; none if it does not exist.
std::vector<std::string> LetteringFaultsWithin(Platform& platform, std::string_view root);

const char* NameOf(LetteringFault fault);

}  // namespace curio
