/*
 * Plays starts, switches, jumps and closings of chapters on the small story of CoreTest. Cases
 * mostly write into the profile state directly, then start, switch or close, and compare three
 * things: the order of calls in the journal, the live game through script expectations, and the
 * file on disk through Stored. Reading the journal empties it, so a case that checks an order
 * first throws away what came before.
 */
#include "framework/core/chapter_loader.h"

#include "framework/core/core_game.h"
#include "framework/core/game.h"
#include "framework/core/main_menu.h"
#include "framework/core/navigation.h"
#include "framework/core/profiles.h"
#include "framework/interface/hud.h"
#include "framework/rules/locks.h"
#include "platform/device_bridge.h"
#include "platform/messages.h"

namespace curio {
namespace {

using testing::ElementsAre;
using ChapterTest = CoreTest;

TEST_F(ChapterTest, ALoadReplaysDoneAndStartedStepsPlaceByPlace) {
  StartStory();
  // Set directly in the state, so no reaction runs yet; the ones in the journal below come from
  // the load.
  state().Progress().Step("win_screen") = {.start = true, .own = Value::Table{{"turns", 3}}};
  state().Progress().Step("get_key").done = true;
  game.Play("call cmn.GotoRoom('rm_store')\n settle\n launch\n settle");
  // Drops the entries of the room change and the relaunch, so that the list below begins with the
  // start of level1.
  Journal();

  game.Play("start level1\n settle\n expect saved progress.std.win_screen.turns 3");
  // Instant reactions run once every location has had its Init and before the first Load; those of
  // the store wait until after the Loads and come before the room opens. A step that is merely
  // started, win_screen, is replayed like a done one, while use_key, neither started nor done, is
  // absent. The menu's rm_credits gets Init but no Load.
  EXPECT_THAT(Journal(), ElementsAre("rm_lane.Init", "rm_store.Init", "mg_screen.Init", "rm_credits.Init",  //
                                     "instant get_key", "instant win_screen",                               //
                                     "rm_lane.Load", "rm_store.Load", "mg_screen.Load",                     //
                                     "store get_key", "store win_screen", "rm_store.PreOpen", "rm_store.Open"));
  // The room restored by a load has no room before it to go back to.
  EXPECT_EQ(world().navigation.GetPrevRoom(), "");
}

TEST_F(ChapterTest, ALevelSwitchCarriesUnsavedChangesPastTheNextStart) {
  StartStory();
  game.Act([&] {
    state().Progress().common.currentroom = "rm_store";
    state().achievements.count.win_mg = 4;
    // Locked on purpose: the lock must not follow the player into level2.
    world().locks.Lock(true);
    world().chapter.LevelSwitch("level2");
    // LevelSwitch just asks for the switch. The chapter changes after the handler has returned,
    // which is why later changes in it still count.
    EXPECT_EQ(world().chapter.Level(), "level1");
    // What the handler goes on to change arrives too, and the location is not told that it closes.
    state().achievements.count.win_mg = 5;
    state().Progress().Step("win_screen").done = true;
  });
  game.Play("expect level level2\n expect room rm_store\n expect done win_screen\n expect not locked");
  EXPECT_EQ(Stored("achievements.count.win_mg"), 5);
  EXPECT_EQ(Stored("progress.std.common.chapter"), "level2");
  // The ending "Close" matches PreClose as well, so neither call may appear for a room or a zone.
  for (const std::string& entry : Journal()) EXPECT_FALSE(entry.ends_with("Close")) << entry;
}

TEST_F(ChapterTest, DeveloperKeysJumpIntoAChapter) {
  StartStory();
  state().Progress().Step("get_key") = {.done = true, .hint_clk = true};
  // Key 1 answers to code 112, so these would be keys 0, 5 and 13. No chapter here has one of
  // them, and get_key stays done.
  for (const int code : {111, 116, 124}) game.Act([&] { platform().bus.Send(msg::DeveloperKey{code}); });
  game.Play("expect done get_key");
  // The jump begins level1 afresh, which clears both the done flag and the hint_clk set above.
  game.Act([&] { platform().bus.Send(msg::DeveloperKey{112}); });
  game.Play("expect not done get_key\n expect saved progress.std.get_key.hint_clk nil");

  // Init is early enough for entry 7 to exist when the start parameter is looked up. Entry 7 stops
  // before use_key, so get_key, the step ahead of it in the walkthrough, counts as done and the
  // two others do not.
  Upon("rm_lane.Init", [&] { world().chapter.SetCheaterKeyF(7, "level1", "use_key", "rm_store"); });
  game.Play("start level1 7\n expect room rm_store\n expect done get_key\n expect not started use_key");
  game.Play("expect not done win_screen");
}

TEST_F(ChapterTest, NamesInASaveAreCheckedBeforeTheyAreUsed) {
  OpenMenuWith({"Ann"});
  // Neither name belongs to the build. The window falls back on level1 with an empty room name,
  // hence the double slash in the picture's path, and play begins in rm_lane.
  state().Progress().common = {.gamestart = true, .chapter = "x');common.MenuQuit('", .currentroom = "../../secret"};
  game.Play(R"(click btn_play
               expect prop spr_dialog_playchoice_std_miniback res assets/levels/level1//miniback
               click spr_dialog_playchoice_std_button_play
               expect level level1
               expect room rm_lane)");
  EXPECT_TRUE(Logged("error: the profile names the unknown chapter"));
  EXPECT_TRUE(Logged("error: the profile names the unknown location"));
}

TEST_F(ChapterTest, AHandOverToAChapterThatTheBuildLacksIsKeptForOneThatHasIt) {
  // A copy of level2 under a new name and key; it joins the game's chapters only further down.
  ChapterEntry third = *std::ranges::find(game.chapters, "level2", &ChapterEntry::name);
  third.name = "level3";
  third.jump->key = 3;
  game.without = {"level3"};
  StartStory();
  game.Act([&] {
    state().Progress().common = {.gamestart = true, .chapter = "level3", .currentroom = "rm_store"};
    state().achievements.count.win_mg = 4;
    world().chapter.LevelSwitch("level3");
  });
  // Played twice: after the switch itself and after a relaunch that tries to resume the same save.
  const std::string_view explained = R"(settle
                                        expect room rm_menu
                                        expect prop txt_dialog_common text str_dialog_common_nochapter
                                        click dialog_common_button_center)";
  const std::string_view resume = "click btn_play\n click spr_dialog_playchoice_std_button_play";
  game.Play(explained);
  OpenMenu();
  game.Play(resume);
  game.Play(explained);
  // The 4 was not saved before the switch, so it has to reach the disk although the chapter could
  // not start.
  EXPECT_EQ(Stored("achievements.count.win_mg"), 4);
  // A chapter that is known but not in the build is explained to the player and is not an error,
  // unlike the unknown names above.
  EXPECT_FALSE(Logged("error:"));

