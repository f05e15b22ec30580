/*
 * Covers the main menu: notices of unlocked content, links to web pages or to the phone's bridge,
 * and the moving decorations. Most of it turns on what happens when the room is entered, so tests
 * leave for the sequel screen and come back, or launch again, to see what is repeated and what is
 * not. Answers and settings of the platform are changed in the middle of a test to reach both
 * sides of a check.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/core/profiles.h"
#include "levels/menu/in_menu.h"
#include "platform/configuration.h"
#include "platform/device_bridge.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/shell.h"

namespace curio {
namespace {

// The unlock notices are looked for on entering the menu, so a test needs a way to enter it again.
constexpr std::string_view STEP_OUT_AND_BACK = "click menu_but_sequel\n click btn_sequel_back\n until room rm_menu";

TEST(MainMenuRoom, TellsEachUnlockOnceAndOneAtATime) {
  InMenu game;
  // Both unlocks are due at once, yet each entry may tell only one. After the first is closed, the
  // second waits for the next entry.
  game.Story(ProgressType::Std).gamewin = game.Story(ProgressType::Ext).gamewin = true;
  for (const char* row : {"bonusunlock", "secretunlock"}) {
    game.Play(STEP_OUT_AND_BACK);
    EXPECT_EQ(game.Message(), row);
    game.Play("click dialog_common_button_center");
    EXPECT_EQ(game.Message(), "");
  }
  // What was told is saved as well. The win is checked too, so that the silence cannot come from
  // lost progress.
  game.Play("launch\n until room rm_menu\n expect saved progress.ext.common.gamewin true");
  EXPECT_EQ(game.Message(), "");
}

// At the launch, an unlock to tell of waits for the notices of the start to be answered, and takes the place of none.
TEST(MainMenuRoom, TellsAnUnlockOnceTheStartNoticeIsAnswered) {
  InMenu game;
  game.Story(ProgressType::Std).gamewin = true;
  game.world().profiles.Save();
  game.Close();
  // Taken after Close, so that the next launch finds the folder held by someone else and has a
  // notice of its own to show first.
  const FolderLock other_game(game.options.profiles_folder);
  game.Play("launch\n until room rm_menu");
  EXPECT_EQ(game.Message(), "folderinuse");
  game.Play("click dialog_common_button_right");
  EXPECT_EQ(game.Message(), "bonusunlock");
  game.Play("click dialog_common_button_center");
  EXPECT_EQ(game.Message(), "");
}

TEST(MainMenuRoom, LinksOpenTheConfiguredPages) {
  InMenu game;
  const std::vector<std::string>& pages = game.platform().shell.OpenedPages();
  // Twelve clicks open twelve pages, but only three different ones.
  game.Play("repeat 12 click menu_but_moregames\n settle");
  EXPECT_EQ(std::set(pages.begin(), pages.end()).size(), 3U);

  game.Play("click menu_but_promodwy");
  EXPECT_EQ(pages.back(), "https://example.com/games/featured");
  game.platform().configuration.Set("dwy_crosspromo.playmenu", "empty");
  game.Play("click menu_but_promodwy");
  // Twelve pages and the featured one make 13. The count does not grow with the last click, so the
  // value "empty" opens nothing.
  EXPECT_EQ(pages.size(), 13U);
}

TEST(MainMenuRoom, APhoneIsAskedThroughItsBridge) {
  InMenu game({.platform_name = "ios"});
  game.Play("click menu_but_moregames\n settle");
  EXPECT_TRUE(game.platform().shell.OpenedPages().empty());
  game.Play(R"(
    click menu_but_sequel
    click btn_sequel_rate
    click menu_but_sequel
    click btn_sequel_feedback
    until room rm_menu)");
  // On a phone these requests reach the bridge, and the check above makes sure that no page was
  // opened in their place.
  for (const char* call : {"ShowPerformanceWarning", "MoreGamesPressed", "ShowRatingPrompt", "ShowFeedbackPrompt"}) {
    EXPECT_FALSE(game.platform().bridge.CallsOf(call).empty()) << call;
  }
}

TEST(MainMenuRoom, TheGearTurnsInStepsWhileTheRoomIsOpen) {
  InMenu game;
  const ObjectRef gear = game.Object("spr_menu_but_gear");
  const double before = gear->angle;
  game.Wait(3);
  // Two steps of 0.785 fall into 3 s, 1.57 in all.
  EXPECT_NEAR(gear->angle - before, 2 * 0.785, 0.06);
  game.Play("click menu_but_sequel");
  const double left_at = gear->angle;
  game.Wait(3);
  // Compared exactly, because the gear must not move at all while another room is open.
  EXPECT_EQ(gear->angle, left_at);
}

TEST(MainMenuRoom, TheCreatureAlternatesAndAVisitLeavesNoSecondCycle) {
  InMenu game;
  // The first appearance is at x 450, and the pause after it takes the test past the end of that
  // turn.
  game.Play(R"(
    until shown anm_menu_monster_stat
    expect prop anm_menu_monster_stat x 450
    until not shown anm_menu_monster_stat
    wait 15)");
  game.Play(STEP_OUT_AND_BACK);
  // The next turn is at x 520 and the one after it at 450 again. A second cycle started by the
  // visit would upset this order or its timing.
  game.Play(R"(
    until shown anm_menu_monster_stat
    expect prop anm_menu_monster_stat x 520
    expect prop anm_menu_monster_stat alpha 0.3
    until not shown anm_menu_monster_stat
    wait 25.5
    expect prop anm_menu_monster x 520
    wait 1
    expect shown anm_menu_monster
    expect prop anm_menu_monster x 450)");
}

TEST(MainMenuRoom, EffectsThatASceneMayStart) {
  InMenu game;
  const ObjectRef logo = game.Object("menu_objects_logo");
  const Vec2 centre = logo->pos;
  // The logo circles in 4 s at a radius of 10, so after 1 s, a quarter of the way round, it is 10
  // to one side and level with its centre again.
  game.Play("call rm_menu.CircleAnm('menu_objects_logo', 4, 10); rm_menu.Parallax()\n move 900 384\n wait 1");
  EXPECT_NEAR(std::abs(logo->pos.x - centre.x), 10, 0.1);
  EXPECT_NEAR(logo->pos.y, centre.y, 0.5);
  // The planes shift by different amounts as the pointer moves, which gives the depth.
  EXPECT_NE(game.Object("anm_menu_first_plane")->pos.x, game.Object("anm_menu_menu")->pos.x);

  // The button stays hidden until the bridge reports a connection, and 0.6 s is enough for the
  // polling to notice.
  game.Play("call rm_menu.PollSneakPeek()\n expect not shown menu_but_sequel");
  game.platform().bridge.answers.connected = true;
  game.Play("wait 0.6\n expect shown menu_but_sequel");
}

}  // namespace
}  // namespace curio
