/*
 * Drives the developer panels with keys and taps and checks what they did to the game.
 * PanelTest::Start plays the options, takes over the log and starts the mill chapter, so it has to
 * run before a panel is used; Keys and script text then do the pressing. Results are read from
 * script expectations, from the platform (speed, volume, release requests) and from the captured
 * log lines.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "framework/core/profile_state.h"
#include "framework/core/reactions.h"
#include "framework/interface/hud.h"
#include "platform/configuration.h"
#include "platform/device_bridge.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/log.h"
#include "platform/sound.h"
#include "runner/test_game.h"

namespace curio {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class PanelTest : public testing::Test {
 protected:
  // The sink goes in after the options have been played and before the chapter starts, so log
  // holds the lines of the chapter's start but none from the option commands.
  void Start(std::string_view options = "") {
    game.Play(Cat("developer\n", options));
    game.platform().log.SetSink([this](std::string_view line) { log.emplace_back(line); });
    game.Play("start mill\n settle");
  }

  void Keys(std::initializer_list<int> codes) {
    // One Act per code, so that a sequence reaches the game as separate presses and not as one
    // batch.
    for (const int code : codes) game.Act([&] { game.platform().keyboard.PressKey(code); });
  }

  std::filesystem::path Screenshots() const { return game.options.profiles_folder + "/screenshots"; }

  std::vector<std::string> log;
  TestGame game;
};

TEST_F(PanelTest, DesignerKeysNeedTheEditor) {
  Start();
  // Without the editor option these keys must finish no step and leave the speed at 1.
  game.Play("key page-down\n key num-lock\n expect not done get_sack");
  EXPECT_EQ(game.platform().Speed(), 1);
}

TEST_F(PanelTest, AltThenADigitRunsThatCheatOnce) {
  Start("editor");
  // The last 2 follows a 0 that has already used up the prefix, so the speed ends at 1.
  Keys({KEY_ALT, KEY_ALT, '2', KEY_ALT, '0', '2'});
  EXPECT_EQ(game.platform().Speed(), 1);
  Keys({KEY_ALT, 'Q', '2', '2'});  // a general key leaves the prefix armed
  EXPECT_EQ(game.platform().Speed(), 2.5);
  // Num Lock goes from 2.5 to 0.2 and from there to 1, so it does not simply bring back the speed
  // before it.
  Keys({KEY_NUM_LOCK});
  EXPECT_EQ(game.platform().Speed(), 0.2);
  Keys({KEY_NUM_LOCK});
  EXPECT_EQ(game.platform().Speed(), 1);
}

TEST_F(PanelTest, TheNumericPadNudgesTheTrackedObject) {
  Start("editor");
  const ObjectRef box = game.Object("int_tutorial_impl");
  const Vec2 from = box->pos;
  // Pad 6 and pad 4 would cancel out at equal steps; the -1 left in x shows that the step changed
  // between them.
  Keys({KEY_PAD_0 + 6, 'Z', KEY_PAD_0 + 4, KEY_SHIFT, KEY_PAD_0 + 2, KEY_PAD_0 + 3, 'X'});
  EXPECT_EQ(box->pos, (from + Vec2{-1, 10}));
  EXPECT_THAT(log.back(), HasSubstr("angle: 0.10"));
  // After four more presses of Z, pad 8 no longer moves the object: y keeps the 10 gained above.
  Keys({'Z', 'Z', 'Z', 'Z', KEY_PAD_0 + 8});
  EXPECT_EQ(box->pos.y, from.y + 10);
}

TEST_F(PanelTest, AStepTakenBackLosesItsBoardButNothingElse) {
  Start();
  game.Play("repeat 5 key q");
  // Two fields, so that the checks can tell them apart: state has to go with the step, while the 7
  // moves stay.
  game.world().profile_state.Progress().Step("win_wheel").own = Value::Table{{"state", 3}, {"moves", 7}};
  game.Play(R"(call cheater.InsertFastExecuterFunc('win_wheel')
               expect not done win_wheel
               expect saved progress.std.win_wheel.state nil
               expect saved progress.std.win_wheel.moves 7)");
}

TEST_F(PanelTest, TheSkipKeyRestsAfterEachUse) {
  Start();
  int skips = 0;
  // The second press comes about 0.7 s after the first and is refused, so the count stays 1. The
  // third has at least 0.7 + 0.7 + 1.5 = 2.9 s behind it and counts.
  for (const auto& [pause, expected] : {std::pair{0.0, 1}, {0.0, 1}, {1.5, 2}}) {
    game.Act([&] { game.world().hud.DialogVideoShow("", false, [&] { ++skips; }); });
    game.Wait(pause);
    game.Play("key s");
    EXPECT_EQ(skips, expected);
    game.Act([&] { game.world().hud.DialogVideoHide(); });
    game.Wait(0.7);
  }
}

TEST_F(PanelTest, TheSoundButtonMutesAndRestoresAFixedVolume) {
  Start();
  game.Play("key alt f1\n click spr_cheater_sound_back");
  EXPECT_EQ(game.platform().sound.Volume(SoundChannel::Music), 0);
  // Muting is checked on Music and restoring on Voice, so the button has to act on more than one
  // channel.
  game.Play("click spr_cheater_sound_back");
  EXPECT_EQ(game.platform().sound.Volume(SoundChannel::Voice), 0.7);
}

TEST_F(PanelTest, TheSoundHelperListsTheLatestStepFirst) {
  Start();
  // Texts move down a row per event: get_sack is pushed to row 2 by use_sack, and the 2_3 that row
  // 3 began with has reached row 5 after two events.
  for (const char* event : {"get_sack_end", "use_sack_end"}) game.world().reactions.CallEventHandler(event);
  game.Play(R"(expect prop txt_cheater_soundhelper_ActionsDone_2_1 shown use_sack
               expect prop txt_cheater_soundhelper_ActionsDone_2_2 shown get_sack
               expect prop txt_cheater_soundhelper_ActionsDone_2_5 shown 2_3)");
}

TEST_F(PanelTest, AReviewEndsInAPictureAndTheGameGoesOn) {
  Start();
  // A label sits 186 beside its mark, on the side that has room: the mark at x 512 has it at 698,
  // the one at 600 at 414. Enter on a label without text removes the mark again, which is why mark
  // 1 must not exist while mark 2 stays.
  game.Play(R"(key f12
               expect prop level_root active off
               key q
               expect not done tutorial_start
               down 512 200
               up
               expect prop spr_cheater_review_field_back_1 x 698
               down 100 600
               up
               key enter
               expect not exists spr_cheater_review_field_mark_1
               down 600 300
               up
               type Too dark
               key enter
               expect prop txt_cheater_review_field_text_2 x 414
               key equals
               down spr_cheater_review_field_mark_2
               move 200 100
               key equals
               move 200 110
               up
               expect prop spr_cheater_review_field_mark_2 scale 1.1
               drag spr_cheater_review_field_back_2 200 400
               expect prop txt_cheater_review_field_text_2 y 400)");
  const Node& link = *game.Object("grd_cheater_review_field_link_2");
  const Node& back = *game.Object("spr_cheater_review_field_back_2");
  // The link runs from the lower edge of the mark, 110 + 32 * 1.1 = 145.2 at scale 1.1, to the
  // upper edge of the label. Its far end is its own point (size.x, 0) taken through its transform.
  EXPECT_LT(Distance(link.pos, {200, 110 + 32 * 1.1}), 0.01);
  EXPECT_LT(Distance(link.GameTransform().Apply({link.size.x, 0}), {200, 400 - 32 * back.scale.y}), 0.01);

  // F12 comes while a third text is still being typed and must close everything all the same. The
  // q that did nothing before now finishes tutorial_start.
  game.Play(R"(down 800 600
               up
               type Still typing
               key f12
               expect not exists obj_cheater_review_field
               expect prop level_root active on
               key q
               expect done tutorial_start)");
  EXPECT_GT(std::filesystem::file_size(Screenshots() / "screenshot.png"), 0u);
}

TEST_F(PanelTest, AReviewEndsEvenIfItsPictureCannotBeSaved) {
  Start();
  // The temporary stream closes at the end of this statement, so a plain file holds the path
  // before the first key and no folder can be made there.
  std::ofstream{Screenshots()} << "a file in the folder's place";
  game.Play("key pause\n key pause\n expect prop level_root active on");
}

TEST_F(PanelTest, TheLogWindowKeepsTheLatestLinesAndGivesTheLogBack) {
  Start("platform android");
  Log& game_log = game.platform().log;
  // The two clicks close the window and open it again, so the text returned is one built from the
  // lines kept meanwhile.
  const auto reopen = [this] {
    game.Play("repeat 2 click wnd_dialog_cheater_log");
    return game.Object("txt_dialog_cheater_log_text")->text.text;
  };
  game.Play("click spr_dialog_cheater_visible\n click wnd_dialog_cheater_log");
  game_log.Write("first");
  game_log.Write("a\tb");
  EXPECT_EQ(reopen(), " \nfirst \na    b");
  game_log.Write(std::string(4990, 'x'));
  // Whole lines are dropped from the old end. What is left is 2 + 6 + 2 + 4990 = 5000 characters;
  // with "first" it would be 5007.
  EXPECT_EQ(reopen(), " \na    b \n" + std::string(4990, 'x'));
  game_log.Write(std::string(6000, 'y'));
  // A single line over the limit is kept uncut: 2 + 6000.
  EXPECT_EQ(reopen().size(), 6002u);

  game.Play("drag obj_dialog_cheater_scroll_log_drag 990 760\n expect prop obj_dialog_cheater_scroll_log_drag y 305");
  const Node& text = *game.Object("txt_dialog_cheater_log_text");
  EXPECT_DOUBLE_EQ(text.pos.y, -text.size.y);

  // The window had taken the log over, so "first" did not reach the fixture's sink. A new start
  // must hand the log back.
  game.Play("start mill");
  game_log.Write("later");
  EXPECT_THAT(log, Not(Contains("first")));
  EXPECT_THAT(log, Contains("later"));
}

TEST_F(PanelTest, PlacementRowsReachTheMarketingModule) {
  Start("platform ios");
  game.platform().bridge.answers.has_marketing = true;
  game.Play(
      "click spr_dialog_cheater_visible\n click wnd_dialog_cheater_placement\n click spr_dialog_cheater_placement_6");
  EXPECT_THAT(log, Contains("marketing callback unlock_new_location"));
}

TEST_F(PanelTest, TheBasicTapPanelHasABackKeyInPlaceOfTheTests) {
  // Registered ahead of Start, because the setup has to be in place when play begins.
  game.setup.push_back([](Platform& platform) { platform.configuration.Set("touch_cheat_panel", "basic"); });
  Start("platform android");
  // The example button works as the back key here: it leaves the zone zz_bin that the click on
  // gzz_mill_bin opened.
  game.Play(R"(expect not exists wnd_dialog_cheater_button_highlight
               click gzz_mill_bin
               settle
               click spr_dialog_cheater_visible
               expect prop txt_dialog_cheater_sub shown zz_bin
               click wnd_dialog_cheater_button_example
               settle
               expect not zone
               click wnd_dialog_cheater_progress
               click spr_dialog_cheater_progress_2
               expect done get_sack
               click spr_dialog_cheater_visible
               expect prop tmr_dialog_cheater_fps playing off)");
  // The readout's ticks ask the window to let go of what it no longer draws; hidden, it has stopped asking.
  EXPECT_TRUE(game.platform().display.TakeReleaseRequest());
  // Taking a request clears it, so a true result after this second could come only from a new
  // tick.
  game.Play("wait 1");
  EXPECT_FALSE(game.platform().display.TakeReleaseRequest());
  game.Play("click spr_dialog_cheater_visible\n wait 0.15");
  EXPECT_TRUE(game.platform().display.TakeReleaseRequest());
}

}  // namespace
}  // namespace curio
