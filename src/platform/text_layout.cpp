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
// Ends a line that is cut short.
constexpr std::string_view CUT = "…";

// How much of a paragraph goes on its first line: whole words if possible, and at least one character.
size_t FirstLineLength(std::u32string_view paragraph, std::span<const double> advances, const TextStyle& style) {
  if (style.wrap <= 0) return paragraph.size();
  double width = 0;
  size_t word_end = 0;
  for (size_t i = 0; i < paragraph.size(); ++i) {
    const char32_t previous = i > 0 ? paragraph[i - 1] : U' ';
    const bool is_space = paragraph[i] == U' ';
    if (is_space ? previous != U' ' : previous == U'-') word_end = i;
    width += advances[i] * style.font_size;
    if (width > style.wrap + ROUNDING_SLACK) return word_end > 0 ? word_end : std::max<size_t>(i, 1);
  }
  return paragraph.size();
}

void AddParagraph(Fonts& fonts, std::u32string_view paragraph, const TextStyle& style, TextLayout& layout) {
  const std::vector<double> all_advances = style.wrap > 0 ? fonts.Advances(paragraph) : std::vector<double>{};
  std::span<const double> advances = all_advances;
  do {
    const std::u32string_view line = paragraph.substr(0, FirstLineLength(paragraph, advances, style));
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

FittedLine FitLine(Fonts& fonts, std::string_view line, double font_size, double width, double smallest) {
  const double wide = TextWidth(fonts, line, font_size);
  if (wide <= width) return {std::string(line), font_size};
  const double floor = std::min(smallest, font_size);
  const double size = font_size * width / wide;
  const auto fits = [&](std::string_view cut) { return TextWidth(fonts, cut, floor) <= width; };
  if (size > floor) return {std::string(line), size};
  if (fits(line)) return {std::string(line), floor};
  for (size_t space = line.rfind(' '); space != std::string_view::npos && space > 0;
       space = line.rfind(' ', space - 1)) {
    std::string cut = Cat(Trim(line.substr(0, space)), CUT);
    if (fits(cut)) return {std::move(cut), floor};
  }
  const std::u32string characters = Utf8Decode(line);
  std::string cut;
  size_t length = characters.size();
  do cut = Cat(Utf8Encode(characters.substr(0, --length)), CUT);
  while (length > 0 && !fits(cut));
  return {std::move(cut), floor};
}

TextLayout LayOutText(Fonts& fonts, std::string_view text, const TextStyle& style) {
  TextLayout layout{.line_height = style.font_size * FONT_LINE_HEIGHT + style.line_spacing};
  for (const std::string& paragraph : Split(text, '\n')) AddParagraph(fonts, Utf8Decode(paragraph), style, layout);
  if (!layout.lines.empty()) layout.size.y = layout.lines.size() * layout.line_height - style.line_spacing;
  return layout;
}

}  // namespace curio
