#pragma once

// Fits the label and the icon of a stand-in into its box.

#include <string_view>

#include "platform/text_layout.h"

namespace curio {

struct LabelLayout {
  TextLayout text;
  double font_size = 0;
  Vec2 text_center;
  double icon_size = 0;
  Vec2 icon_center;
};

// The label wraps between words and shrinks from `font_size`. What cannot fit at a readable size overhangs the box.
LabelLayout LayOutLabel(std::string_view label, bool has_icon, double font_size, const Rect& box);

}  // namespace curio
