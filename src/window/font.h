#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "window/sdl.h"

namespace curio {

struct SetLine;

// DejaVu Sans, the font that the platform measures texts by, and the fonts of the system that a line takes what it
// lacks from (platform/fonts.h).
class Font {
 public:
  // Opens DejaVu Sans from that file. Throws when there is none.
  explicit Font(const std::string& file);
  ~Font();

  // White on clear, grown by `outline` on every side; both measures are in pixels. Null when nothing shows. A line that
  // DejaVu Sans sets alone is drawn whole; any other, run by run as `set` lays it out. Glyphs with colours of their own
  // keep them; with an `ink`, the others are drawn in it instead of white.
  SurfaceHandle Render(const std::string& line, const SetLine& set, double size, double outline,
                       SDL_Color ink = {255, 255, 255, 255});

 private:
  using Handle = SdlHandle<TTF_Font, TTF_CloseFont>;

  // Glyphs drawn by one font, and where their baseline lies: both in pixels of the line.
  struct Piece {
    SurfaceHandle glyphs;
    int x = 0;
    int baseline = 0;
  };

  SurfaceHandle RenderPlain(const std::string& line, SDL_Color ink);
  SurfaceHandle RenderRuns(const SetLine& set, int size_steps, SDL_Color ink);
  // Each piece with its baseline on DejaVu Sans's, in a picture as high above the middle of the line as below it.
  SurfaceHandle OnOneLine(const std::vector<Piece>& pieces, int width);
  TTF_Font* Face(const std::string& file, int index, int size_steps, bool bitmap);

  Handle font_;
  int size_steps_ = 0;
  std::map<std::pair<std::string, int>, std::pair<Handle, int>> faces_;  // with their size in steps
};

}  // namespace curio
