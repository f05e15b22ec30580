#pragma once

#include <map>
#include <optional>

#include "platform/display.h"

namespace curio {

// The size of a window that follows the game between its two shapes, 4:3 and wide. Toggling there and back gives the
// window the size that it had in that shape, unless the player has resized it meanwhile; otherwise it keeps its height
// as far as the screen's width allows.
class WindowShape {
 public:
  PixelSize Reshape(PixelSize current, int from_width, int to_width, PixelSize screen);

 private:
  std::map<int, PixelSize> size_by_width_;  // by the game's width in that shape
  std::optional<PixelSize> last_set_;
};

}  // namespace curio
