#pragma once

#include <map>
#include <string>
#include <utility>

#include "window/sdl.h"

namespace curio {

class Platform;
struct CursorImage;

// Gives the mouse pointer the shape that the game asks for: its image if there is one, else the system's nearest.
class PointerShapes {
 public:
  explicit PointerShapes(Platform& platform) : platform_(platform) {}

  void Update();

 private:
  using Cursor = SdlHandle<SDL_Cursor, SDL_FreeCursor>;
  using Choice = std::pair<int, bool>;  // the game's number, and whether the player prefers the system's pointers

  Cursor Make(const CursorImage& image, bool use_system) const;

  Platform& platform_;
  std::map<Choice, Cursor> cursors_;
  const Cursor* shown_ = nullptr;
};

}  // namespace curio
