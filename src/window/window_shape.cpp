#include "window/window_shape.h"

#include <algorithm>
#include <cmath>

namespace curio {
namespace {

int Scaled(int length, int numerator, int denominator) {
  return static_cast<int>(std::lround(static_cast<double>(length) * numerator / denominator));
}

bool operator==(PixelSize a, PixelSize b) { return a.w == b.w && a.h == b.h; }

}  // namespace

PixelSize WindowShape::Reshape(PixelSize current, int from_width, int to_width, PixelSize screen) {
  if (!last_set_ || !(*last_set_ == current)) size_by_width_.clear();  // the player has resized it
  size_by_width_[from_width] = current;

  PixelSize size{Scaled(current.h, to_width, Display::FIELD_HEIGHT), current.h};
  if (const auto known = size_by_width_.find(to_width); known != size_by_width_.end()) {
    size = known->second;
  } else if (size.w > screen.w) {
    size = {screen.w, Scaled(screen.w, Display::FIELD_HEIGHT, to_width)};
  }
  last_set_ = size;
  return size;
}

}  // namespace curio
