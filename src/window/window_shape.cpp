/*
 * Works out window sizes and positions by arithmetic alone, leaving the caller to apply them.
 * Reshape picks a size for the new shape from what it remembers, and passes it through FitInto.
 */
#include "window/window_shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace curio {
namespace {

int Scaled(int length, int numerator, int denominator) {
  return static_cast<int>(std::lround(static_cast<double>(length) * numerator / denominator));
}

bool operator==(PixelSize a, PixelSize b) { return a.w == b.w && a.h == b.h; }

// Where a length starts so that it and its margins stand in the middle of a span; from the span's start when it is
// too long for it.
int Centred(int start, int span, int length, int before, int after) {
  // A length of 700 with margins of 10 in a span of 1000 starts at 10 + 140 = 150.
  return start + before + std::max(0, (span - before - after - length) / 2);
}

}  // namespace

PixelSize RoomFor(DesktopArea usable, WindowFrame frame) {
  return {usable.w - frame.left - frame.right, usable.h - frame.top - frame.bottom};
}

DesktopArea Placed(PixelSize inside, WindowFrame frame, DesktopArea usable) {
  return {Centred(usable.x, usable.w, inside.w, frame.left, frame.right),
          Centred(usable.y, usable.h, inside.h, frame.top, frame.bottom), inside.w, inside.h};
}

bool IsWithin(DesktopArea inside, WindowFrame frame, DesktopArea usable) {
  return inside.x - frame.left >= usable.x && inside.y - frame.top >= usable.y &&
         inside.x + inside.w + frame.right <= usable.x + usable.w &&
         inside.y + inside.h + frame.bottom <= usable.y + usable.h;
}

PixelSize FitInto(PixelSize size, int app_width, PixelSize room) {
  if (size.w <= room.w && size.h <= room.h) return size;
  const int height = Display::FIELD_HEIGHT;
  // Cross-multiplying finds the tighter side without rounding. That side is filled and the other
  // rounds down, so both stay within the room.
  return room.w * height <= room.h * app_width ? PixelSize{room.w, room.w * height / app_width}
                                               : PixelSize{room.h * app_width / height, room.h};
}

PixelSize WindowShape::Reshape(PixelSize shown, int from_width, int to_width, PixelSize room) {
  // The size from before full screen is used once and then forgotten.
  const PixelSize current = std::exchange(before_full_screen_, std::nullopt).value_or(shown);
  if (!last_set_ || !(*last_set_ == current)) size_by_width_.clear();  // the player has resized it
  size_by_width_[from_width] = current;

  PixelSize size{Scaled(current.h, to_width, Display::FIELD_HEIGHT), current.h};
  // A remembered size wins over the one worked out from the height.
  if (const auto known = size_by_width_.find(to_width); known != size_by_width_.end()) size = known->second;
  // Keeps the size after shrinking, because the next call compares it with what the window then
  // shows.
  last_set_ = FitInto(size, to_width, room);
  return *last_set_;
}

}  // namespace curio
