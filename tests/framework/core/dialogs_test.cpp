/*
 * Opens the game's windows from the menu and from the story, presses their buttons and checks what
 * comes of it. Most cases are scripts that click, drag or press back and then look at what is
 * shown; the effects beyond the windows are read from the journal, the platform, the message bus
 * and the disk. The script's "expect saved" looks at the state that the game holds, whereas Stored
 * reads the file, and several cases rely on the difference to show when a window really saves.
 */
#include "framework/core/dialogs.h"

#include "framework/core/core_game.h"
#include "framework/core/dialogs/message_dialog.h"
#include "framework/core/events.h"
#include "framework/interface/hud.h"
#include "platform/device_bridge.h"
#include "platform/display.h"
#include "platform/message_bus.h"
#include "platform/messages.h"
#include "platform/scene.h"
#include "platform/sound.h"
#include "platform/strings.h"

namespace curio {
namespace {

using testing::ElementsAre;
using DialogsTest = CoreTest;

TEST_F(DialogsTest, MessagesGrowWithTheirTextAndTakeNewRows) {
  OpenMenuWith({"Ann"});
  int answers = 0;
  world().dialogs.Get<MessageDialog>().AddQuestion("more", [&] { ++answers; });
  // One line gives a height of 240 and sixty lines no more than 500, so the height does not keep
  // growing in step with the text. The width is 500 either way.
  for (const auto& [lines, height] : {std::pair{1, 240}, {60, 500}}) {
    // The string is replaced before the message is shown, since the size follows from the text at
    // that moment.
    platform().strings.Set("str_dialog_common_more", Join(std::vector<std::string>(lines, "More?"), "\n"));
    world().dialogs.ShowMessage("more");
    EXPECT_EQ(game.Object("grd_dialog_common")->size, (Vec2{500, static_cast<double>(height)}));
  }
  game.Play("click dialog_common_button_left\n expect sound common/audio/aud_click_menu");
  EXPECT_EQ(answers, 1);
  // The right button puts the question away, so that btn_quit can be clicked. The quit question
  // has no centre button and is confirmed on the left.
  game.Play(R"(click dialog_common_button_right
               click btn_quit
               expect not shown dialog_common_button_center
               click dialog_common_button_left
               expect quit)");
}

// The back key cannot dismiss the question, which the chapter waits on; it opens the game's menu over it instead.
TEST_F(DialogsTest, TheCompanionQuestionGoesToTheLocationAndCannotBeDismissed) {
  // The back key is tested as on a phone, and the platform has to be chosen before the start.
  game.options.platform_name = "android";
  StartStory();
  for (const char* button : {"left", "right"}) {
    // The first back opens the options over the question, without their credits button. The second
    // closes the options alone, so the text underneath must still be that of the question.
    game.Play(R"(call common.DialogWindowShow('common', 'elfuse')
                 settle
                 key back
                 settle
                 expect shown wnd_dialog_options
                 expect not shown dialog_options_button_credits
                 key back
                 settle
                 expect not shown wnd_dialog_options
                 expect prop txt_dialog_common text str_dialog_common_elfuse)");
    game.Play(Cat("click dialog_common_button_", button, "\n settle"));
  }
  // Left answers true and right false, one call per question. The back presses in between must not
  // have answered anything.
  EXPECT_THAT(Journal(), ElementsAre("rm_lane.see_continue true", "rm_lane.see_continue false"));
}

// A message asked for while another is up waits until that one has been answered, however it is closed, and comes
// once: asked again meanwhile, it is not held twice, nor is the one that is up.
TEST_F(DialogsTest, AMessageWaitsItsTurnOnce) {
  game.options.platform_name = "android";
  OpenMenuWith({"Ann"});
  for (const char* close : {"click dialog_common_button_center", "key back"}) {
    SCOPED_TRACE(close);
    // The first row goes up and the second is held. The third repeats the one that is up and the
    // fourth the one that is held, so neither adds anything.
    game.Act([this] {
      for (const char* row : {"emptyfield", "existprofile", "emptyfield", "existprofile"}) {
        world().dialogs.ShowMessage(row);
      }
    });
    // The same message asked for by name from a script must not be held a second time either.
    game.Play("call common.DialogWindowShow('common', 'existprofile')");
    // The final second gives a wrongly held extra message time to appear before its absence is
    // checked.
    game.Play(Cat("settle\n expect prop txt_dialog_common text str_dialog_common_emptyfield\n", close, R"(
                   settle
                   expect prop txt_dialog_common text str_dialog_common_existprofile
                   click dialog_common_button_center
                   settle
                   wait 1
                   expect not shown txt_dialog_common)"));
  }
}

// Windows that wait for a free screen come in the order asked, one at a time, whatever each waits for: a notice that
// waits on the player and a name that waits for no window to be up.
TEST_F(DialogsTest, WindowsThatWaitComeInTheOrderAsked) {
  // What tells that a window is up, and the command that closes it.
  struct Up {
    std::string window, close;
  };
  const Up notice_up{"txt_dialog_common", "click dialog_common_button_center"};
  const Up name_up{"wnd_dialog_addprofile", "click dialog_addprofile_button_right"};
  OpenMenuWith({"Ann"});
  const auto notice = [this] { world().dialogs.ShowMessage("emptyfield"); };
  const auto name = [this] { world().dialogs.DialogWindowShow("addprofile", "add"); };
  for (const bool notice_first : {true, false}) {
    SCOPED_TRACE(notice_first ? "the notice first" : "the name first");
    // The open options window keeps both waiting: the player is not free and a window is up.
    game.Play("click btn_options\n settle");
    game.Act([&] {
      auto& dialogs = world().dialogs;
      // The two conditions differ, and the calls swap places between the rounds, so an order that
      // came from the kind of condition and not from the asking would fail in one of them.
      if (notice_first) dialogs.ShowInTurn(Turn::PlayerFree, "notice", notice);
      dialogs.ShowInTurn(Turn::NoWindowUp, "name", name);
      if (!notice_first) dialogs.ShowInTurn(Turn::PlayerFree, "notice", notice);
    });
    game.Play("wait 1\n expect not shown txt_dialog_common\n expect not shown wnd_dialog_addprofile");
    // The pair holds copies of both records, and binding it to a reference keeps it alive until
    // the end of the round.
    const auto& [first, second] = notice_first ? std::pair(notice_up, name_up) : std::pair(name_up, notice_up);
    // Closing the options lets the first window up by itself. The second is still absent a second
    // later and comes after the first has been closed.
    game.Play(Cat("click dialog_options_button_center\n settle\n wait 1\n expect shown ", first.window,
                  "\n expect not shown ", second.window, "\n", first.close, "\n settle\n wait 1\n expect shown ",
                  second.window, "\n", second.close, "\n settle\n wait 1\n expect not shown ", first.window,
                  "\n expect not shown ", second.window));
  }
}

TEST_F(DialogsTest, ConsentIsGivenOnlyByAcceptingAndWithdrawnWithTheData) {
  game.options.platform_name = "android";
  OpenMenuWith({"Ann"});
  Journal();
  // Reading the terms and pressing back are the two things here that must not count as consent.
  game.Play(R"(call common.DialogWindowShow('gdpr')
               expect prop pnt_dialog_gdpr_bot y 290
               click dialog_gdpr_button_termsofuse
               key back
               settle)");
  EXPECT_EQ(platform().bridge.CallsOf("ShowTerms").size(), 1u);
  EXPECT_FALSE(platform().bridge.HasConsent());
  game.Play("click dialog_gdpr_button_accept\n settle");
  EXPECT_TRUE(platform().bridge.HasConsent());
  // The next step is reported to rm_intro, although the window was opened from rm_menu.
  EXPECT_THAT(Journal(), ElementsAre("rm_intro.gdprAcceptNextStep"));

  game.Play("call common.DialogWindowShow('common', 'personaldata')\n click dialog_common_button_left");
  // The shown text is compared, because the message displays the data itself and not a string
  // looked up by its key.
  EXPECT_EQ(game.Object("txt_dialog_common")->text.shown, platform().bridge.PersonalData());
  // The centre button closes the data. Asked again, the right button deletes it, which withdraws
  // consent and sends the player back to the intro.
  game.Play(R"(click dialog_common_button_center
               call common.DialogWindowShow('common', 'personaldata')
               click dialog_common_button_right
               until room rm_intro)");
  EXPECT_FALSE(platform().bridge.HasConsent());
}

TEST_F(DialogsTest, ANewGameStartsInTheChosenMode) {
  OpenMenuWith({"Ann"});
  // The centre button of the custom window marks the custom mode without applying it, so gamemode
  // is still 0 after it.
  game.Play(R"(click btn_play
               click dialog_gamemode_custom
               expect prop spr_dialog_gamemode_custom_hint_scroll_slider x 132
               click dialog_gamemode_custom_tasks
               expect not shown spr_dialog_gamemode_custom_tasks_check_light
               drag dialog_gamemode_custom_hint_scroll_slider 1000 200
               drag dialog_gamemode_custom_skip_scroll_slider 632 262
               click dialog_gamemode_custom_button_center
               expect saved gamemode 0)");
  EXPECT_EQ(Stored("gamemode_custom.tasks"), true);  // the dialogs themselves never save
  // Starting the game is what writes the choice: mode 3 is Custom, and the tasks option, switched
  // off earlier in memory, now reaches the file. The 52.5 shows that slider values are not rounded
  // to whole numbers.
  game.Play("click dialog_gamemode_button_center\n expect level level1");
  EXPECT_EQ(Stored("gamemode"), 3);
  EXPECT_EQ(Stored("gamemode_custom.tasks"), false);
  EXPECT_EQ(Stored("gamemode_custom.hint_value"), 90);
  EXPECT_EQ(Stored("gamemode_custom.skip_value"), 52.5);
  EXPECT_EQ(Stored("progress.std.common.gamestart"), true);
}

TEST_F(DialogsTest, TheOptionsChangeTheModeOnlyWhenItIsAccepted) {
  StartStory();
  std::vector<std::pair<GameMode, GameMode>> heard;
  platform().bus.Subscribe<msg::GameModeChanged>(
      this, [&heard](const msg::GameModeChanged& change) { heard.emplace_back(change.mode, change.realmode); });
  // Hardcore is marked and then dropped with the right button, so gamemode stays 0 and the
  // reopened window has Casual ticked again. The second time the left button accepts Custom.
  game.Play(R"(click obj_int_button_menu
               click dialog_options_button_gamemode
               click dialog_gamemode_hardcore
               click dialog_gamemode_button_right
               expect saved gamemode 0
               click dialog_options_button_gamemode
               expect prop spr_dialog_gamemode_casual_check_light alpha 1
               click dialog_gamemode_custom
               click dialog_gamemode_custom_button_center
               click dialog_gamemode_button_left
               expect prop txt_dialog_options_button_gamemode_mode text str_dialog_custom
               click dialog_options_button_right)");
  using enum GameMode;
  // The dropped Hardcore appears in neither message. For Custom the two fields differ: mode stays
  // Casual and realmode tells Custom.
  EXPECT_THAT(heard, ElementsAre(std::pair(Casual, Casual), std::pair(Casual, Custom)));
  // Read after the options have been closed; by then the accepted mode is on disk.
  EXPECT_EQ(Stored("gamemode"), 3);
}

TEST_F(DialogsTest, TheBackKeyHidesTheCustomModeQuietlyAndAppliesTheMarkedMode) {
  game.options.platform_name = "android";
  OpenMenuWith({"Ann"});
  std::vector<GameMode> heard;
  platform().bus.Subscribe<msg::GameModeChanged>(
      this, [&heard](const msg::GameModeChanged& change) { heard.push_back(change.realmode); });
  // Back closes the custom window alone. The tasks option changed in it stays changed in the
  // state, but no mode change is announced yet.
  game.Play(R"(click btn_play
               click dialog_gamemode_custom
               click dialog_gamemode_custom_tasks
               key back
               settle
               expect not shown wnd_dialog_gamemode_custom
               expect shown wnd_dialog_gamemode
               expect saved gamemode_custom.tasks false)");
  EXPECT_THAT(heard, testing::IsEmpty());
  // A second back closes the mode window and applies Custom, the mode that was marked, without
  // starting a game: the level is still the menu.
  game.Play("key back\n settle\n expect not shown wnd_dialog_gamemode\n expect level menu\n expect saved gamemode 3");
  EXPECT_THAT(heard, ElementsAre(GameMode::Custom));
}

TEST_F(DialogsTest, ThePlayChoiceContinuesAStoryWhereItWasLeft) {
  // The story is left through the options' left button, so the save names level2 and rm_store, and
  // the window takes its picture from there. The extra story is hidden, as this one has not been
  // won.
  game.Play(R"(start level2
               call cmn.GotoRoom('rm_store')
               click obj_int_button_menu
               click dialog_options_button_left
               click btn_play
               expect not shown spr_dialog_playchoice_ext
               expect prop spr_dialog_playchoice_std_miniback res assets/levels/level2/rm_store/miniback
               click spr_dialog_playchoice_std_button_play
               expect level level2
               expect room rm_store)");
}

// The window holds its stories and its way back, also once it shows two stories side by side.
TEST_F(DialogsTest, ThePlayChoiceHoldsItsWayBack) {
  // Both corners go through the object's transform, so scale and the parents' positions are
  // included. The result is a true bounding box as long as nothing is rotated.
  const auto game_area = [](const ObjectRef& object) {
    const Rect area = object->DrawnArea();
    const Transform transform = object->GameTransform();
    const Vec2 from = transform.Apply({area.x, area.y}), to = transform.Apply({area.x + area.w, area.y + area.h});
    return Rect{from.x, from.y, to.x - from.x, to.y - from.y};
  };
  OpenMenuWith({"Ann"});
  for (const bool won : {false, true}) {
    SCOPED_TRACE(won ? "won" : "started");
    // Written before the click on play, because the window decides as it opens whether it shows
    // one story or two.
    state().Progress(ProgressType::Std).common = {.gamestart = !won, .gamewin = won, .chapter = "level1"};
    game.Play("click btn_play\n settle\n expect shown dialog_playchoice_button_center");
    const ObjectRef frame = game.Object("spr_dialog_playchoice_panel");
    // An assertion and not an expectation, as the frame is dereferenced right after.
    ASSERT_TRUE(frame) << "the window has no frame";
    const Rect window = game_area(frame);
    for (const char* part :
         {"spr_dialog_playchoice_std", "spr_dialog_playchoice_ext", "dialog_playchoice_button_center"}) {
      const ObjectRef object = game.Object(part);
      // A hidden story takes no room; before the win that is the extra one.
      if (!object->visible) continue;
      const Rect area = game_area(object);
      EXPECT_TRUE(area.x >= window.x && area.y >= window.y && area.x + area.w <= window.x + window.w &&
                  area.y + area.h <= window.y + window.h)
          << part;
    }
    game.Play("click dialog_playchoice_button_center\n settle");
  }
}

TEST_F(DialogsTest, AWonStoryIsPlayedAgainFromAResetThatKeepsItWon) {
  OpenMenuWith({"Ann"});
  // Both buttons ask before they reset, with different questions. Playing a won story again leaves
  // the extra story as the current one on disk, while a plain reset makes the standard one
  // current.
  for (const auto& [button, row, saved_type] : {std::tuple{"play", "finishstd", "ext"}, {"reset", "reset", "std"}}) {
    state().currentprogress = ProgressType::Ext;
    state().inventory_autohide = true;
    // A finished game that stopped deep in level2, so that anything left of it would show in the
    // new one.
    state().Progress(ProgressType::Std) = {.common = {.gamewin = true, .chapter = "level2", .currentroom = "rm_store"},
                                           .steps = {{"get_key", {.done = true}}}};
    game.Play(Cat("click btn_play\n click spr_dialog_playchoice_std_button_", button));
    game.Play(Cat("expect prop txt_dialog_common text str_dialog_common_", row, "\n click dialog_common_button_left"));
    // Already on disk before a mode is chosen: the reset saves at once, keeps the win and puts
    // auto-hide back to false.
    EXPECT_EQ(Stored("currentprogress"), saved_type);
    EXPECT_EQ(Stored("progress.std.common.gamewin"), true);
    EXPECT_EQ(Stored("inventory_autohide"), false);
    // The new game begins in the first room of level1, not in the saved room of level2.
    game.Play("click dialog_gamemode_button_center\n expect level level1\n expect room rm_lane");
    game.Play("expect not done get_key\n start menu game");
  }
  // With the standard story won, the extra one can be played. It has not been begun, so there is
  // nothing to reset.
  game.Play(R"(click btn_play
               settle
               expect prop spr_dialog_playchoice_ext x 215
               expect not pressable spr_dialog_playchoice_ext_button_reset
               click spr_dialog_playchoice_ext_button_play
               expect level levelext)");
}

TEST_F(DialogsTest, SettingsApplyAtOnceAndOutliveTheApplication) {
  OpenMenuWith({"Ann"});
  // The sample sounds while the music slider is held and stops on release. The press at 732 346
  // has no move in it, so a press on a slider is enough to set it.
  game.Play(R"(click btn_options
               down dialog_options_mus_scroll_slider
               move 600 162
               move 567 162
               expect playing common/ad_temp_mus
               up
               expect not playing common/ad_temp_mus
               down 732 346
               up
               click dialog_options_widescreen
               click dialog_options_cursor
               click dialog_options_perfmode
               click dialog_options_button_center)");
  // A new launch, so the values below were read from what the windows had stored.
  OpenMenu();
  // The pointer let go at x 567 with the slider at 55, a quarter of the 220 at which the voice
  // slider rests in the next case.
  EXPECT_EQ(platform().sound.Volume(SoundChannel::Music), 0.25);
  EXPECT_EQ(platform().display.Gamma(), 1.5);
  EXPECT_TRUE(platform().display.UsesSystemCursor());
  EXPECT_EQ(platform().display.Performance(), PerformanceMode::Reduced);
  // The cursor tick is off while the display uses the system's cursor, so ticking it means the
  // game's own cursor.
  game.Play(R"(click btn_options
               expect prop spr_dialog_options_mus_scroll_slider x 55
               expect prop spr_dialog_options_widescreen_check_light alpha 1
               expect prop spr_dialog_options_cursor_check_light alpha 0)");
}

TEST_F(DialogsTest, LeavingTheWindowEndsADragAndItsSample) {
  OpenMenuWith({"Ann"});
  // The button is never released here. Moving to x 900 leaves the window, which has to stop the
  // sample and end the drag, so the later move to 520 must not pull the slider: the handle and its
  // picture both stay at 220.
  game.Play(R"(click btn_options
               down dialog_options_voc_scroll_slider
               move 700 300
               move 900 300
               expect not playing common/ad_temp_voc
               move 520 300
               expect prop spr_dialog_options_voc_scroll_slider x 220
               expect prop dialog_options_voc_scroll_slider x 220)");
}

TEST_F(DialogsTest, ARefusedScreenChangeIsExplainedExceptInAMenuEnteredFromAGame) {
  // Both ways of switching the screen report failure, so each click on a box ends in a refusal.
  const auto refuse = [](bool) { return false; };
  platform().display.SetModeSwitches(refuse, refuse);
  OpenMenuWith({"Ann"});
  // The refused box stays unticked and a window says why. After "start menu game" the same click
  // must stay silent, and settling first gives a window the time to appear.
  game.Play(R"(click btn_options
               click dialog_options_widescreen
               expect prop txt_dialog_togglescreen text str_dialog_widescreen
               expect prop spr_dialog_options_widescreen_check_light alpha 0
               click dialog_togglescreen_button_center
               click dialog_options_fullscreen
               expect prop txt_dialog_togglescreen text str_dialog_fullscreen
               start menu game
               click btn_options
               click dialog_options_fullscreen
               settle
               expect not shown wnd_dialog_togglescreen)");
}

TEST_F(DialogsTest, EveryWayBackFromTheOptionsResumesTheGame) {
  game.options.platform_name = "android";
  StartStory();
  // The last way ends in another room, so it has to stay last for the check after the loop.
  for (const char* way : {"click dialog_options_button_right", "key back", "click dialog_options_button_credits"}) {
    SCOPED_TRACE(way);
    // The scene's pause and the switched-off hint button are checked apart, since both have to be
    // undone on the way back.
    game.Play("click obj_int_button_menu\n wait 1\n expect prop int_button_hint active off");
    EXPECT_TRUE(platform().scene.IsLevelPaused());
    game.Play(way);
    game.Play("settle\n expect prop int_button_hint active on\n expect not shown wnd_dialog_options");
    EXPECT_FALSE(platform().scene.IsLevelPaused());
  }
  game.Play("expect room rm_credits");
}

// A phone's return from elsewhere gives back what its pause took, not what the options hold.
TEST_F(DialogsTest, TheOptionsHoldTheGameWhileThePhoneIsAway) {
  game.options.platform_name = "android";
  StartStory();
  game.Play("click obj_int_button_menu\n wait 1");
  // The phone's own pause begins and ends while the options are up. If its return released
  // everything, the level would run behind the window.
  platform().bus.Send(msg::ApplicationPaused{});
  platform().bus.Send(msg::ApplicationResumed{});
  game.Play("wait 1\n expect shown wnd_dialog_options");
  EXPECT_TRUE(platform().scene.IsLevelPaused());
  game.Play("click dialog_options_button_right\n settle");
  EXPECT_FALSE(platform().scene.IsLevelPaused());
}

TEST_F(DialogsTest, LeavingForTheMenuSavesTheRechargeAndEndsTheLevelsSounds) {
  StartStory();
  // Started as a loop, so it would go on sounding in the menu if leaving did not stop it.
  game.Play("call common_impl.PlayAudio('env', 'common/audio/aud_lane_env', true)\n click obj_int_button_menu");
  game.Play("expect playing common/audio/aud_lane_env");
  world().hud.ButtonHintReload(0.5);
  // The recharge is on disk as soon as the menu is reached, without the application being closed.
  game.Play("click dialog_options_button_left\n expect level menu\n expect not playing common/audio/aud_lane_env");
  EXPECT_EQ(Stored("progress.std.common.hinttimer"), 0.5);
}

TEST_F(DialogsTest, TheOptionsHoldARunningVideoAndOfferNoCreditsMeanwhile) {
  StartStory();
  world().hud.DialogVideoShow("vid_lane_intro");
  // Started by hand after the window has been shown, so that its time can be followed.
  game.Object("vid_lane_intro").Play();
  // After one second the options stop the video, and three more seconds leave its time at 1. Once
  // they are closed another second brings it close to 2, with the limit of 1.9 leaving room for
  // the frames around the click.
  game.Play(R"(wait 1
               call common.DialogWindowShow('options', 'game')
               wait 3
               expect prop vid_lane_intro time 1
               expect not shown dialog_options_button_credits
               click dialog_options_button_right
               wait 1
               expect prop vid_lane_intro time > 1.9)");
}

}  // namespace
}  // namespace curio
