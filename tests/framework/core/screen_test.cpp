/*
 * Checks that screen conversions keep using the size read at launch, whatever the display reports
 * later.
 */
#include "framework/core/screen.h"

#include "framework/core/core_game.h"
#include "platform/display.h"

namespace curio {
namespace {

using ScreenTest = CoreTest;

TEST_F(ScreenTest, MapsTheFieldOntoTheScreenAsItWasAtTheStart) {
  platform().display.SetScreenSize({1536, 960});
  game.Launch();
  platform().display.SetScreenSize({1024, 768});
  const Screen& screen = world().screen;
  EXPECT_EQ(screen.GetInterfaceScale(), 1.25);
  // Each axis has its own factor: 512 * 1536 / 1024 = 768 and 384 * 960 / 768 = 480.
  EXPECT_EQ(screen.CorrectCoords({512, 384}), (Vec2{768, 480}));
  EXPECT_EQ(screen.CorrectCoordsTutorial({100, 400}), (Vec2{50, 500}));
  EXPECT_EQ(screen.CorrectInterfaceScale({3, 1}), (Vec2{2.5, 1}));
}

}  // namespace
}  // namespace curio
