#pragma once

#include <map>
#include <optional>

#include "platform/display.h"

namespace curio {

// A rectangle of the desktop, in its pixels.
struct DesktopArea {
  int x;
  int y;
  int w;
  int h;
};

// How far the window manager's frame (title bar and borders) reaches past the window's inside on each side.
struct WindowFrame {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

// The largest inside whose frame fits in the area.
PixelSize RoomFor(DesktopArea usable, WindowFrame frame);
// The inside of a window of that size, placed so that it and its frame stand in the middle of the area. One too large
// for it keeps its top left corner, title bar included, in the area.
DesktopArea Placed(PixelSize inside, WindowFrame frame, DesktopArea usable);
// A size larger than the room, shrunk to fit it in the game's shape at that width; a size that fits, as it is.
PixelSize FitInto(PixelSize size, int app_width, PixelSize room);
// Whether the window, frame included, lies wholly in the area.
bool IsWithin(DesktopArea inside, WindowFrame frame, DesktopArea usable);

// The size of a window that follows the game between its two shapes, 4:3 and wide. Toggling there and back gives the
// window the size that it had in that shape, unless the player has resized it meanwhile; otherwise it keeps its height
// as far as the room allows. A size larger than the room shrinks to fit it, in the same shape.
//
// A window that leaves full screen in the other shape starts from the size that it had before full screen, whatever
// size the window system gives it on the way back.
class WindowShape {
 public:
  void GoesFullScreen(PixelSize windowed) { before_full_screen_ = windowed; }
  // It is windowed again, in the shape that it had: what it was before full screen counts no longer.
  void KeepsItsShape() { before_full_screen_.reset(); }
  PixelSize Reshape(PixelSize current, int from_width, int to_width, PixelSize room);

 private:
  std::map<int, PixelSize> size_by_width_;  // by the game's width in that shape
  std::optional<PixelSize> last_set_;
  std::optional<PixelSize> before_full_screen_;
};

}  // namespace curio
