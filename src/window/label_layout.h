#pragma once

// Fits the label and the icon of a stand-in into its box.

#include <optional>
#include <string>
#include <string_view>

#include "platform/fonts.h"
#include "platform/node.h"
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
LabelLayout LayOutLabel(Fonts& fonts, std::string_view label, bool has_icon, double font_size, const Rect& box);

// What a clip shows once it has played may be another label.
const std::string& CurrentLabel(const Node& node);

// Where the stand-ins put words, for the painter and for whoever needs to know where they fall.
struct LabelSpot {
  std::string_view label;
  std::string_view icon;
  double label_size = 0;
  Rect box;  // that the label is fitted into
};
// Nothing for a place, whose label is its title, or for an object without words.
std::optional<LabelSpot> StandInLabel(const Node& node);
// A hidden object that can still be pressed shows its bare label over its area.
LabelSpot UnmarkedLabel(const Node& node);
// A film's card has its words fitted to the 4:3 screen, at the size of a card that fills it, however large the film is
// drawn by `drawn`, the transform from its own units into the game's: one made at half size and doubled as well.
std::optional<LabelSpot> VideoCardLabel(const Node& video, const Transform& drawn);

// Where the lines of a text or a text field fall in its own units.
struct PlacedText {
  TextStyle style;  // at the size that it is set in
  TextLayout layout;
  Vec2 anchor;               // of the first line, which the style aligns to it
  SetLine last;              // the last line as set, which the caret follows
  std::optional<Rect> clip;  // what a field shows of its words
};
PlacedText PlaceText(Fonts& fonts, const Node& text);

struct TitlePlate {
  Rect plate;
  Vec2 center;  // of its one line
  double font_size = 0;
};
std::optional<TitlePlate> TitleOf(Fonts& fonts, const Node& place);

}  // namespace curio
