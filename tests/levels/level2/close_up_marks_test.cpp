// The plus marks of the chapter's composite items and the sparkles of their views follow the game mode.

#include <gtest/gtest.h>

#include "framework/core/game_modes.h"
#include "framework/core/profile_state.h"
#include "framework/core/world.h"
#include "runner/test_game.h"

namespace curio {
namespace {

constexpr const char* BADGES[] = {"inv_travelbag_plus", "inv_toy_2_plus",      "inv_bettylamp_2_plus",
                                  "inv_hacksaw_2_plus", "inv_amuletbase_plus", "inv_glasscutter_2_plus"};
// Its resource tells whether the view sparkles: sparkle_effect when it does, sparkle_empty when it
// does not.
constexpr const char* SPARKLE = "gfx_travelbag_nippersforhose";  // in the view that is open

class Level2CloseUpMarks : public testing::Test {
 protected:
  // The sparkle is read from the bag's view, so the bag is given and opened before a test begins.
  // The closing expect makes a view that failed to open show up here.
  Level2CloseUpMarks() {
    game.Play(R"(start expedition
                 call rm_riverside.Give('get_travelbag')
                 settle
                 click inv_travelbag
                 settle
                 expect shown deploy_inv_travelbag)");
  }

  // Both profile fields are written before UpdateGameMode, so whatever the update reads from the
  // profile is already new. plus_inv is written whatever the mode is, which lets a test leave it
  // off outside the custom mode.
  void Switch(GameMode mode, bool plus_inv) {
    game.Act([&] {
      ProfileState& profile = game.world().profile_state;
      profile.gamemode = mode;
      profile.gamemode_custom.plus_inv = plus_inv;
      game.world().game_modes.UpdateGameMode(mode);
    });
  }

  TestGame game;
};

TEST_F(Level2CloseUpMarks, CustomModeWithoutPlusMarksHidesThemAllAndItsViewsHaveNoSparkles) {
  Switch(GameMode::Custom, false);
  for (const char* badge : BADGES) EXPECT_FALSE(game.Object(badge)->visible) << badge;
  EXPECT_EQ(game.Object(SPARKLE)->resource, "assets/levels/common/fx/sparkle_empty");

  Switch(GameMode::Advanced, false);  // the switch counts only in the custom mode
  // plus_inv is still false here and only the mode has changed, so the marks come back because of
  // the mode alone.
  for (const char* badge : BADGES) EXPECT_TRUE(game.Object(badge)->visible) << badge;
  EXPECT_EQ(game.Object(SPARKLE)->resource, "assets/levels/common/fx/sparkle_effect");
}

TEST_F(Level2CloseUpMarks, CustomModeKeepsThePlusMarksWhileTheirSwitchIsOn) {
  Switch(GameMode::Custom, true);
  for (const char* badge : BADGES) EXPECT_TRUE(game.Object(badge)->visible) << badge;
  // plus_inv governs the marks only: the sparkle stays empty in the custom mode with the switch on
  // as well as off.
  EXPECT_EQ(game.Object(SPARKLE)->resource, "assets/levels/common/fx/sparkle_empty");
}

}  // namespace
}  // namespace curio
