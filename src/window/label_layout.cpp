/*
 * Works out where labels, icons, title plates and texts stand and how large they are set; it draws
 * nothing and keeps no state of its own. StandInLabel, UnmarkedLabel and VideoCardLabel choose the
 * words, icon, size and box for a node, while LayOutLabel fits a label and its icon into a box.
 * Its three arrangements all shrink the label through FitText. TitleOf and PlaceText go their own
 * way, for the plates of places and for text nodes.
 */
#include "window/label_layout.h"

#include <algorithm>

#include "platform/format.h"
#include "platform/glyph_widths.h"
#include "window/silhouette.h"

namespace curio {
namespace {

constexpr double SMALLEST_READABLE = 9;
constexpr double LONE_ICON_SHARE = 0.86;  // of the box
constexpr double LARGEST_ICON = 4;        // beside a label, in font sizes

constexpr Vec2 UNSIZED_LABEL_ROOM{400, 400};
constexpr double TITLE_SIZE = 18;
constexpr Vec2 TITLE_PADDING{22, 7};
constexpr double SCREEN_TITLE_Y = 32;
constexpr double CARD_TITLE_SIZE = 30;

double WidestWord(Fonts& fonts, std::string_view label, double font_size) {
  double widest = 0;
  // A hyphen ends a part and stays with it: "built-in" counts as "built-" and "in".
  for (const std::string& word : Split(Replace(Replace(label, "\n", " "), "-", "- "), ' ')) {
    widest = std::max(widest, TextWidth(fonts, word, font_size));
  }
  return widest;
}

// Tries sizes one unit apart, down to the smallest: from 12 it tries 12, 11, 10 and 9, while a
// label asked for at 7 is tried only at 7. The smallest size is taken even if the text overflows,
// which is what ends the loop.
LabelLayout FitText(Fonts& fonts, std::string_view label, double font_size, Vec2 room) {
  const double smallest = std::min(font_size, SMALLEST_READABLE);
  // Measured at size 1, so that each try needs only a multiplication. With a word of 6 and a room
  // 50 wide, sizes 12 to 10 are passed over without a layout; at 9 the word takes 54, and the wrap
  // width grows to that rather than cut the word.
  const double word = WidestWord(fonts, label, 1);
  for (double size = font_size;; size = std::max(smallest, size - 1)) {
    if (word * size > room.x && size > smallest) continue;
    TextLayout text = LayOutText(fonts, label, {.font_size = size, .wrap = std::max(room.x, word * size)});
    if (text.size.y <= room.y || size <= smallest) return {.text = std::move(text), .font_size = size};
  }
}

LabelLayout IconAbove(Fonts& fonts, std::string_view label, double font_size, const Rect& box) {
  LabelLayout layout = FitText(fonts, label, font_size, {box.w, box.h * 0.62});
  const double text_height = layout.text.size.y;
  // The icon gets the height that the text leaves, and none where the text is taller than the box.
  const double icon_height = std::max(0.0, std::min({box.h - text_height, box.w * 0.8, font_size * LARGEST_ICON}));
  layout.icon_size = icon_height / FONT_LINE_HEIGHT;
  // Icon and text are centred as one stack. With an icon 40 high over a text of 20, the icon's
  // centre lies 10 above the middle of the box and the text's 20 below it.
  layout.icon_center = box.Center() - Vec2{0, text_height / 2};
  layout.text_center = box.Center() + Vec2{0, icon_height / 2};
  return layout;
}

LabelLayout IconBeside(Fonts& fonts, std::string_view label, double font_size, const Rect& box) {
  const double icon_size = std::min(box.h * LONE_ICON_SHARE, font_size * 1.3);
  const double icon_width = icon_size * 1.25;
  LabelLayout layout = FitText(fonts, label, font_size, {box.w - icon_width, box.h});
  layout.icon_size = icon_size;
  // Needs the fitted text's width, so it follows FitText. With an icon of 26 and a text 100 wide,
  // the text moves 16.25 right and the icon sits 52.6 left of the middle, which leaves a gap of
  // 5.85 between them.
  layout.icon_center = box.Center() - Vec2{layout.text.size.x / 2 + icon_size * 0.1, 0};
  layout.text_center = box.Center() + Vec2{icon_width / 2, 0};
  return layout;
}

}  // namespace

LabelLayout LayOutLabel(Fonts& fonts, std::string_view label, bool has_icon, double font_size, const Rect& box) {
  if (label.empty()) return {.icon_size = std::min(box.w, box.h) * LONE_ICON_SHARE, .icon_center = box.Center()};
  if (has_icon) {
    // A box 100 by 40 is wider than 88, so the icon goes beside the label; in one 80 by 40 it goes
    // above.
    return box.w > 2.2 * box.h ? IconBeside(fonts, label, font_size, box) : IconAbove(fonts, label, font_size, box);
  }
  LabelLayout layout = FitText(fonts, label, font_size, {box.w, box.h});
  layout.text_center = box.Center();
  return layout;
}

const std::string& CurrentLabel(const Node& node) {
  // The test for a frame above 0 keeps a clip whose last frame is 0 from counting as played at
  // once.
  const bool has_played = node.kind == Kind::Clip && node.frame > 0 && node.frame >= node.last_frame;
  return has_played && !node.look.end_label.empty() ? node.look.end_label : node.look.label;
}

std::optional<LabelSpot> StandInLabel(const Node& node) {
  const Look& look = node.look;
  const Rect area = node.DrawnArea();
  if (look.is_place) return std::nullopt;
  const std::string& label = CurrentLabel(node);
  if (area.IsEmpty() && label.empty()) return std::nullopt;
  if (label.empty() && look.icon.empty()) return std::nullopt;
  const Rect box = area.IsEmpty() ? Rect::Around(node.draw_offset, UNSIZED_LABEL_ROOM) : LabelArea(look.shape, area);
  return LabelSpot{label, look.icon, look.label_size, box};
}

LabelSpot UnmarkedLabel(const Node& node) { return {node.look.label, {}, node.look.label_size, node.DrawnArea()}; }

// A place that fills the screen has its plate near the top; a smaller one wears it on its upper edge.
std::optional<TitlePlate> TitleOf(Fonts& fonts, const Node& place) {
  const Rect area = place.DrawnArea();
  const std::string& title = place.look.label;
  if (title.empty() || area.IsEmpty()) return std::nullopt;
  const double half_screen = FIELD_SIZE.y / 2;
  // At the height where this switches, both formulas give the same y, so the plate does not jump.
  const bool fills_screen = area.h / 2 > half_screen - SCREEN_TITLE_Y;
  const Vec2 center{area.Center().x, fills_screen ? area.Center().y - half_screen + SCREEN_TITLE_Y : area.y};
  return TitlePlate{Rect::Around(center, Vec2{TextWidth(fonts, title, TITLE_SIZE), TITLE_SIZE} + TITLE_PADDING * 2),
                    center, TITLE_SIZE};
}

std::optional<LabelSpot> VideoCardLabel(const Node& video, const Transform& drawn) {
  const Rect area = video.DrawnArea();
  const double scale = drawn.ScaleX();
  if (area.IsEmpty() || scale <= 0) return std::nullopt;
  // Measured on the screen, then brought back into the film's own units.
  const double width = std::min(area.w * scale, FIELD_SIZE.x) * 0.8 / scale;
  // A film 480 high at scale 0.5 is 240 on the screen, which gives a size of 20, or 40 in its own
  // units, unless the look asks for more.
  const double label_size = std::max(video.look.label_size, std::min(CARD_TITLE_SIZE, area.h * scale / 12)) / scale;
  return LabelSpot{video.look.label, video.look.icon, label_size,
                   Rect::Around(area.Center() - Vec2{0, area.h * 0.08}, {width, area.h * 0.6})};
}

// A text's first line stands at the top of its area. A field is a box of its own size: it shows the end of a text that
// is too long for it, the left one where the text is written from right to left.
PlacedText PlaceText(Fonts& fonts, const Node& node) {
  PlacedText placed{.style = node.text.style};
  TextStyle& style = placed.style;
  const FittedLine fitted = ShownText(fonts, node);
  style.font_size = fitted.font_size;
  placed.layout = LayOutText(fonts, fitted.text, style);
  const TextLayout& layout = placed.layout;
  if (!layout.lines.empty()) placed.last = fonts.Set(Utf8Decode(layout.lines.back()));
  // The spacing is taken off, so that the anchor is the middle of the first line's glyphs alone.
  const double glyph_height = layout.line_height - style.line_spacing;
  const double share = style.align_x == Align::Start ? 0 : style.align_x == Align::Center ? 0.5 : 1;
  const Rect area = node.DrawnArea();
  placed.anchor = {area.x + area.w * share, area.y + glyph_height / 2};
  if (node.kind == Kind::TextField) {
    const double room = area.w - 2 * FIELD_PADDING;
    const double overflow = std::max(0.0, layout.size.x - room);
    // With a room of 100 and a text of 130, the overflow is 30. Written from left to right, the
    // text spans -30 to 100 of the room whatever its alignment; from right to left, 0 to 130.
    placed.anchor.x = area.x + FIELD_PADDING + room * share +
                      (placed.last.right_to_left ? overflow * share : -overflow * (1 - share));
    // The anchor belongs to the first line, so it rises by half the height of the lines after it,
    // which centres the whole block.
    placed.anchor.y = area.Center().y - std::max(0.0, layout.size.y - glyph_height) / 2;
    // Half the padding on each side stays inside the clip, so glyphs may reach a little beyond the
    // room.
    placed.clip = Rect::Around(area.Center(), {area.w - FIELD_PADDING, area.h});
  }
  return placed;
}

}  // namespace curio
