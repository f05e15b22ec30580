#pragma once

// Fits the label and the icon of a stand-in into its box.

#include <optional>
#include <string>
#include <string_view>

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
// A film's card has its words fitted to the 4:3 screen, at the size of a card that fills it, however large `scale`
// draws the film: one made at half size and doubled as well.
std::optional<LabelSpot> VideoCardLabel(const Node& video, double scale);

struct TitlePlate {
  Rect plate;
  Vec2 center;  // of its one line
  double font_size = 0;
};
std::optional<TitlePlate> TitleOf(Fonts& fonts, const Node& place);

}  // namespace curio
