/*
 * Plays through the port's dialogs as a user would: scripts click, type, drag and wait in a
 * running game, and the tests then look at the objects on screen and at what reached the outside.
 * The bridge records the calls made to it and gives the answers a test has set beforehand, while
 * the shell records the pages opened. Options such as the platform's name are set before Start;
 * the device, the strings and the bridge's answers are changed while the game runs.
 */
#include "framework/core/dialogs.h"
#include "framework/core/dialogs/promotion.h"
#include "platform/log.h"
#include "platform/messages.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "platform/strings.h"
#include "port/phone.h"

namespace curio::port {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

TEST_F(Phone, TheBackKeyLeavesTheConsentWindowOpenAndAcceptingIsReported) {
  Start();
  bridge().SetConsent(false);
  game.Play(R"(launch
               until pressable dialog_gdpr_button_accept
               key back
               wait 1
               expect pressable dialog_gdpr_button_accept
               expect prop txt_dialog_gdpr text str_dialog_gdpr)");
  // Drops the calls made so far, so both events expected below, the showing included, must be
  // reported after the click.
  bridge().ClearCalls();
  game.Play("click dialog_gdpr_button_accept");
  EXPECT_TRUE(bridge().HasConsent());
  EXPECT_THAT(bridge().CallsOf("ReportEvent"),
              ElementsAre(Value::List{33, "loader_gdpr_show", 1}, Value::List{33, "loader_gdpr_ok", 2}));
}

TEST_F(Phone, EveryKindOfMessageHasItsTextsAndCanBeLeft) {
  Start();
  for (const char* kind :
       {"serverversion", "anotheruser", "login_choice", "contentsaveerror", "netexit", "serverexit", "connectrestored",
        "mail_notfound", "mail_used", "mail_wrong", "mail_changed", "name_used", "loaddata", "account_info"}) {
    Show(kind);
    // Messages differ in their buttons: one with a left button is left by it, any other by the
    // center one.
    const bool has_left = game.Object("but_dialog_system_button_left")->visible;
    game.Play(Cat("expect prop txt_dialog_system_title text str_dialog_system_", kind, "_title\n",
                  "click but_dialog_system_button_", has_left ? "left" : "center", "\n",
                  "wait 0.5\n expect not shown wnd_dialog_system"));
  }
  // Of all the messages left in the loop, just one makes this call, and makes it once.
  EXPECT_EQ(bridge().CallsOf("AnotherUserRetry").size(), 1);
}

TEST_F(Phone, UpdatingOpensTheStoreOnAPhoneAndQuitsOnADesktop) {
  Start();
  Show("serverversion");
  game.Play("click but_dialog_system_button_right\n expect not quit");
  EXPECT_THAT(game.platform().shell.OpenedPages(), ElementsAre(HasSubstr("store")));
  // Changed in the running game, so the platform has to be looked up anew rather than remembered
  // from the start.
  game.platform().device.platform = PlatformKind::Pc;
  Show("serverversion");
  game.Play("click but_dialog_system_button_right\n expect quit");
}

TEST_F(Phone, AReconnectionEndsWithItsFirstOutcome) {
  Start();
  bridge().answers.connected = true;
  Show("netexit");
  game.Play(R"(click but_dialog_system_button_right
               wait 1
               expect prop txt_dialog_system text str_dialog_system_connectrestored
               click but_dialog_system_button_center)");
  // The same news arrives again after the reconnection has already ended. The long wait gives a
  // second message time to appear, and none may.
  Send(msg::ConnectionRestored{});
  game.Play("wait 6\n expect not shown wnd_dialog_system\n expect pressable spr_attic_key");
}

TEST_F(Phone, SigningInComesBackUntilItSucceedsAndLogsNothingPersonal) {
  Start();
  std::string log;
  // The sink writes to a local string, so the former one is put back before the test ends.
  const Log::Sink former = game.platform().log.SetSink([&](std::string_view line) { log += line; });
  Show("signin");
  // Six letters are typed but fourteen dots are shown: the eight asterisks that the field returns
  // to after the failure count as well.
  game.Play(R"(click ted_dialog_signin_password
               type hunter
               expect prop ted_dialog_signin_password shown ••••••••••••••
               click but_dialog_signin_button_signin
               until prop txt_dialog_system text str_dialog_system_try_sign_error
               click but_dialog_system_button_center
               expect prop ted_dialog_signin_password text ********)");
  // Neither a canceled nor an unknown outcome may close the window for good: each next click needs
  // its buttons to be there again.
  bridge().answers.sign_in.result = msg::SignInOutcome::Canceled;
  game.Play("click but_dialog_signin_button_fb\n wait 1");
  bridge().answers.sign_in.result = msg::SignInOutcome::Unknown;
  game.Play("click but_dialog_signin_button_apple\n wait 1");
  // The name, the id and the address all contain "hunter", as does the typed password, so one
  // search of the log below covers them all.
  bridge().answers.sign_in = {msg::SignInOutcome::Complete, "", "hunter", "hunter-7", "hunter@example.com"};
  game.Play("click but_dialog_signin_button_google\n wait 1\n expect pressable spr_attic_key");
  game.platform().log.SetSink(former);

  EXPECT_THAT(bridge().CallsOf("SignIn"),
              ElementsAre(Value::List{""}, Value::List{"fb"}, Value::List{"apple"}, Value::List{"google"}));
  // Shows that the sink did receive the outcome; without this, an empty log would pass the next
  // check.
  EXPECT_THAT(log, HasSubstr("complete"));
  EXPECT_THAT(log, Not(HasSubstr("hunter")));
}

// The port's own buttons and the message buttons, which go through the registry, each click once.
TEST_F(Phone, EveryButtonClicksOnce) {
  Start();
  const auto clicks_of = [this](std::string_view press) {
    game.Play(Cat("click ", press, "\n wait 0.5"));
    // Each press is expected to count 1, not one more than the last, so this relies on Played not
    // carrying earlier presses over.
    return std::ranges::count(game.platform().sound.Played(), "assets/levels/common/audio/aud_click_menu");
  };
  Show("myaccount");
  EXPECT_EQ(clicks_of("but_dialog_system_button_center"), 1);
  EXPECT_EQ(clicks_of("but_dialog_myaccount_button_female"), 1);
  EXPECT_EQ(clicks_of("txt_dialog_myaccount_information"), 1);
  EXPECT_EQ(clicks_of("but_dialog_myaccount_button_close"), 1);
  Show("signin");
  EXPECT_EQ(clicks_of("txt_dialog_signin_forgot"), 1);
  // Canceling leads back to the sign-in window, whose close button is pressed next.
  EXPECT_EQ(clicks_of("but_dialog_forgot_button_cancel"), 1);
  EXPECT_EQ(clicks_of("but_dialog_signin_button_close"), 1);
  Show("privacy");
  EXPECT_EQ(clicks_of("but_dialog_privacy_button_close"), 1);
}

TEST_F(Phone, OldIosHasNoAppleButton) {
  game.options.platform_name = "ios";
  Start();
  // A version that cannot be read counts as new enough, so the button is hidden only where the
  // system is known to be too old.
  for (const auto& [version, offered] : {std::pair("iOS 13.0", true), {"unheard of", true}, {"iOS 12.4", false}}) {
    game.platform().device.os_version = version;
    Show("signin");
    EXPECT_EQ(game.Object("but_dialog_signin_button_apple")->visible, offered) << version;
  }
}

TEST_F(Phone, TheViewerScrollsByTextAndByThumb) {
  Start();
  Show("privacy");
  const ObjectRef content = game.Object("obj_dialog_privacy"), thumb = game.Object("spr_dialog_privacy_scroll_button");
  const ObjectRef last = content.Children().back();
  // The content's position when scrolled to the bottom, where its last child ends 100 above 530.
  // If that child lay at 1000 and were 200 high, this would be 530 - 1300 = -770.
  const double end = 530 - (last->pos.y + last->size.y + 100);
  // The thumb and its track lie in one group.
  const auto thumb_lies_on_its_track = [&] {
    const Rect track = game.Object("grd_dialog_privacy_scroll")->DrawnArea(), drawn = thumb->DrawnArea();
    // The drawn area is relative to the thumb's own position, which is therefore added before
    // comparing with the track.
    const double top = thumb->pos.y + drawn.y;
    return top >= track.y && top + drawn.h <= track.y + track.h;
  };
  EXPECT_TRUE(thumb_lies_on_its_track());

  game.Play("down 500 500\n move 500 400\n up");
  EXPECT_EQ(content->pos.y, -100);
  // 400 down from -100 would give 300, but the content stops at its top.
  game.Play("down 500 200\n move 500 600\n up");
  EXPECT_EQ(content->pos.y, 0);
  game.Play("down 968 176\n move 968 441");
  // Content and thumb move in proportion: half the thumb's way is half the text's. With the
  // pointer at 760 both rest at their ends.
  EXPECT_DOUBLE_EQ(content->pos.y, end / 2);
  game.Play("move 968 760\n up");
  EXPECT_DOUBLE_EQ(content->pos.y, end);
  EXPECT_EQ(thumb->pos.y, 520);
  EXPECT_TRUE(thumb_lies_on_its_track());

  // The blank line parts the text into two children. They are too short to scroll, so the drag
  // moves nothing, and the thumb is back at its top although the last text was left at its bottom.
  game.platform().strings.Set("str_legal_terms", "One\n\nTwo");
  game.Play("key back\n wait 1\n call common.dialog.options.TermsDown()\n wait 1\n down 500 500\n move 500 200\n up");
  EXPECT_THAT(content.ChildNames(), ElementsAre("txt_dialog_privacy_1", "txt_dialog_privacy_2"));
  EXPECT_EQ(content->pos.y, 0);
  EXPECT_EQ(thumb->pos.y, 22);
  // The viewer was opened twice and left once in between. The order of the calls is not checked,
  // only that two with false and one with true are among them.
  EXPECT_THAT(bridge().CallsOf("SetDragGesture"),
              testing::IsSupersetOf({Value::List{false}, Value::List{true}, Value::List{false}}));
}

TEST_F(Phone, ADesktopOpensTheTermsInTheBrowserUntilThePortHasShownSomething) {
  game.options.platform_name = "pc";
  Start();
  game.Play("call common.dialog.options.TermsDown()");
  // Showing anything through the port is enough: the same call then opens the viewer, and the
  // browser's list stays at one page.
  Show("nothing");
  game.Play("call common.dialog.options.TermsDown()\n until pressable obj_dialog_privacy_drag");
  EXPECT_THAT(game.platform().shell.OpenedPages(), ElementsAre(HasSubstr("terms")));
}

TEST_F(Phone, ThePromotionOpensItsLinkOnlyWhenAskedTo) {
  game.options.platform_name = "pc";
  Start();
  // The promotion is one lasting object, so the link type set further down holds for both showings
  // that follow it.
  Promotion& promotion = game.world().dialogs.Get<Promotion>();
  int closings = 0;
  promotion.func_after = [&] { ++closings; };
  Show("promodwy");
  game.Play("expect not shown spr_dialog_promodwy_frame_endgame\n click but_dialog_promodwy_button_open");

  promotion.linktype = "endgame";
  Show("promodwy");
  game.Play("click but_dialog_promodwy_button_close");
  // Neither the open button without a link type nor the close button with one opens a page.
  EXPECT_THAT(game.platform().shell.OpenedPages(), IsEmpty());

  Show("promodwy");
  game.Play("click spr_dialog_promodwy_frame_endgame\n wait 1\n expect not shown wnd_dialog_promodwy");
  EXPECT_THAT(game.platform().shell.OpenedPages(), ElementsAre("https://example.com/games/next"));
  // func_after runs once over the three showings, not once for each.
  EXPECT_EQ(closings, 1);
}

}  // namespace
}  // namespace curio::port
