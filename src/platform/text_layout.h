#pragma once

// Line breaking and measuring, by the fonts that the window draws with (fonts.h), so that a text has the same size with
// and without a window.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/node.h"

namespace curio {

class Fonts;

// How far a text field keeps its words from its sides, and the profile list its names from the ends of their rows.
constexpr double FIELD_PADDING = 10;
// How far a text field keeps what is piled over or under its letters from its top and bottom, clear of its frame, and
// the profile list its names from those of their rows.
constexpr double FIELD_MARGIN = 4;
// Smaller than this, a name or what is being typed is hard to read.
constexpr double SMALLEST_TYPED = 10;

struct TextLayout {
  std::vector<std::string> lines;
  double line_height = 0;  // with the spacing
  Vec2 size;
};

double TextWidth(Fonts& fonts, std::string_view line, double font_size);

// Ends a line that is cut short.
inline constexpr std::string_view CUT_MARK = "…";
// The line cut after as many of its whole words as `fits` takes, with "…" after them; none where not even the first
// word fits. A word ends only at a space that ends a character as a player sees it.
std::optional<std::string> CutAfterAWord(std::string_view line, const std::function<bool(std::string_view)>& fits);

// Which end of a line that is cut short stays: its start, as of a name in a list, or its end, as of what is being
// typed, which the caret follows.
enum class Keep { Start, End };

// A line of words set on something no wider than `width`: as it is if it fits, else smaller in proportion, but no
// smaller than `smallest`; what is still too wide there is cut after a whole word, or within the first, and ends in
// "…". Keeping the end, it is cut before as many whole characters as fit, after "…". A cut keeps each character as a
// player sees it whole (a letter with its marks, a flag, joined emoji).
struct FittedLine {
  std::string text;
  double font_size = 0;
};
FittedLine FitLine(Fonts& fonts, std::string_view line, double font_size, double width, double smallest = 0,
                   Keep keep = Keep::Start);
// The same for a line set on the middle of a box of the size `room`: also smaller, where marks piled over a letter or
// under it would reach out of the box at the top or the bottom, as far as it takes to keep them in.
FittedLine FitLineInBox(Fonts& fonts, std::string_view line, double font_size, Vec2 room, double smallest,
                        Keep keep = Keep::Start);
// What a text shows, at which size. A text field that does not wrap fits its line inside itself, no smaller than
// SMALLEST_TYPED, and keeps the end that is being typed in view; any other text is shown as it is set.
FittedLine ShownText(Fonts& fonts, const Node& text);
TextLayout LayOutText(Fonts& fonts, std::string_view text, const TextStyle& style);

}  // namespace curio
