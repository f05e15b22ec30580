#pragma once

#include <SDL_ttf.h>

#include <string>

#include "window/sdl.h"

namespace curio {

// DejaVu Sans, the font that the platform measures texts by.
class Font {
 public:
  // Opens `own_file` if there is one, or else the copy installed on the system. Throws when there is neither.
  explicit Font(const std::string& own_file);
  ~Font();

  // White on clear, grown by `outline` on every side; both measures are in pixels. Null when nothing shows.
  SurfaceHandle Render(const std::string& line, double size, double outline);

 private:
  SdlHandle<TTF_Font, TTF_CloseFont> font_;
  int size_steps_ = 0;
};

}  // namespace curio
