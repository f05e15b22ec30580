/*
 * Plays the game's small searches: the one in a zone, the list in a close-up, hide-and-seek, and
 * the zone search with a counter. Most steps are clicks like a player's, after which the tests
 * compare hints, sounds, finished steps and the overlay on show. Progress has to outlast the
 * widget that shows it, so some tests close a search or restart the game halfway and then go on.
 */
#include <algorithm>

#include "framework/core/reactions.h"
#include "framework/interface/parlour_test.h"
#include "framework/interface/widgets/button_mini_ho.h"
#include "framework/interface/widgets/deploy_inv.h"
#include "framework/interface/widgets/deploy_mini_ho.h"
#include "framework/interface/widgets/task_mini_panel.h"
#include "framework/rules/hints.h"
#include "framework/rules/locks.h"
#include "platform/platform.h"
#include "platform/sound.h"

namespace curio {
namespace {

using SearchWidgetsTest = ParlourTest;

// A hint may be absent; one that is present must have at least one entry, and the first names the
// object to point at.
std::string Target(const GameWidgets::Hint& hint) { return hint ? hint->at(0).obj_name : "nothing"; }

TEST_F(SearchWidgetsTest, ASmallSearchResumesHintsAndEndsInTheDialog) {
  EXPECT_EQ(Target(widgets().TaskMiniPanelGetHoHint()), "nothing");
  game.Play("click gzz_parlour_chest\n click spr_chest_ho_obj_1\n click spr_chest_ho_obj_3\n settle");
  game.Play("click obj_int_frame_subroom_button_zz_chest\n settle\n expect prop obj_int_taskminipanel visible 0");
  EXPECT_EQ(Target(widgets().TaskMiniPanelGetHoHint()), "nothing");

  game.Play("click gzz_parlour_chest\n settle");
  game.Play(
      "expect prop spr_taskminipanel_task_line_1 visible 1\n expect prop spr_taskminipanel_task_line_2 visible 0");
  EXPECT_EQ(Target(widgets().TaskMiniPanelGetHoHint()), "spr_chest_ho_obj_2");
  // With the last object taking no input, the hint falls back to the button that leaves the zone.
  // Input is given back afterwards because the object is clicked below.
  game.Object("spr_chest_ho_obj_2").Input(false);
  EXPECT_EQ(Target(widgets().TaskMiniPanelGetHoHint()), "obj_int_frame_subroom_button_zz_chest");
  game.Object("spr_chest_ho_obj_2").Input(true);

  const auto colour = [&] { return game.Object("txt_int_taskminipanel_task_2")->text.style.color.r; };
  widgets().TaskMiniPanelTaskMark("zz_chest", "obj_2");
  EXPECT_EQ(colour(), 1);
  widgets().TaskMiniPanelTaskUnmark("zz_chest", "obj_2");
  EXPECT_NEAR(colour(), 0.95294, 1e-5);

  game.Play("expect not done win_chest\n click spr_chest_ho_obj_2\n expect done win_chest\n wait 0.6");
  // The search's ending must hold the game locked even when this lock is lifted before the dialog
  // has been answered.
  world().locks.Lock(false);  // as a location does after its own animation
  game.Play("expect locked\n click obj_int_dialog_ho_button\n settle\n expect not zone zz_chest");
}

// Each switch silences its sound only when it is set to false.
TEST_F(SearchWidgetsTest, AFindSoundsUnlessItsSwitchIsOff) {
  auto& panel = Find<TaskMiniPanel>();
  game.Play("click gzz_parlour_chest\n settle");
  // The first find keeps the switches as the panel starts: the hide sound without the clicks.
  for (const auto& [clicks, hide, object] : {std::tuple{false, true, 1}, {true, true, 2}, {true, false, 3}}) {
    if (object > 1) {
      panel.sound_clk_play = clicks;
      panel.sound_play = hide;
    }
    game.Play("click spr_chest_ho_obj_" + std::to_string(object));
    // The list has to cover the latest Play alone: the third case expects no hide sound although
    // the two finds before it each made one.
    const std::vector<std::string>& played = game.platform().sound.Played();
    const bool clicked = std::ranges::any_of(
        played, [](const std::string& path) { return path.starts_with("assets/levels/common/audio/aud_hoclk"); });
    EXPECT_EQ(clicked, clicks) << object;
    EXPECT_EQ(std::ranges::count(played, "assets/levels/common/audio/aud_hide_sfx"), hide ? 1 : 0) << object;
  }
}

// The close-up list keeps both sounds of a find, while the small-search panel beside a zone has no clicks.
TEST_F(SearchWidgetsTest, TheCloseUpListClicksAtAFindAndTheZonePanelDoesNot) {
  const auto clicked = [&] {
    // Matched by the start of the path, so any sound whose name begins this way counts as a click.
    return std::ranges::any_of(game.platform().sound.Played(), [](const std::string& path) {
      return path.starts_with("assets/levels/common/audio/aud_hoclk");
    });
  };
  game.Play("click inv_bag\n settle\n click spr_bag_mini_ho_obj1");
  EXPECT_TRUE(clicked());
  game.Play("click spr_int_deploy_inv_close\n settle\n click gzz_parlour_chest\n settle\n click spr_chest_ho_obj_1");
  // The close-up's click came in an earlier Play and no longer counts here.
  EXPECT_FALSE(clicked());
  EXPECT_EQ(std::ranges::count(game.platform().sound.Played(), "assets/levels/common/audio/aud_hide_sfx"), 1);
}

TEST_F(SearchWidgetsTest, TheCloseUpListGoesWithItsViewHoweverThatCloses) {
  std::string hooks;
  const auto note = [&](const char* hook) { return [&hooks, hook] { hooks += hook; }; };
  // The four hooks each add their own sign, so "<()>" at the end shows that each ran once and in
  // the order given here.
  Find<DeployInv>().Define("bag") = {note("<"), note("("), note(")"), note(">")};

  game.Play("click inv_bag");
  // A view counts as current once its opening has settled, not from the click on.
  EXPECT_EQ(widgets().GetCurrentInv(), "");
  game.Settle();
  EXPECT_EQ(widgets().GetCurrentInv(), "deploy_inv_bag");
  EXPECT_TRUE(Find<DeployMiniHo>().IsMiniHoStart());
  EXPECT_EQ(Shown("txt_int_deploy_mini_ho_task_3"), "Bead 3");

  Find<DeployInv>().Hide();  // as the back key does
  game.Settle();
  EXPECT_FALSE(Find<DeployMiniHo>().IsMiniHoStart());
  // Closing must leave the view's object under parlour_inv_deploy.
  EXPECT_EQ(game.Object("deploy_inv_bag").Parent()->name, "parlour_inv_deploy");
  EXPECT_EQ(hooks, "<()>");
}

TEST_F(SearchWidgetsTest, AViewStaysOnTheOverlayListAfterItClosesTheHintDialog) {
  GoTo("rm_livingroom");
  game.Play("click obj_int_button_hint_impl\n settle");
  EXPECT_EQ(world().interface.GetIntShown(), "int_dialog_hint");
  // The hint dialog is open just for the first item; the second opens with no overlay before it.
  // Both must be listed while open and gone once closed.
  for (const std::string item : {"inv_casket", "inv_bag"}) {
    game.Play("click " + item + "\n settle");
    EXPECT_EQ(world().interface.GetIntShown(), "int_deploy_inv") << item;
    game.Play("click spr_int_deploy_inv_close\n settle");
    EXPECT_EQ(world().interface.GetIntShown(), "") << item;
  }
}

TEST_F(SearchWidgetsTest, HideAndSeekResumesAtItsTask) {
  const std::vector<std::string> bushes{"obj_terrace_bush_1", "obj_terrace_bush_2", "obj_terrace_bush_3"};
  GoTo("rm_terrace");
  widgets().HideNSeekShow(3, bushes);
  // The first bush is the task now, so the second does not take input yet.
  game.Play("settle\n expect prop int_hidenseek y 692\n expect prop obj_terrace_bush_2 input 0");
  widgets().HideNSeekTaskComplete();
  widgets().HideNSeekHide();
  GoTo("rm_parlour");
  EXPECT_EQ(Target(widgets().HideNSeekGetHint()), "nothing");

  game.Restart();
  GoTo("rm_terrace");
  // One of the three tasks was completed before the restart, so the same call now begins at bush
  // 2. Two more completions are needed, and the step is done at the second of them, not before.
  widgets().HideNSeekShow(3, bushes);
  EXPECT_EQ(Shown("txt_int_hidenseek_task"), "Look behind bush 2");
  EXPECT_EQ(Target(widgets().HideNSeekGetHint()), "obj_terrace_bush_2");
  widgets().HideNSeekTaskComplete();
  EXPECT_FALSE(Step("win_terrace").done);
  widgets().HideNSeekTaskComplete();
  EXPECT_TRUE(Step("win_terrace").done);
  EXPECT_EQ(Target(widgets().HideNSeekGetHint()), "nothing");
}

// The parameter is the search's noDialog, so true means that it ends without a dialog.
class ZoneSearchTest : public ParlourTest, public testing::WithParamInterface<bool> {};

TEST_P(ZoneSearchTest, CountsHintsAndCompletes) {
  const ZoneSearch search{.task = "get_frogs", .ho_name = "pond", .item_count = 2, .noDialog = GetParam()};
  std::string calls;
  // The location's script and the reaction write to the same string, which records the order they
  // run in: location first without the dialog, reaction first with it.
  game.platform().scripts.Define("rm_parlour.get_frogs", [&] { calls += "location "; });
  world().reactions.AddSubscriber(
      "get_frogs", [&] { calls += "reaction "; }, "rm_parlour");
  auto& panel = Find<ButtonMiniHo>();

  game.Play("click gzz_parlour_pond\n settle");
  panel.Show(search, "spr_pond_frog_1", {"spr_pond_frog_1", "spr_pond_frog_2"});
  // One find of two gives the count "1/2" and moves the hint to the other frog.
  panel.MiniHoTaskFind(search, "spr_pond_frog_1");
  game.Play("expect locked\n settle");
  EXPECT_EQ(Shown("txt_int_button_mini_ho_count"), "1/2");
  EXPECT_EQ(world().hints.Find("get_frogs")->get_obj, "spr_pond_frog_2");

  panel.MiniHoTaskFind(search, "spr_pond_frog_2");
  game.Play("settle\n expect done get_frogs");
  // With the dialog, its button has to be pressed before the order is compared; without it there
  // is nothing to press.
  if (!search.noDialog) game.Play("click obj_int_dialog_ho_button\n settle");
  EXPECT_EQ(calls, search.noDialog ? "location reaction " : "reaction location ");
  // Either way the panel must have left the screen once the search is complete.
  EXPECT_FALSE(panel.Root().IsOnScreen());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutDialog, ZoneSearchTest, testing::Bool());

}  // namespace
}  // namespace curio
