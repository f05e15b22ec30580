/*
 * Checks the timed recharge of the hint and skip buttons: its length in each game mode, what a
 * change of mode does to one under way, and when the hint chimes. Reload takes the share of a full
 * charge still to run, while GetTimeRemain answers in seconds.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/core/events.h"
#include "framework/core/profile_state.h"
#include "framework/interface/hud.h"
#include "framework/interface/interface.h"
#include "framework/interface/widgets/button_hint.h"
#include "framework/interface/widgets/button_skip.h"
#include "framework/rules/touch.h"
#include "platform/sound.h"
#include "runner/test_game.h"

namespace curio {
namespace {

class RechargeButtonTest : public testing::Test {
 protected:
  void SetUp() override { game.Play("developer\n start town\n settle"); }

  ButtonHint& Hint() { return *game.world().interface.Find<ButtonHint>(); }
  ButtonSkip& Skip() { return *game.world().interface.Find<ButtonSkip>(); }
  CustomMode& Custom() { return game.world().profile_state.gamemode_custom; }
  long Chimes() {
    return std::ranges::count(game.platform().sound.Played(), "assets/levels/common/audio/aud_hinton_sfx");
  }

  // The profile is set before the message goes out, so a listener that reads it finds the new
  // mode. Custom is sent with Casual in the first field and itself in the second.
  void SetMode(GameMode mode) {
    game.world().profile_state.gamemode = mode;
    game.platform().bus.Send(msg::GameModeChanged{mode == GameMode::Custom ? GameMode::Casual : mode, mode});
  }

  TestGame game;
};

TEST_F(RechargeButtonTest, PeriodFollowsTheGameMode) {
  Custom().hint_value = 37.5;
  Custom().skip = false;
  Custom().skip_value = 20;
  // In Custom the hint's 37.5 is read back as 37, and with skip off its value of 20 is passed over
  // for 60.
  const struct {
    GameMode mode;
    double hint, skip;
  } cases[] = {{GameMode::Casual, 30, 30},
               {GameMode::Advanced, 60, 60},
               {GameMode::Hardcore, 60, 60},
               {GameMode::Custom, 37, 60}};
  for (const auto& [mode, hint, skip] : cases) {
    SetMode(mode);
    Hint().Reload(1);
    Skip().Reload(1);
    EXPECT_EQ(Hint().GetTimeRemain(), hint) << NameOf(mode);
    EXPECT_EQ(Skip().GetTimeRemain(), skip) << NameOf(mode);
  }
  // The loop ends in Custom, so this is how that mode leaves the buttons.
  game.Play(R"(expect prop anm_int_button_hint_reload frame 48
               expect prop obj_int_button_hint_hardcore visible off
               expect prop obj_int_button_skip_hardcore visible on)");
}

TEST_F(RechargeButtonTest, OnlyTheHintChimesWhenItsTimeHasRunOut) {
  Hint().Reload(0.1);
  // Both run for 3 seconds of a 30-second charge: a tenth of it for the hint, and 0.2 times 0.5
  // for the skip. The waits look just before and just after that.
  Skip().Reload(0.2, 0.5);
  game.Wait(2.9);
  EXPECT_TRUE(Hint().IsCharging());
  EXPECT_TRUE(Skip().IsCharging());
  game.Wait(0.5);
  EXPECT_FALSE(Hint().IsCharging());
  EXPECT_FALSE(Skip().IsCharging());
  EXPECT_EQ(Hint().GetTime(), 0);
  EXPECT_EQ(Chimes(), 1);
}

TEST_F(RechargeButtonTest, AChangeOfModeKeepsTheFractionExceptIntoHardcore) {
  SetMode(GameMode::Advanced);
  Hint().Reload(0.5);
  SetMode(GameMode::Casual);
  // Half of Advanced's 60 seconds becomes half of Casual's 30. Hardcore then keeps the 15 seconds
  // themselves; keeping the half would give 30.
  EXPECT_EQ(Hint().GetTimeRemain(), 15);
  SetMode(GameMode::Hardcore);
  EXPECT_EQ(Hint().GetTimeRemain(), 15);
  game.Play("expect prop obj_int_button_hint_button input off\n expect prop obj_int_button_skip_button input on");
}

TEST_F(RechargeButtonTest, AButtonMadeReadyHasNothingLeftToSave) {
  Hint().Reload(1);
  Skip().Reload(1);
  game.Play("wait 1\n key h");
  EXPECT_FALSE(Hint().IsCharging());
  EXPECT_TRUE(Skip().IsCharging());
  // So small a share, 0.3 of 30 seconds, leaves the button ready at once.
  Skip().Reload(0.01);
  EXPECT_FALSE(Skip().IsCharging());
  EXPECT_EQ(game.world().hud.ButtonHintGetTime(), 0);
  EXPECT_EQ(game.world().hud.ButtonSkipGetTime(), 0);
  game.Wait(1);
  // The hint was made ready by the key, not by its time running out, so it stays silent.
  EXPECT_EQ(Chimes(), 0);
}

TEST_F(RechargeButtonTest, ARefusedSkipIsNotNotedForTheWinsReport) {
  Skip().Reload(1);
  Skip().MouseDown();
  EXPECT_FALSE(game.world().port.skip_mg);
  game.Play("settle\n expect prop txt_int_dialog text hnt_not_ready");
}

}  // namespace
}  // namespace curio
