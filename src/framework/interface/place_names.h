#pragma once

// How a place's name is set wherever the game shows it in a box of a fixed size: as it is where it fits, else smaller
// in proportion, but no smaller than can still be read, and cut after a whole word where it is too long even then.

#include "platform/object.h"

namespace curio {

class Fonts;

inline constexpr double SMALLEST_PLACE_NAME = 10;

// The font size that its scene gives a caption, which each name shown in it is fitted from: taken before the first
// name is fitted into it, so that one long name does not leave the next smaller.
struct CaptionSize {
  double font_size = 0;
  void Take(const ObjectRef& caption);
};

// On one line no wider than `width`, from the font size that its scene gives the caption.
void FitPlaceName(Fonts& fonts, const ObjectRef& caption, double font_size, double width);
// In the lines that the caption wraps it into, all of them within `room`.
void FitWrappedPlaceName(Fonts& fonts, const ObjectRef& caption, double font_size, Vec2 room);

}  // namespace curio
