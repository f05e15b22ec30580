/*
 * Plays the manor chapter to check rules that cut across the framework: zones, reports, replayed
 * progress, modes, the map, notes, bonus rooms, cursors and timers. Most tests call Start, change
 * the profile directly, then let a script act and settle before they look. What has to be in force
 * while the chapter loads, such as the platform, is set before Start. A few tests build their own
 * game, and the list helpers need none.
 */
#include "framework/rules/rules.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/game_modes.h"
#include "framework/core/navigation.h"
#include "framework/interface/interface.h"
#include "framework/rules/bonus_rooms.h"
#include "framework/rules/control_feedback.h"
#include "framework/rules/cursors.h"
#include "framework/rules/delays.h"
#include "framework/rules/lists.h"
#include "framework/rules/map_rules.h"
#include "framework/rules/notes.h"
#include "framework/rules/searches.h"
#include "manor_test.h"
#include "platform/device_bridge.h"
#include "platform/display.h"
#include "platform/log.h"

namespace curio {
namespace {

using testing::ElementsAre;
using testing::Pair;

using RulesTest = ManorTest;

TEST_F(RulesTest, AZoneIsFinishedByItsStepsAndItsCoin) {
  Start();
  // Both zones are checked each time, and the last line proves that the well stays. The trailing
  // newline lets expectations be appended to the script.
  const char* check = "call cmn.CheckZz('rm_yard', 'zz_old_shed', 1); cmn.CheckZz('rm_yard', 'zz_well')\n settle\n";
  game.Play("click gzz_yard_old_shed\n settle");
  MarkDone({"get_key", "get_ring"});
  game.Play(Cat(check, "expect zone zz_old_shed\n expect exists gzz_yard_old_shed"));

  // The steps alone left the zone open; the coin is the missing part. Leaving, restarting and
  // coming back then shows that the finished zone stays away.
  state().collectibles2.Coin(1).done = true;
  game.Play(Cat(check, "expect not zone zz_old_shed\n expect not exists gzz_yard_old_shed"));
  game.Play("click grm_yard_cellar\n settle\n restart\n click grm_cellar_yard\n settle");
  game.Play("expect not exists gzz_yard_old_shed\n expect exists gzz_yard_well");
}

TEST_F(RulesTest, PhonesReportLocationsItemsAndScenes) {
  game.Play("platform android");
  Start();
  MarkDone({"opn_yard", "get_collect2_obj_1", "use_key"});
  game.Play("click gho_yard_dairy\n click spr_dairy_jam\n click spr_dairy_tea\n settle");

  std::vector<std::string> reports;
  for (const Value::List& call : game.platform().bridge.CallsOf("ReportEvent")) {
    const int code = call.at(0).AsInt().value();
    // Other codes are left out so that the exact list below holds. Code 13 with the name yard
    // becomes "13 yard"; the marked step use_key yields no line in this range.
    if (code >= 13 && code <= 16) reports.push_back(Cat(code, " ", call.at(1).ToString()));
  }
  EXPECT_THAT(reports, ElementsAre("13 yard", "16 collect2_obj_1", "14 dairy"));
  EXPECT_FALSE(game.Object("dialog_options_fullscreen")->visible);
  EXPECT_EQ(game.Object("spr_dialog_addprofile")->pos.y, -120);
}

TEST(RulesOnPhonesTest, TheNewPlayerPanelMakesRoomForTheKeyboard) {
  TestGame pc;
  pc.Play("start manor");
  const double placed = pc.Object("spr_dialog_addprofile")->pos.y;
  EXPECT_TRUE(pc.Object("dialog_options_cursor")->visible);
  // The two phones have fixed heights, while mac must match the height measured on the pc game
  // above.
  for (const auto& [platform, y] : {std::pair{"ios", -200.0}, std::pair{"android", -120.0}, std::pair{"mac", placed}}) {
    TestGame game;
    game.Play(Cat("platform ", platform, "\n start manor"));
    EXPECT_EQ(game.Object("spr_dialog_addprofile")->pos.y, y) << platform;
    // The name is a plain character pointer, so one side is made a string_view to compare the text
    // and not the address.
    EXPECT_EQ(game.Object("dialog_options_widescreen")->visible, platform == std::string_view("mac")) << platform;
  }
}

TEST_F(RulesTest, AReplayedSceneReturnsToTheMenuWithoutADialog) {
  Start();
  // The copy is taken before the switch, because Progress without an argument gives the progress
  // that is current.
  state().Progress(ProgressType::Scr) = state().Progress();
  world().chapter.current = state().currentprogress = ProgressType::Scr;
  game.Play("click gho_yard_dairy\n click spr_dairy_jam\n click spr_dairy_tea\n until level menu");
  // The win is written to the replayed progress and leaves the story's own record as it was.
  EXPECT_TRUE(state().Progress(ProgressType::Scr).Step("win_dairy").done);
  EXPECT_FALSE(state().Progress(ProgressType::Std).Step("win_dairy").done);
}

TEST_F(RulesTest, ASceneThatEndsItselfGetsNoDialog) {
  Start();
  // The same three clicks win the scene in other tests. With clk_bell done, the win window must
  // stay away, input must be free and the player must still be in the scene.
  MarkDone({"clk_bell"});
  game.Play("click gho_yard_dairy\n click spr_dairy_jam\n click spr_dairy_tea\n settle");
  game.Play("expect not shown spr_dairy_win\n expect not locked\n expect room ho_dairy");
}

TEST_F(RulesTest, CoveredTasksStayRevealedAfterARestart) {
  Start();
  game.Play("call cmn.InitHo('dairy'); cmn.SetMarkedTask('dairy', 'jam'); cmn.SetMarkedTask('dairy', 'tea')");
  // Both tasks were covered, and just tea is revealed. Jam is the counterpart that shows the
  // restart did not simply reveal everything.
  game.Play(
      "click gho_yard_dairy\n settle\n call cmn.UnmarkTask('dairy', 'tea')\n click grm_dairy_yard\n settle\n restart");
  EXPECT_TRUE(world().searches.IsUnmarkedTask("dairy", "tea"));
  EXPECT_FALSE(world().searches.IsUnmarkedTask("dairy", "jam"));
}

TEST_F(RulesTest, SparklesAndGatesFollowTheModeAtTheNextVisit) {
  Start();
  game.Play("click grm_yard_cellar\n settle");
  state().gamemode = GameMode::Custom;
  state().gamemode_custom.sparkle_area = false;
  world().game_modes.UpdateGameMode(GameMode::Custom);
  // The player is still in the cellar, so the new mode has not touched the yard yet. It takes
  // effect on the way back in.
  EXPECT_TRUE(game.Object("gzz_yard_well")->visible);

  game.Play("click grm_cellar_yard\n settle\n expect not shown gho_yard_dairy\n expect shown grm_yard_cellar");
  EXPECT_EQ(game.Object("gfx_old_shed_key")->resource, "assets/levels/common/fx/sparkle_empty");
  // Without its sparkle the well can still be clicked and opens its zone.
  game.Play("click gzz_yard_well\n settle\n expect zone zz_well");
}

TEST_F(RulesTest, OnlyReplayingTheStoryForgetsTheModesPlayed) {
  Start();
  // Held by reference, so the checks below read the profile's own list after each reset.
  std::vector<GameMode>& modes = state().achievements.count.hard_mode;
  modes = {GameMode::Casual};
  // Neither another progress type nor the story with false clears the list; it takes the story
  // together with true.
  world().rules.ProgressReset(ProgressType::Ext, true);
  world().rules.ProgressReset(ProgressType::Std, false);
  EXPECT_EQ(modes.size(), 1);
  world().rules.ProgressReset(ProgressType::Std, true);
  EXPECT_TRUE(modes.empty());
  EXPECT_EQ(state().Progress(ProgressType::Ext).common.chapter, "levelext");
}

TEST_F(RulesTest, TheMapLightsStepsThatListPrerequisitesAndHaveAHint) {
  Start();
  // The marks are worked out anew on each call, so they follow the steps and the mode set in
  // between. Each pair is a place and whether it is lit.
  const auto marks = [this] { return world().map.FindMarks(); };
  EXPECT_THAT(marks().tasks, ElementsAre(Pair("cellar", true), Pair("yard", false)));
  EXPECT_THAT(marks().coins, ElementsAre(Pair("yard", true)));

  MarkDone({"get_key", "get_wine", "get_collect2_obj_1"});
  EXPECT_THAT(marks().tasks, ElementsAre(Pair("cellar", false), Pair("yard", true)));
  EXPECT_THAT(marks().coins, ElementsAre(Pair("yard", false)));

  state().gamemode = GameMode::Custom;
  state().gamemode_custom.tasks = false;
  // With tasks switched off the places are still listed, but none is lit.
  EXPECT_THAT(marks().tasks, ElementsAre(Pair("cellar", false), Pair("yard", false)));
}

TEST_F(RulesTest, ANoteClosesWithItsZoneOrView) {
  Start();
  game.Play("click gzz_yard_well\n click spr_well_note\n settle");
  EXPECT_FALSE(world().notes.NoteIsClose());
  // Closing the zone is the sole action here; the note has to go along with it.
  world().navigation.CloseSubRoomAll();
  game.Settle();
  EXPECT_TRUE(world().notes.NoteIsClose());

  // Both parts of the note move into the kit's view, so the same note can be opened there and must
  // close with that view instead of a zone.
  for (const char* part : {"spr_well_note", "spr_well_note_big"}) game.Object(part).AttachTo("deploy_inv_kit");
  game.Play("click inv_kit\n click spr_well_note\n settle\n call common_impl.HideDeployInv()\n settle");
  EXPECT_TRUE(world().notes.NoteIsClose());
}

TEST_F(RulesTest, ABonusVisitBringsBackOnlyWhatItHid) {
  Start();
  const auto visible = [this](InterfaceWidget widget) { return world().interface.WidgetGetParams(widget)->visible; };
  // The map button is hidden beforehand, so that a return which simply showed everything would be
  // caught at the end.
  world().interface.WidgetSetVisible(InterfaceWidget::BtnMap, false);
  game.Play("call common_impl.EnterBonusRm('rm_cellar')\n settle\n expect room rm_cellar");
  EXPECT_FALSE(visible(InterfaceWidget::BtnHint));
  // A bonus visit shows another room without changing the current one, which remains the yard.
  EXPECT_EQ(world().navigation.GetCurrentRoom(), "rm_yard");

  game.Play("call common_impl.ExitBonusRm()\n settle\n expect pressable inv_kit");
  EXPECT_TRUE(visible(InterfaceWidget::BtnHint));
  EXPECT_FALSE(visible(InterfaceWidget::BtnMap));
}

TEST_F(RulesTest, HardcoreWithholdsThePointerHintButNotTheHandOverControls) {
  game.mode = GameMode::Hardcore;
  Start();
  const Display& display = game.platform().display;
  // In Hardcore the pointer for things that can be taken stays the plain cursor, whereas a dialog
  // button below still brings up the hand.
  world().cursors.SetCursor(CURSOR_GET);
  EXPECT_EQ(display.CurrentCursorImage().path, "assets/cursors/cursor");

  const ObjectRef focus = game.platform().scene.Create(Kind::Sprite, "spr_ok_focus", "rm_yard").Alpha(0);
  world().feedback.DialogButtonMouseEnter("ok");
  EXPECT_EQ(display.CurrentCursorImage().path, "assets/cursors/cursor_hand");
  game.Wait(0.15);
  // Halfway after 0.15 s means about 0.3 s for a full fade at a steady pace. Fading back from 0.5
  // then takes about 0.15 s, so the glow is gone after the 0.18 s below.
  EXPECT_NEAR(focus->alpha, 0.5, 0.07);
  world().feedback.DialogButtonMouseLeave("ok");
  game.Wait(0.18);
  EXPECT_FALSE(focus->visible);
}

TEST_F(RulesTest, ReducedEffectsLeaveTheAnimatedGlowAlone) {
  Start();
  const auto glow = [this](const char* name) {
    return game.platform().scene.Create(Kind::Sprite, name, "rm_yard").Alpha(0);
  };
  const std::array glows{glow("spr_dialog_x_check_focus"), glow("spr_dialog_x_focus"),
                         glow("anm_dialog_x_check_focus")};
  const auto alphas = [&] { return std::array{glows[0]->alpha, glows[1]->alpha, glows[2]->alpha}; };

  game.Play("call common_impl.DialogCheckMouseEnter('x')\n wait 0.4");
  EXPECT_THAT(alphas(), ElementsAre(1, 1, 1));
  // Reduced effects are switched on between entering and leaving. The two sprites still fade out,
  // while the glow whose name starts with anm keeps its full alpha.
  game.platform().display.SetPerformance(PerformanceMode::Reduced);
  game.Play("call common_impl.DialogCheckMouseLeave('x')\n wait 0.4");
  EXPECT_THAT(alphas(), ElementsAre(0, 0, 1));
}

TEST_F(RulesTest, OnlyNamedAndSharedTimersReplaceEachOther) {
  Start();
  std::string calls;
  const auto note = [&calls](char mark) { return [&calls, mark] { calls += mark; }; };
  Delays& delays = world().delays;
  // Two unnamed delays live side by side, so a and b both run. Under tmr_named d replaces x, and
  // on the timer that PlayTimer shares c replaces y, which leaves "abcd".
  delays.DelayFunc(0, note('a'));
  delays.DelayFunc(0, note('b'));
  delays.DelayFunc(0.1, note('x'), {}, "tmr_named");
  delays.DelayFunc(0.5, note('d'), {}, "tmr_named");
  delays.PlayTimer(note('y'), 0.1);
  delays.PlayTimer(note('c'));
  // Even a delay of 0 does not run inside the call; it waits for the game to advance.
  EXPECT_EQ(calls, "");
  game.Wait(0.6);
  EXPECT_EQ(calls, "abcd");
  EXPECT_FALSE(game.Object("tmr_named"));

  delays.PlayTimer(note('e'));
  // Opening the guide holds the shared timer. It is not lost: e runs once the timer is made active
  // again.
  world().rules.ButtonGuide_Click();
  game.Wait(1);
  EXPECT_EQ(calls, "abcd");
  delays.SetTimerActive(true);
  game.Wait(1);
  EXPECT_EQ(calls, "abcde");
}

// The lock still holds at 2.9 s and is off by 3.1 s, which after the delay of 1 s leaves about 2 s
// for the clip.
TEST_F(RulesTest, ADelayedClipPlaysWithInputLocked) {
  // The clip's own end is what unlocks.
  game.Play(R"(
    start attic
    settle
    call cmn.AnimDelay('anm_attic_chest', 1, 'cmn.Lock(false)')
    wait 2.9
    expect locked
    wait 0.2
    expect not locked)");
}

TEST_F(RulesTest, TheWalkthroughCheckNamesUnknownPrerequisites) {
  Start();
  // One name exists and one does not, so exactly one line is expected.
  world().chapter.game->progress_names_room.back().prerequisites = {"get_key", "get_kye"};
  std::vector<std::string> lines;
  const Log::Sink former = game.platform().log.SetSink([&](std::string_view line) { lines.emplace_back(line); });
  world().steps.CheckPrgRules();
  // The former sink goes back in before the test ends, because the temporary one writes to a local
  // vector.
  game.platform().log.SetSink(former);
  EXPECT_THAT(lines, ElementsAre("Error: rule get_kye does not exist"));
}

TEST(Lists, SearchReverseAndDivide) {
  const std::vector<int> list{7, 8, 7, 9};
  // Positions count from 1, and 0 means not found. Searching from the back finds the later 7 but
  // still gives its position from the front, 3.
  EXPECT_EQ(FindIndex(list, 7), 1);
  EXPECT_EQ(FindIndex(list, 7, true), 3);
  EXPECT_EQ(FindIndex(list, 5), 0);
  EXPECT_THAT(ReversTable(list), ElementsAre(9, 7, 8, 7));
  // The underscore is the default divider, and empty parts are kept, also at the end. A divider of
  // two characters leaves the text whole.
  EXPECT_THAT(StringDivide("a__b_"), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(StringDivide("a__b", "__"), ElementsAre("a__b"));
}

}  // namespace
}  // namespace curio
