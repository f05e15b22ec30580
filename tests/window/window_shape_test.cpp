#include "window/window_shape.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace curio {
namespace {

constexpr int NARROW = Display::FIELD_WIDTH;
constexpr int WIDE = Display::WIDE_WIDTH;

std::pair<int, int> Pair(PixelSize size) { return {size.w, size.h}; }

// Toggling the wide screen to and fro gives the window back its size each time, also where the screen is too narrow
// for the wide shape at that height.
TEST(WindowShape, TogglingToAndFroKeepsTheSize) {
  for (const PixelSize screen : {PixelSize{1024, 768}, PixelSize{1600, 900}}) {
    WindowShape shape;
    PixelSize size{970, 728};
    int width = NARROW;
    std::vector<std::pair<int, int>> sizes;
    for (int toggle = 0; toggle < 4; ++toggle) {
      const int to = width == NARROW ? WIDE : NARROW;
      size = shape.Reshape(size, std::exchange(width, to), to, screen);
      sizes.push_back(Pair(size));
    }
    EXPECT_LE(sizes[0].first, screen.w);
    EXPECT_NEAR(static_cast<double>(sizes[0].first) / sizes[0].second, static_cast<double>(WIDE) / 768, 0.01);
    EXPECT_EQ(sizes[1], std::pair(970, 728)) << screen.w;
    EXPECT_EQ(sizes[2], sizes[0]) << screen.w;
    EXPECT_EQ(sizes[3], sizes[1]) << screen.w;
  }
}

// With room enough the height stays; a window that the player resized is shaped anew from its own height.
TEST(WindowShape, KeepsTheHeightAndFollowsAResize) {
  WindowShape shape;
  const PixelSize screen{1600, 900};
  EXPECT_EQ(Pair(shape.Reshape({970, 728}, NARROW, WIDE, screen)), std::pair(1295, 728));
  EXPECT_EQ(Pair(shape.Reshape({1366, 768}, WIDE, NARROW, screen)), std::pair(1024, 768));
  EXPECT_EQ(Pair(shape.Reshape({1024, 768}, NARROW, WIDE, screen)), std::pair(1366, 768));
}

}  // namespace
}  // namespace curio
