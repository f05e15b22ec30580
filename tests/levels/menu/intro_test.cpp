/*
 * Checks what happens between launch and main menu: logos, sound notice and video on a desktop,
 * and permission and consent before them on a phone. Bare TestGame objects are used where the
 * launch itself is tested, and InMenu where a running game is sent to the expansion room. The
 * bridge's answers stand for what the device would reply and are set before the step that asks for
 * them.
 */
#include <gtest/gtest.h>

#include "levels/menu/in_menu.h"
#include "platform/device_bridge.h"
#include "platform/log.h"
#include "platform/message_bus.h"
#include "platform/platform.h"

namespace curio {
namespace {

// What was reported about the end of the intro video.
std::vector<std::string> VideoReports(TestGame& game) {
  std::vector<std::string> reports;
  for (const Value::List& event : game.platform().bridge.CallsOf("ReportEvent")) {
    // Other events pass through the same call, so the first argument, 3, picks out the video's.
    // The second is "yes" after a skip and "no" when the video ran to its end.
    if (event.at(0) == Value(3)) reports.push_back(event.at(1).ToString());
  }
  return reports;
}

TEST(Intro, RunsByItselfOnADesktop) {
  TestGame game;
  // The waits add up from the moment the logo appears: the sound notice comes between 3 and 3.2 s,
  // the video starts between 6.1 and 6.3 s, and the last logo is still hidden at 29 s and fully
  // shown at 30.5 s.
  game.Play(R"(
    launch
    until prop obj_intro_logo alpha > 0
    expect not pressable obj_intro_logo
    wait 3
    expect not sound common/audio/aud_play_with_sound
    wait 0.2
    expect sound common/audio/aud_play_with_sound
    wait 2.9
    expect prop vid_intro_video playing off
    wait 0.2
    expect prop vid_intro_video playing on
    wait 22.7
    expect prop spr_intro_logo_ce alpha 0
    wait 1.5
    expect prop spr_intro_logo_ce alpha 1
    until room rm_menu)");
  EXPECT_TRUE(game.platform().bridge.CallsOf("ReportEvent").empty());
}

TEST(Intro, AClickCutsOneLogoShort) {
  TestGame game;
  // The notice's sound comes within 0.9 s of the click instead of after more than 3 s. The logo
  // standing at full alpha 2 s later shows that the click did not cut what follows.
  game.Play(R"(
    launch
    click obj_intro_logo
    wait 0.9
    expect sound common/audio/aud_play_with_sound
    wait 2
    expect prop obj_intro_logo alpha 1)");
}

TEST(Intro, APhoneWaitsForPermissionAndConsent) {
  TestGame game({.platform_name = "android"});
  // Without permission, nothing is asked even after 5 s. Once it is given, the consent dialog
  // follows within 3 s, and the logos hold back until it is accepted.
  game.platform().bridge.answers.start_allowed = false;
  game.Play("launch\n wait 5\n expect not shown wnd_dialog_gdpr");
  game.platform().bridge.answers.start_allowed = true;
  game.Play(R"(
    wait 3
    expect prop wnd_dialog_gdpr game-y 334
    expect prop obj_intro_logo alpha 0
    click dialog_gdpr_button_accept
    click obj_int_dialog_video_skip
    expect not playing common/audio/aud_preintro
    until room rm_menu)");
  EXPECT_EQ(VideoReports(game), std::vector<std::string>{"yes"});

  // Consent is remembered, so a second launch reaches the menu without a click. The list then
  // holds only the report of this launch.
  game.Play("launch\n until room rm_menu");
  EXPECT_EQ(VideoReports(game), std::vector<std::string>{"no"});
}

TEST(Intro, DeletingThePersonalDataStartsAllOver) {
  TestGame game({.platform_name = "android"});
  // The back key must not get past the consent dialog, which is why accept is still clicked after
  // it. The intro then runs from its first logo again without a new launch.
  game.Play(R"(
    start menu game
    launch
    click obj_int_dialog_video_skip
    click menu_but_gear
    click menu_but_personaldata
    click dialog_common_button_right
    until pressable dialog_gdpr_button_accept
    key back
    settle
    click dialog_gdpr_button_accept
    until pressable obj_intro_logo
    expect prop spr_intro_logo res assets/levels/menu/rm_intro/logo_kq
    expect not shown anm_intro_sound
    until shown vid_intro_video
    until pressable menu_but_play)");
}

TEST(Intro, FitsTheTallPhone) {
  TestGame game({.platform_name = "ios"});
  // The clickable area has to grow with the screen too: 1140 is twice the scale of 570.
  game.Play("model iPhone X\n launch\n expect prop spr_intro_logo_back scale-x 570");
  EXPECT_EQ(game.Object("obj_intro_logo")->HitArea().w, 1140);
}

TEST(ExpansionRoom, MovesOnUnlessThereIsADownloadOrAnError) {
  // Each state gets a new game, since the room moves on to the intro by itself.
  for (const ExpansionState state : {ExpansionState::Ready, ExpansionState::Unknown}) {
    InMenu game;
    game.platform().bridge.answers.expansion = state;
    game.Play("call cmn.GotoRoom('rm_obb')\n until room rm_intro\n expect prop txt_obb_progress shown \"\"");
  }
  InMenu game;
  game.platform().bridge.answers.expansion = ExpansionState::Error;
  game.Play("call cmn.GotoRoom('rm_obb')");
  EXPECT_EQ(game.Message(), "obberror");
}

TEST(ExpansionRoom, FollowsADownloadOnlyWhileItIsShown) {
  for (const bool developer : {false, true}) {
    // Declared before the game, so it outlives the sink that refers to it.
    int progress_lines = 0;
    InMenu game({.developer = developer});
    game.platform().bridge.answers.expansion = ExpansionState::Download;
    // Progress is counted by its log lines, the one trace that both kinds of build are checked
    // for.
    game.platform().log.SetSink([&](std::string_view line) { progress_lines += Contains(line, "[UpdateProgress]"); });
    const auto send = [&](const auto& message) { game.Act([&] { game.platform().bus.Send(message); }); };
    const auto enter = [&](std::string_view room) { game.Play(Cat("call cmn.GotoRoom('", room, "')\n settle")); };
    const msg::ExpansionProgress halfway{.total = 10, .progress = 5};

    // Three reports are sent and one counts: the first arrives while the menu is open, the second
    // while the room is shown, and the third after the download is complete.
    enter("rm_obb");
    enter("rm_menu");
    send(halfway);
    enter("rm_obb");
    send(halfway);
    send(msg::ExpansionComplete{});
    send(halfway);
    EXPECT_EQ(progress_lines, 1);

    send(msg::ExpansionStateChanged{.name = "OBB_STATE_DOWNLOADING"});
    // The state's name is turned into readable text for a developer alone; other players see an
    // empty line.
    EXPECT_EQ(game.Object("txt_obb_progress_download")->text.shown, developer ? "Downloading" : "");
    game.Play("settle\n expect room rm_obb");
  }
}

}  // namespace
}  // namespace curio
