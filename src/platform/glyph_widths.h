#pragma once

// The measures of the game's font, as fractions of the font size. The window sets its glyphs by them too; fonts.h
// says which lines they measure.

#include <array>

namespace curio {

inline constexpr double FONT_ASCENT = 0.928;
inline constexpr double FONT_LINE_HEIGHT = 1.164;

// How far a character moves the pen. Exact for Latin and Cyrillic, an estimate for the rest.
double GlyphWidth(char32_t character);
bool IsWidthExact(char32_t character);

// GlyphWidth of each character of ASCII, by its code, for the texts that are laid out from their bytes.
extern const std::array<double, 128> ASCII_WIDTHS;
inline double AsciiWidth(char c) { return ASCII_WIDTHS[static_cast<unsigned char>(c) % ASCII_WIDTHS.size()]; }

}  // namespace curio
