/*
 * Drives the manor's puzzles through scripted clicks and direct calls, and reads the outcome from
 * object labels, dialog texts, saved step records and bridge reports. The labels tell whether a
 * puzzle was last skipped or reset. The skip button's recharge is read from the HUD as a share
 * that is 1 right after an accepted skip and shrinks with time.
 */
#include "framework/rules/mini_games.h"

#include "framework/interface/hud.h"
#include "framework/rules/achievements.h"
#include "framework/rules/touch.h"
#include "manor_test.h"
#include "platform/device_bridge.h"

namespace curio {
namespace {

class MiniGamesTest : public ManorTest {
 protected:
  void SetUp() override { Start(); }

  std::string LabelOf(std::string_view object) { return game.Object(object)->look.label; }
  double SkipLeft() { return world().hud.ButtonSkipGetTime(); }
};

TEST_F(MiniGamesTest, TheSkipRechargeLastsAcrossVisitsAndRestarts) {
  game.Play("click gmg_yard_dial\n settle\n expect started win_dial\n wait 10");
  EXPECT_EQ(game.Object("txt_int_button_info_ifo")->text.text, "ifo_dial_2");
  // The bounds are wide because the settling before the wait also uses up recharge time. What
  // matters is that the value is neither full nor used up, so the comparison after the restart
  // means something.
  const double left = SkipLeft();
  EXPECT_THAT(left, testing::AllOf(testing::Gt(0.3), testing::Lt(0.9)));

  game.Play("click grm_dial_yard\n settle");
  EXPECT_EQ(world().mini_games.current_mg, std::nullopt);
  game.Play("restart\n click gmg_yard_dial\n settle");
  EXPECT_NEAR(SkipLeft(), left, 0.1);
}

TEST_F(MiniGamesTest, OnlyAnAcceptedSkipCounts) {
  // The false argument stands for a press before the recharge is over, so the game answers with a
  // dialog instead of skipping.
  game.Play("click gmg_yard_dial\n settle\n call common_impl.ButtonSkip_Click(false)");
  EXPECT_EQ(DialogText(), "hnt_not_ready");
  world().hud.DialogHide();
  state().gamemode = GameMode::Hardcore;
  // The reset comes after the refused skip and sets the label last, so the label alone would not
  // expose a skip that went through. The two flags checked below do that.
  game.Play("settle\n call common_impl.ButtonSkip_Click(true); common_impl.ButtonReset_Click()");
  EXPECT_EQ(DialogText(), "str_skip_hardcore");
  EXPECT_EQ(LabelOf("spr_dial_face"), "reset win_dial");
  EXPECT_FALSE(world().port.skip_mg || world().steps.Record("win_dial").skip_clk);

  state().gamemode = GameMode::Casual;
  game.Play("wait 5\n call common_impl.ButtonSkip_Click(true)");
  EXPECT_EQ(LabelOf("spr_dial_face"), "skip win_dial");
  EXPECT_TRUE(world().port.skip_mg && world().steps.Record("win_dial").skip_clk);
  EXPECT_NEAR(SkipLeft(), 1, 0.01);
}

TEST(MiniGamesOnPhonesTest, ARefusedSkipPressLeavesTheWinReportedAsSolved) {
  TestGame game;
  // The press is refused with the not-ready dialog, so the win that follows must carry "no" as its
  // last value. Contains lets other reports stand beside it.
  game.Play(R"(
    platform android
    start manor
    settle
    click gmg_yard_dial
    settle
    click obj_int_button_skip_button
    settle
    expect prop txt_int_dialog text hnt_not_ready)");
  game.world().achievements.PassingMgWin("dial");
  EXPECT_THAT(game.platform().bridge.CallsOf("ReportEvent"), testing::Contains(Value::List{15, "dial", "no"}));
}

TEST_F(MiniGamesTest, APuzzleInsideAViewBelongsToTheItemsAndEndsWithTheView) {
  game.Play(
      "click inv_kit\n settle\n call cmn.MiniGameShow('kit')\n expect sound assets/levels/common/audio/aud_start_mmg");
  // The puzzle is already up from the call above, so a second show is turned down.
  EXPECT_FALSE(world().mini_games.MiniGameShow("kit"));
  game.Play("call common_impl.ButtonSkip_Click(true)");
  EXPECT_EQ(LabelOf("obj_kit_clk_kit"), "skip win_kit");

  game.Play("wait 10\n click spr_int_deploy_inv_close\n settle");
  EXPECT_EQ(world().mini_games.current_mg, std::nullopt);
  // The accepted skip set the recharge back to 1. A value below 0.9 shows that the ten seconds
  // were counted and are kept in the step's record after the view has closed.
  EXPECT_LT(world().steps.Record("win_kit").skiptimer.value(), 0.9);
}

}  // namespace
}  // namespace curio
