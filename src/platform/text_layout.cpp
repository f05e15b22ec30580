#include "platform/text_layout.h"

#include <algorithm>
#include <span>

#include "platform/fonts.h"
#include "platform/format.h"
#include "platform/glyph_widths.h"

namespace curio {
namespace {

// So that a text wrapped at its own measured width stays as it is.
constexpr double ROUNDING_SLACK = 1e-6;

// Most texts of the game are ASCII, which is its own UTF-8 and is set by DejaVu's advances alone (fonts.h), so such a
// paragraph is laid out from its bytes, without decoding it or asking the fonts.
bool IsAscii(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string TextOf(std::string_view line) { return std::string(line); }
std::string TextOf(std::u32string_view line) { return Utf8Encode(line); }

// The same sum, in the same order, as the fonts make of a plain line.
template <class Char, class Advance>
double PlainWidth(std::basic_string_view<Char> line, const Advance& advance) {
  double width = 0;
  for (const Char c : line) width += advance(c);
  return width;
}

// How much of a paragraph goes on its first line: whole words if possible, and at least one character. `advance(i)`
// is how far character i moves the pen, in font sizes.
template <class Char, class Advances>
size_t FirstLineLength(std::basic_string_view<Char> paragraph, const Advances& advance, const TextStyle& style) {
  if (style.wrap <= 0) return paragraph.size();
  double width = 0;
  size_t word_end = 0;
  for (size_t i = 0; i < paragraph.size(); ++i) {
    const Char previous = i > 0 ? paragraph[i - 1] : Char(' ');
    const bool is_space = paragraph[i] == Char(' ');
    if (is_space ? previous != Char(' ') : previous == Char('-')) word_end = i;
    width += advance(i) * style.font_size;
    if (width > style.wrap + ROUNDING_SLACK) return word_end > 0 ? word_end : std::max<size_t>(i, 1);
  }
  return paragraph.size();
}

// A paragraph that DejaVu's advances set alone, as bytes of ASCII or as characters; `advance(c)` is GlyphWidth.
template <class Char, class Advance>
void AddPlainParagraph(std::basic_string_view<Char> paragraph, const Advance& advance, const TextStyle& style,
                       TextLayout& layout) {
  do {
    const auto advance_at = [&](size_t i) { return advance(paragraph[i]); };
    const std::basic_string_view<Char> line = paragraph.substr(0, FirstLineLength(paragraph, advance_at, style));
    layout.lines.push_back(TextOf(line));
    layout.size.x = std::max(layout.size.x, PlainWidth(line, advance) * style.font_size);
    paragraph.remove_prefix(std::min(paragraph.find_first_not_of(Char(' '), line.size()), paragraph.size()));
  } while (!paragraph.empty());
}

void AddParagraph(Fonts& fonts, std::u32string_view paragraph, const TextStyle& style, TextLayout& layout) {
  if (fonts.IsPlain(paragraph)) return AddPlainParagraph(paragraph, GlyphWidth, style, layout);
  const std::vector<double> all_advances = style.wrap > 0 ? fonts.Advances(paragraph) : std::vector<double>{};
  std::span<const double> advances = all_advances;
  do {
    const auto advance = [&advances](size_t i) { return advances[i]; };
    const std::u32string_view line = paragraph.substr(0, FirstLineLength(paragraph, advance, style));
    layout.lines.push_back(Utf8Encode(line));
    layout.size.x = std::max(layout.size.x, fonts.Width(line) * style.font_size);
    const size_t next = std::min(paragraph.find_first_not_of(U' ', line.size()), paragraph.size());
    paragraph.remove_prefix(next);
    if (!advances.empty()) advances = advances.subspan(next);
  } while (!paragraph.empty());
}

}  // namespace

double TextWidth(Fonts& fonts, std::string_view line, double font_size) {
  return fonts.Width(Utf8Decode(line)) * font_size;
}

std::optional<std::string> CutAfterAWord(std::string_view line, const std::function<bool(std::string_view)>& fits) {
  // A cut falls only where a character as a player sees it ends: never between a letter and its marks, nor inside a
  // flag or a run of joined emoji.
  const std::vector<size_t> ends = Utf8CharacterEnds(line);
  for (size_t space = line.rfind(' '); space != std::string_view::npos && space > 0;
       space = line.rfind(' ', space - 1)) {
    if (!std::ranges::binary_search(ends, space)) continue;
    std::string cut = Cat(Trim(line.substr(0, space)), CUT_MARK);
    if (fits(cut)) return cut;
  }
  return std::nullopt;
}

FittedLine FitLine(Fonts& fonts, std::string_view line, double font_size, double width, double smallest, Keep keep) {
  const double wide = TextWidth(fonts, line, font_size);
  // An empty line is as narrow as a line can be, even where there is less than no room.
  if (wide <= width || line.empty()) return {std::string(line), font_size};
  const double floor = std::min(smallest, font_size);
  const double size = font_size * width / wide;
  const auto fits = [&](std::string_view cut) { return TextWidth(fonts, cut, floor) <= width; };
  if (size > floor) return {std::string(line), size};
  if (fits(line)) return {std::string(line), floor};
  std::vector<size_t> ends = Utf8CharacterEnds(line);
  ends.pop_back();
  if (keep == Keep::End) {
    // What is being typed is cut inside a word as well: its last word is seldom whole yet, and the more of what stands
    // before the caret shows, the better.
    for (const size_t start : ends) {
      if (line[start] == ' ') continue;
      std::string cut = Cat(CUT_MARK, line.substr(start));
      if (fits(cut)) return {std::move(cut), floor};
    }
    return {std::string(CUT_MARK), floor};
  }
  if (std::optional<std::string> cut = CutAfterAWord(line, fits)) return {std::move(*cut), floor};
  // Within the first word, after as many whole characters as fit.
  for (auto end = ends.rbegin(); end != ends.rend(); ++end) {
    std::string cut = Cat(line.substr(0, *end), CUT_MARK);
    if (fits(cut)) return {std::move(cut), floor};
  }
  return {std::string(CUT_MARK), floor};
}

FittedLine FitLineInBox(Fonts& fonts, std::string_view line, double font_size, Vec2 room, double smallest, Keep keep) {
  // The middle of the line lies on that of the box, which holds what is piled over a letter or under it too.
  const SetLine set = fonts.Set(Utf8Decode(line));
  const double reach = FONT_LINE_HEIGHT / 2 + std::max(set.over, set.under);
  return FitLine(fonts, line, std::min(font_size, room.y / 2 / reach), room.x, smallest, keep);
}

FittedLine ShownText(Fonts& fonts, const Node& node) {
  const TextState& text = node.text;
  if (node.kind != Kind::TextField || text.style.wrap > 0 || text.shown.find('\n') != std::string::npos) {
    return {text.shown, text.style.font_size};
  }
  const Vec2 room{node.size.x - 2 * FIELD_PADDING, node.size.y - 2 * FIELD_MARGIN};
  return FitLineInBox(fonts, text.shown, text.style.font_size, room, SMALLEST_TYPED, Keep::End);
}

TextLayout LayOutText(Fonts& fonts, std::string_view text, const TextStyle& style) {
  TextLayout layout{.line_height = style.font_size * FONT_LINE_HEIGHT + style.line_spacing};
  const auto ascii = [](char c) { return AsciiWidth(c); };
  for (std::string_view rest = text; !rest.empty();) {
    const size_t end = rest.find('\n');
    const std::string_view paragraph = rest.substr(0, end);
    if (IsAscii(paragraph)) {
      AddPlainParagraph(paragraph, ascii, style, layout);
    } else {
      AddParagraph(fonts, Utf8Decode(paragraph), style, layout);
    }
    if (end == rest.npos) break;
    rest.remove_prefix(end + 1);
    // A text that ends in a line break has an empty last line.
    if (rest.empty()) AddPlainParagraph(rest, ascii, style, layout);
  }
  if (!layout.lines.empty()) layout.size.y = layout.lines.size() * layout.line_height - style.line_spacing;
  return layout;
}

}  // namespace curio