  // The next launch mounts this chapter too, and the save, kept as it was, leads straight into its
  // store.
  game.chapters.push_back(third);
  OpenMenu();
  game.Play(resume);
  game.Play("expect level level3\n expect room rm_store");
}

TEST_F(ChapterTest, ANameThatIsNoChapterStopsTheStartAndLeavesTheSaveAlone) {
  StartStory();
  state().achievements.count.win_mg = 4;
  world().profiles.Save();
  // level9 is not known at all, so the switch ends play with a fatal error that names it, and the
  // Close that follows must not spoil the save made before.
  EXPECT_THROW(game.Play("call common.LevelSwitch('level9')"), PlayFailure);
  EXPECT_THAT(platform().fatal_error.value_or(""), testing::HasSubstr("level9"));
  game.Close();
  EXPECT_EQ(Stored("achievements.count.win_mg"), 4);
}

// Closing in a chapter saves the game that it plays, and in the menu the game that it holds, where that differs from
// what was saved.
TEST_F(ChapterTest, ClosingSavesStepsAndRechargesAndWhatTheMenuHolds) {
  StartStory();
  game.Play("call cmn.GotoRoom('mg_screen')\n settle");
  // The skip recharge is stored with the step of the open minigame, while the hint recharge
  // belongs to the whole story.
  state().Progress().Step("win_screen").start = true;
  world().hud.ButtonSkipReload(1);
  world().hud.ButtonHintReload(0.5);
  game.Close();
  EXPECT_EQ(Stored("progress.std.win_screen.skiptimer"), 1);
  EXPECT_EQ(Stored("progress.std.common.hinttimer"), 0.5);

  OpenMenu();
  // Changed in the state alone; the close in the menu has to notice the difference and write it,
  // Hardcore being 2.
  state().gamemode = GameMode::Hardcore;
  game.Close();
  EXPECT_EQ(Stored("gamemode"), 2);

  // The hint recharge has also survived the menu's own save in between.
  game.Play("start level1");
  EXPECT_DOUBLE_EQ(world().hud.ButtonHintGetTime(), 0.5);
}

TEST_F(ChapterTest, TheMenuOpensWhereItsParameterSaysAndRecordsNothing) {
  game.Play("launch\n expect room rm_intro");
  EXPECT_TRUE(world().main_menu.MenuGetFirstPlay());
  EXPECT_TRUE(Logged("Project < Curio: Collector's Edition > version: "));

  // Cleared so that the last check speaks for the two later menu starts and not for the launch.
  log.clear();
  game.Play("start menu vantrelroom\n expect room rm_vantrelroom\n start menu game\n settle\n expect room rm_menu");
  game.Play("expect saved progress.std.common.currentroom nil");
  EXPECT_FALSE(world().main_menu.MenuGetFirstPlay());
  // A menu room on screen does not count as the current room of the story.
  EXPECT_EQ(world().navigation.GetCurrentRoom(), std::nullopt);
  EXPECT_FALSE(Logged("Project <"));
}

TEST_F(ChapterTest, AndroidWaitsAtTheLoadingPictureForItsFiles) {
  game.options.platform_name = "android";
  // A download under way or failed keeps the picture up and makes no world. An unknown state
  // starts the game just as a ready one does.
  for (const auto& [state, starts] : {std::pair{ExpansionState::Download, false},
                                      {ExpansionState::Error, false},
                                      {ExpansionState::Ready, true},
                                      {ExpansionState::Unknown, true}}) {
    SCOPED_TRACE(ExpansionStateName(state));
    platform().bridge.answers.expansion = state;
    game.Launch();
    EXPECT_EQ(game.game().CurrentWorld() != nullptr, starts);
    EXPECT_EQ(game.Object("spr_common_loading").IsOnScreen(), !starts);
    game.Close();
  }
}

TEST_F(ChapterTest, TheLockButtonTogglesAutoHideInTheProfile) {
  StartStory();
  // The sound tells the new state of the button: unlocking switches auto-hide on, locking switches
  // it off.
  game.Play(R"(click obj_int_button_lock
               expect sound common/audio/aud_inv_unlock
               expect saved inventory_autohide true
               click obj_int_button_lock
               expect sound common/audio/aud_inv_lock
               expect saved inventory_autohide false)");
}

}  // namespace
}  // namespace curio
