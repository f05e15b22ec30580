#include "platform/text_layout.h"

#include <algorithm>

#include "platform/format.h"
#include "platform/glyph_widths.h"

namespace curio {
namespace {

// So that a text wrapped at its own measured width stays as it is.
constexpr double ROUNDING_SLACK = 1e-6;

double Width(std::u32string_view line, double font_size) {
  double width = 0;
  for (const char32_t character : line) width += GlyphWidth(character);
  return width * font_size;
}

// How much of a paragraph goes on its first line: whole words if possible, and at least one character.
size_t FirstLineLength(std::u32string_view paragraph, const TextStyle& style) {
  if (style.wrap <= 0) return paragraph.size();
  double width = 0;
  size_t word_end = 0;
  for (size_t i = 0; i < paragraph.size(); ++i) {
    const char32_t previous = i > 0 ? paragraph[i - 1] : U' ';
    const bool is_space = paragraph[i] == U' ';
    if (is_space ? previous != U' ' : previous == U'-') word_end = i;
    width += GlyphWidth(paragraph[i]) * style.font_size;
    if (width > style.wrap + ROUNDING_SLACK) return word_end > 0 ? word_end : std::max<size_t>(i, 1);
  }
  return paragraph.size();
}

void AddParagraph(std::u32string_view paragraph, const TextStyle& style, TextLayout& layout) {
  do {
    const std::u32string_view line = paragraph.substr(0, FirstLineLength(paragraph, style));
    layout.lines.push_back(Utf8Encode(line));
    layout.size.x = std::max(layout.size.x, Width(line, style.font_size));
    paragraph.remove_prefix(std::min(paragraph.find_first_not_of(U' ', line.size()), paragraph.size()));
  } while (!paragraph.empty());
}

}  // namespace

double TextWidth(std::string_view line, double font_size) { return Width(Utf8Decode(line), font_size); }

TextLayout LayOutText(std::string_view text, const TextStyle& style) {
  TextLayout layout{.line_height = style.font_size * FONT_LINE_HEIGHT + style.line_spacing};
  for (const std::string& paragraph : Split(text, '\n')) AddParagraph(Utf8Decode(paragraph), style, layout);
  if (!layout.lines.empty()) layout.size.y = layout.lines.size() * layout.line_height - style.line_spacing;
  return layout;
}

}  // namespace curio
