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

// A shape that the room cannot hold at the height shrinks into it, as a size known from before does where the room has
// shrunk since.
TEST(WindowShape, ShrinksIntoTheRoom) {
  WindowShape shape;
  EXPECT_EQ(Pair(shape.Reshape({970, 728}, NARROW, WIDE, {1364, 701})), std::pair(1246, 701));
  EXPECT_EQ(Pair(shape.Reshape({1246, 701}, WIDE, NARROW, {1364, 741})), std::pair(970, 728));
  EXPECT_EQ(Pair(shape.Reshape({970, 728}, NARROW, WIDE, {1000, 741})), std::pair(1000, 562));
  EXPECT_EQ(Pair(shape.Reshape({1000, 562}, WIDE, NARROW, {1364, 600})), std::pair(800, 600));
}

// Back from full screen in the other shape, the window is shaped from the size that it had before, whatever size the
// window system gives it on the way back. Back in the same shape, that size counts no longer, and a resize then is
// followed.
TEST(WindowShape, ComesBackFromFullScreenAsItWentThere) {
  const PixelSize room{1364, 741}, full_screen{1366, 768};
  WindowShape shape;
  shape.GoesFullScreen({970, 728});
  EXPECT_EQ(Pair(shape.Reshape(full_screen, NARROW, WIDE, room)), std::pair(1295, 728));
  shape.GoesFullScreen({1295, 728});
  EXPECT_EQ(Pair(shape.Reshape(full_screen, WIDE, NARROW, room)), std::pair(970, 728));

  shape.GoesFullScreen({970, 728});
  shape.KeepsItsShape();
  EXPECT_EQ(Pair(shape.Reshape({800, 600}, NARROW, WIDE, room)), std::pair(1067, 600)) << "resized since";
}

// The window and its frame stand in the middle of the free desktop, which a panel may start below the top; one too
// large for it keeps its title bar in the area.
TEST(WindowShape, PlacesTheFrameInTheFreeDesktop) {
  const WindowFrame frame{1, 1, 22, 5};
  struct Case {
    PixelSize inside;
    DesktopArea usable;
    std::pair<int, int> at;
  };
  for (const auto& [inside, usable, at] :
       {Case{{970, 728}, {0, 0, 1366, 768}, {198, 28}}, Case{{1295, 728}, {0, 0, 1366, 768}, {35, 28}},
        Case{{970, 701}, {0, 40, 1366, 728}, {198, 62}}, Case{{1500, 800}, {10, 30, 1366, 768}, {11, 52}}}) {
    const DesktopArea placed = Placed(inside, frame, usable);
    EXPECT_EQ(std::pair(placed.x, placed.y), at) << inside.w << "x" << inside.h;
    EXPECT_EQ(IsWithin(placed, frame, usable), inside.w <= RoomFor(usable, frame).w) << inside.w << "x" << inside.h;
  }
  EXPECT_FALSE(IsWithin({199, 42, 970, 728}, frame, {0, 0, 1366, 768})) << "the foot of the frame below the screen";
  EXPECT_FALSE(IsWithin({198, 20, 970, 728}, frame, {0, 0, 1366, 768})) << "the title bar above the top";
}

}  // namespace
}  // namespace curio
