#pragma once

// How a line of text is set. The platform measures texts by this and the window draws them by it, so the two agree.
//
// A line of Latin, Cyrillic and the symbols that DejaVu Sans has is set by that font's advances alone
// (glyph_widths.h), as the game's own texts always were. Any other line, such as a name typed in another script, is
// set as a text editor sets it: its right-to-left and left-to-right runs in their order, each grapheme in DejaVu Sans
// or, where that lacks it, in a font of the system that has it, and each run shaped. Without such a font the grapheme
// shows as DejaVu's box.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace curio {

class Assets;

// A stretch of a line in one font, one direction and one script. Measures are in font sizes.
struct TypeRun {
  std::string text;    // in reading order
  std::string font;    // the file
  int face = 0;        // within a file that holds several
  std::string script;  // ISO 15924, such as "Arab"
  bool right_to_left = false;
  bool bitmap = false;  // the font holds only pictures of one size, to be scaled to the line
  bool colour = false;  // its glyphs have colours of their own, which no text colour tints
  double x = 0;         // of its left edge
  double width = 0;
};

struct SetLine {
  std::vector<TypeRun> runs;   // from left to right; none where DejaVu's advances set the line alone
  double width = 0;            // in font sizes
  bool right_to_left = false;  // the line's own direction, that of its first letter: where it ends
  // How far the glyphs reach above the top of DejaVu's line and below its bottom, in font sizes, as marks piled up over
  // a letter or under it do. Zero for nearly every line.
  double over = 0;
  double under = 0;
};

class Fonts {
 public:
  explicit Fonts(const Assets& assets);
  Fonts(const Fonts&) = delete;
  ~Fonts();

  // DejaVu Sans: the game's own copy, or else the one installed. Empty when there is neither.
  const std::string& MainFile();

  SetLine Set(std::u32string_view line);
  double Width(std::u32string_view line);
  // How far each character moves the pen, in font sizes; the marks and joiners of a grapheme add nothing to its first
  // character's advance.
  std::vector<double> Advances(std::u32string_view line);
  // Whether DejaVu's advances set the line alone, as they do ASCII; then so they do each part of it.
  bool IsPlain(std::u32string_view line);

 private:
  struct Faces;
  struct Shaped;

  const Shaped& Shape(std::u32string_view line);

  const Assets& assets_;
  std::unique_ptr<Faces> faces_;
};

}  // namespace curio
