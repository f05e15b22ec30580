// Chapter 3's composite items: the marks and sparkles that follow the game mode, and the hint around the fanny bag's
// search, which gives the clock hands without their pick-up.

#include <gtest/gtest.h>

#include "framework/core/game_modes.h"
#include "framework/core/profile_state.h"
#include "framework/core/world.h"
#include "framework/rules/hints.h"
#include "runner/test_game.h"

namespace curio {
namespace {

constexpr const char* BADGES[] = {
    "inv_tube_plus",          "inv_fannybag_plus", "inv_symbolbase_plus", "inv_boxforscrewdrivers_plus",
    "inv_electropruner_plus", "inv_wallet_3_plus", "inv_bottle_3_plus"};
constexpr const char* SPARKLES[] = {"gfx_tube_lockdiagram",
                                    "gfx_fannybag_clockhands",
                                    "gfx_symbolbase_barsymbol",
                                    "gfx_boxforscrewdrivers_flatscrewdriver",
                                    "gfx_electropruner_workingelectropruner",
                                    "gfx_wallet_3_triangledecoration",
                                    "gfx_bottle_3_openedbottle"};
constexpr const char* SPARKLE_ON = "assets/levels/common/fx/sparkle_effect";
constexpr const char* SPARKLE_OFF = "assets/levels/common/fx/sparkle_empty";

class Level3CloseUpMarks : public testing::Test {
 protected:
  Level3CloseUpMarks() {
    game.Play(R"(start tinker
                 call rm_bench.Give('see_request')
                 settle
                 click inv_tube
                 settle
                 expect shown deploy_inv_tube)");
  }

  void Switch(GameMode mode, bool plus_inv, bool sparkle_area) {
    game.Act([&] {
      ProfileState& profile = game.world().profile_state;
      profile.gamemode = mode;
      profile.gamemode_custom.plus_inv = plus_inv;
      profile.gamemode_custom.sparkle_area = sparkle_area;
      game.world().game_modes.UpdateGameMode(mode);
    });
  }

  void ExpectMarks(bool badges, const char* sparkle) {
    for (const char* badge : BADGES) EXPECT_EQ(game.Object(badge)->visible, badges) << badge;
    for (const char* gfx : SPARKLES) EXPECT_EQ(game.Object(gfx)->resource, sparkle) << gfx;
  }

  TestGame game;
};

// Unlike the earlier chapters' views, these follow the custom mode's switch of the sparkles in places.
TEST_F(Level3CloseUpMarks, FollowTheCustomModesSwitches) {
  Switch(GameMode::Custom, false, false);
  ExpectMarks(false, SPARKLE_OFF);
  Switch(GameMode::Custom, true, true);
  ExpectMarks(true, SPARKLE_ON);
  Switch(GameMode::Custom, false, true);
  ExpectMarks(false, SPARKLE_ON);
  Switch(GameMode::Advanced, false, false);  // the switches count only in the custom mode
  ExpectMarks(true, SPARKLE_ON);
}

// The search's win gives the hands. Their pick-up waits for itself, so the hint never points at the bag once it is
// gone, and the hands' sprite in the bag takes no press.
TEST(Level3FannyBag, HintsTheSearchAndNotTheClockHandsThatItGives) {
  TestGame game;
  game.Play(R"(start tinker
               call rm_bench.Give('get_fannybag')
               settle)");
  EXPECT_EQ(game.world().hints.Hint_FoundPrgName(), "clk_fannybag");
  game.Play(R"(click inv_fannybag
               settle
               click obj_fannybag_clk_fannybag
               settle)");
  EXPECT_EQ(game.world().hints.Hint_FoundPrgName(), "win_mini_ho_fannybag");
  EXPECT_FALSE(game.Object("spr_fannybag_clockhands")->input);
  game.Play(R"(click spr_fannybag_mini_ho_obj1
               click spr_fannybag_mini_ho_obj2
               click spr_fannybag_mini_ho_obj3
               click spr_fannybag_mini_ho_obj4
               click spr_fannybag_mini_ho_obj5
               click spr_fannybag_mini_ho_obj6
               click spr_fannybag_mini_ho_obj7
               settle
               click obj_int_dialog_ho_button
               settle
               expect holds inv_clockhands)");
  EXPECT_EQ(game.world().hints.Hint_FoundPrgName(), std::nullopt);
  game.Play("restart");
  EXPECT_EQ(game.world().hints.Hint_FoundPrgName(), std::nullopt);
}

}  // namespace
}  // namespace curio
