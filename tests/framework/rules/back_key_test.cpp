#include "framework/rules/back_key.h"

#include "village.h"

namespace curio {
namespace {

class BackKeyTest : public VillageTest {
 protected:
  BackKeyTest() : VillageTest("android") {}
};

// The options lift an input lock while they are up; what the lock held back waits, paused with the game, so the lock
// comes back as the game goes on.
TEST_F(BackKeyTest, EachPressTakesOneStepBack) {
  game.Play(R"(
    click gzz_street_switchboard
    settle
    call common_impl.TutorialShow('tutorial_page_4')
    wait 1
    key back
    settle
    expect saved see_tutorial.state.pages.tutorial_page_4.shown 1
    expect zone zz_switchboard
    key back
    settle
    expect not zone
    expect not shown wnd_dialog_options
    call cmn.Lock(true)
    key back
    settle
    expect shown wnd_dialog_options
    expect not locked
    key back
    until not shown wnd_dialog_options
    expect locked
    call cmn.Lock(false)
    settle
    expect pressable spr_street_collect3)");
}

// The zone's lock lies over the options dialog, which would pause the level and so the animation that lifts the lock.
TEST_F(BackKeyTest, APressWhileTheLastZoneShrinksAwayIsSpent) {
  game.Play(R"(
    click gzz_street_switchboard
    settle
    click subroom_input
    wait 0.2
    key back
    settle
    expect not zone
    expect not shown wnd_dialog_options
    key back
    settle
    expect pressable dialog_options_button_right)");
}

TEST_F(BackKeyTest, ACollectionLeadsBackToWhereThePlayerWas) {
  Enter("mg_clock");
  Enter("rm_achievements", Visit::Unrecorded);
  game.Play("key back\n settle\n expect room mg_clock\n key back\n settle\n expect shown wnd_dialog_options");
}

TEST_F(BackKeyTest, TheOlderRuleLeavesThePuzzleAndThenTheLevel) {
  Enter("ho_barn");
  game.Play(R"(
    call cmn.AndroidBackPressed()
    settle
    expect room rm_street
    call cmn.AndroidBackPressed()
    expect level menu)");
}

TEST_F(BackKeyTest, TheWaitingOverlayHoldsKeyTapsAndLevel) {
  game.Object("int_dialog_video").Visible(true).Input(true);
  game.Play(R"(
    call cmn.WaitingShow(); cmn.WaitingShow()
    expect prop int_dialog_video visible off
    expect prop int_dialog_video input off
    key back
    wait 1
    expect shown txt_common_waiting
    expect not shown wnd_dialog_options
    expect not pressable spr_street_collect3)");
  EXPECT_TRUE(platform().scene.IsLevelPaused());
  game.Play("call cmn.WaitingHide()\n wait 0.4\n expect pressable spr_street_collect3");
  EXPECT_TRUE(game.Object("int_dialog_video")->visible && game.Object("int_dialog_video")->input);
  game.Object("int_dialog_video").Visible(false);
  EXPECT_FALSE(platform().scene.IsLevelPaused());
  game.Play("key back\n settle\n expect shown wnd_dialog_options");
}

}  // namespace
}  // namespace curio
