/*
 * Runs the main menu from button press to room change. Init hides the button groups, binds the
 * presses and publishes some of the same operations by name. PreOpen then starts the looping
 * audio, shows the groups and sets the gear turning, Open starts the creature and may show an
 * unlock message, and PreClose stops gear and creature. Presses that leave the menu or switch the
 * sub-menu mostly pass through PressThen, which delays the action until the tap block is over. The
 * gear keeps itself going through callbacks, with gear_waits_ as the state between them.
 */
#include "levels/menu/rm_menu.h"

#include <array>

#include "framework/core/dialogs.h"
#include "framework/core/dialogs/options_dialog.h"
#include "framework/core/main_menu.h"
#include "framework/core/navigation.h"
#include "framework/core/profiles.h"
#include "framework/interface/hud.h"
#include "framework/rules/audio.h"
#include "framework/rules/control_feedback.h"
#include "framework/rules/effects.h"
#include "framework/rules/rules.h"
#include "platform/configuration.h"
#include "platform/device.h"
#include "platform/device_bridge.h"
#include "platform/display.h"
#include "platform/format.h"
#include "platform/random.h"
#include "platform/shell.h"
#include "platform/strings.h"

namespace curio::menu {
namespace {

constexpr std::array<std::string_view, 2> BUTTON_GROUPS{"menu_objects_right", "menu_objects_left"};
constexpr std::array<std::string_view, 3> STORES{"appstore", "google_play", "amazon"};
constexpr double FIRST_FADE_TIME = 0.6;
constexpr double PRESSED_SCALE = 1.1;
constexpr double GEAR_STEP = 0.785;  // radians
constexpr double GEAR_TURN_TIME = 1;
constexpr double GEAR_REST_TIME = 0.5;
constexpr double PERFORMANCE_WARNING_DELAY = 0.5;
constexpr double SNEAK_PEEK_POLL_TIME = 0.5;

}  // namespace

void MainMenuRoom::Init() {
  scenery_.Init();
  // Hidden here and shown again by ShowButtonGroups, so the first opening can fade the groups in
  // from nothing.
  for (const std::string_view group : BUTTON_GROUPS) Object(group).Alpha(0);
  if (Effects::IsFirstPlay()) Object("menu_but_strguide").Visible(false).Input(false);
  SubscribePerformance(Applies::WhenShown, {"obj_menu_anim", "menu_objects_logo"});
  BindButtons();
  ExposeOperations();
  ShowSubMenu(false);
  ComposeTexts();
}

void MainMenuRoom::BindButtons() {
  const auto bind = [this](std::string_view button, Callback action) { Object(button).OnPress(std::move(action)); };
  // Adds the click sound ahead of the action. Play and the two sub-menu buttons use plain bind
  // because ButtonDown and SwitchSubMenu already play the click, which would otherwise sound
  // twice.
  const auto bind_clicking = [this, bind](std::string_view button, Callback action) {
    bind(button, [this, action = std::move(action)] {
      PlayClick();
      action();
    });
  };
  bind("menu_but_play", [this] { ButtonDown("Play"); });
  bind("menu_but_credits", [this] { world.main_menu.MenuCredits(); });
  bind("menu_but_gear", [this] { openGearSubMenu(); });
  bind("spr_menu_but_back_button", [this] { closeGearSubMenu(); });
  bind("menu_but_support", [this] { world.dialogs.Get<OptionsDialog>().SupportDown(); });
  bind("menu_but_terms", [this] { world.dialogs.Get<OptionsDialog>().TermsDown(); });
  bind("menu_but_privacy", [this] { world.dialogs.Get<OptionsDialog>().PolicyDown(); });
  bind_clicking("menu_but_options", [this] { world.main_menu.MenuOptions(); });
  bind_clicking("menu_but_profile", [this] { world.main_menu.MenuProfile(); });
  bind_clicking("menu_but_sequel", [this] { world.main_menu.MenuSneakPeak(); });
  bind_clicking("menu_but_extra", [this] { PressThen("menu_but_extra", [this] { world.main_menu.MenuExtra(); }); });
  bind_clicking("menu_but_moregames", [this] { AfterTapBlock([this] { OpenMoreGames(); }); });
  bind_clicking("menu_but_promodwy", [this] { OpenPromotion(); });
  bind_clicking("menu_but_personaldata", [this] { world.dialogs.ShowMessage("personaldata"); });
}

// For the scene file to bind, as far as its design has a use for them.
void MainMenuRoom::ExposeOperations() {
  Expose("rm_menu.ButtonDown", [this](const std::string& button) { ButtonDown(button); });
  Expose("rm_menu.QuitDown", [this] { ButtonDown("Quit"); });
  Expose("rm_menu.ForumDown", [this] {
    PlayClick();
    platform.bridge.OpenForum();
  });
  // Registers one handler under two names. `over` is captured by value, so Enter keeps true and
  // Leave keeps false after the loop has ended.
  for (const bool over : {true, false}) {
    Expose(over ? "rm_menu.ButtonMouseEnter" : "rm_menu.ButtonMouseLeave",
           [this, over](const std::string& button, const std::optional<std::string>& kind) {
             HoverButton(button, kind, over);
           });
  }
  Expose("rm_menu.PollSneakPeek", [this] { PollSneakPeek(); });
  Expose("rm_menu.GDPRDeleteData", [this] { GDPRDeleteData(); });
}

// The game's title is spliced between translated pieces, so a translation must leave room for it
// at the joins, including the spaces.
void MainMenuRoom::ComposeTexts() {
  const auto text = [this](std::string_view id) { return platform.strings.Format(id); };
  const std::string title = text("window_title_ce");
  Object("txt_menu_sub_menu_version_txt")
      .RawText(text("txt_sub_menu_version") + platform.configuration.ProjectVersion());
  Object("txt_menu_sub_menu_info_txt").RawText(text("txt_sub_menu_info_1") + title + text("txt_sub_menu_info_2"));
  Object("txt_menu_but_sequel").RawText(text("str_btn_sneakpeak_like") + title + "?");
}

void MainMenuRoom::PreOpen() {
  world.audio.PlayAudio(AudioType::Env, "common/audio/aud_menu_env", {.loop = true});
  world.audio.PlayAudio(AudioType::Mus, "common/audio/aud_maintheme_mus", {.loop = true});
  ShowButtonGroups();
  RaisePerformance();
  ShowSubMenu(false);
  // PreClose can interrupt the gear during a turn or a rest and leaves the flag as it was.
  // Clearing it makes the next call start with a turn.
  gear_waits_ = false;
  gearOverAngle();

  if (platform.device.platform == PlatformKind::Pc) Object("menu_but_sequel").Enabled(true).Alpha(1);
  if (platform.device.IsAndroid()) platform.display.SetPerformance(PerformanceMode::Reduced);
  if (platform.device.IsIos()) {
    Object("tmr_menu_performance").StartTimer(PERFORMANCE_WARNING_DELAY, [this] {
      platform.bridge.ShowPerformanceWarning();
    });
  }
}

void MainMenuRoom::ShowButtonGroups() {
  Object("menu_ce_buttons_left").Enabled(true);
  Object("menu_ce_buttons_right").Enabled(true);
  Object("spr_menu_logo_ce").Visible(true);
  // The order of the operands matters: has_opened_ is set only when MenuGetFirstPlay answers true.
  // The fade therefore runs at the first opening for which it does, and later openings of this
  // room object show the groups at once.
  const bool fades_in = world.main_menu.MenuGetFirstPlay() && !std::exchange(has_opened_, true);
  for (const std::string_view group : BUTTON_GROUPS) {
    if (fades_in) {
      Object(group).Animate(Property::Alpha, {{0, 0}, {FIRST_FADE_TIME, 1}});
    } else {
      Object(group).Alpha(1).Input(true);
    }
  }
}

void MainMenuRoom::Open() {
  scenery_.StartCreature();
  AnnounceUnlock();
}

// The gear is either turning or resting, and the callback of either would carry the cycle on, so
// both the animation and the timer are stopped.
void MainMenuRoom::PreClose() {
  Object("spr_menu_but_gear").StopAnimation(Property::Angle);
  Object("tmr_gear").Stop();
  scenery_.StopCreature();
}

// Shows at most one notice per opening. A notice needs a game that is won and not currently
// started, and whose flag is still unset. If both games qualify, this opening shows "bonusunlock"
// and returns, and the next one shows "secretunlock".
void MainMenuRoom::AnnounceUnlock() {
  const auto announce = [this](ProgressType won, bool& told, std::string_view row) {
    const CommonRecord& record = world.profile_state.Progress(won).common;
    if (told || !record.gamewin || record.gamestart) return false;
    world.dialogs.ShowMessage(row);
    // `told` refers to the flag in the profile itself, so it has to be set before the save for the
    // notice to stay away in later sessions.
    told = true;
    world.profiles.Save();
    return true;
  };
  if (announce(ProgressType::Std, world.profile_state.bonusunlock, "bonusunlock")) return;
  announce(ProgressType::Ext, world.profile_state.secretunlock, "secretunlock");
}

// Names without a branch of their own become script calls: "Quit" invokes "common.MenuQuit". A new
// button name therefore needs either a branch here or a script of that name.
void MainMenuRoom::ButtonDown(std::string_view button) {
  PlayClick();
  if (button == "Play") {
    PressThen("menu_but_play", [this] { world.main_menu.MenuPlay(); });
  } else if (button == "Strguide") {
    world.rules.ButtonGuide_Click();
    world.hud.StrategyGuideShow();
  } else if (button == "MoreGames") {
    world.navigation.GotoRoom("rm_moregames");
  } else {
    platform.scripts.Invoke(Cat("common.Menu", button));
  }
}

// Keeps the button enlarged to 1.1 while taps are blocked, then restores its size before running
// the action, so that a button whose action leaves the room is back to normal when the menu
// returns.
void MainMenuRoom::PressThen(std::string_view button, Callback action) {
  AfterTapBlock([pressed = Object(button).Scale(PRESSED_SCALE), action = std::move(action)] {
    pressed.Scale(1);
    action();
  });
}

void MainMenuRoom::SwitchSubMenu(std::string_view button, bool open) {
  PlayClick();
  PressThen(button, [this, open] { ShowSubMenu(open); });
}

// The flag that IsSubMenuActive reports and the visible hub change together here; setting one
// without the other would let them disagree.
void MainMenuRoom::ShowSubMenu(bool open) {
  sub_menu_active_ = open;
  Object("menu_port_hub_sub_menu").Enabled(open).Alpha(open ? 1 : 0);
}

// Each call does one half of the cycle and flips the flag. With false it turns the gear for 1
// second and calls itself again; the flag is now true, so it rests for 0.5 seconds, clears the
// flag and calls itself once more. One step of 0.785 radians is about an eighth of a turn, so a
// full turn takes eight rounds, or 12 seconds.
void MainMenuRoom::gearOverAngle() {
  if (std::exchange(gear_waits_, true)) {
    Object("tmr_gear").StartTimer(GEAR_REST_TIME, [this] {
      gear_waits_ = false;
      gearOverAngle();
    });
  } else {
    const ObjectRef gear = Object("spr_menu_but_gear");
    gear.AnimateTo(Property::Angle, gear->angle + GEAR_STEP, GEAR_TURN_TIME, [this] { gearOverAngle(); });
  }
}

void MainMenuRoom::OpenMoreGames() {
  if (platform.device.platform == PlatformKind::Pc) {
    // The key ends in a store picked at random, for example
    // "moregames_url.premium.default.amazon", so the configuration needs an entry for each name in
    // STORES.
    const std::string key = Cat("moregames_url.premium.default.", platform.random.Pick(STORES));
    platform.shell.OpenWebPage(platform.configuration.Text(key));
  }
  platform.bridge.MoreGamesPressed();
}

void MainMenuRoom::OpenPromotion() {
  const std::string link = platform.configuration.Text("dwy_crosspromo.playmenu");
  // The configuration can switch the promotion off in two ways, with no text or with the word
  // "empty"; the button then does nothing beyond its click.
  if (!link.empty() && link != "empty") platform.shell.OpenWebPage(link);
}

// `kind` is the prefix of the button's glow: a sprite fades, anything else plays the button's track.
void MainMenuRoom::HoverButton(const std::string& button, const std::optional<std::string>& kind, bool over) {
  if (over) world.audio.PlaySfx("common/audio/aud_guidance");
  world.cursors.SetDirectly(over ? CURSOR_HAND : CURSOR_DEFAULT);
  if (!kind) return;
  // With kind "spr" and button "play" the glow is "spr_menu_but_play_focus". Without a kind the
  // hover ends above, with just the sound and the cursor changed.
  const ObjectRef glow = Object(Cat(*kind, "_menu_but_", button, "_focus"));
  if (kind == "spr") {
    over ? FadeFocusIn(glow) : FadeFocusOut(glow);
  } else if (over) {
    // Leaving the button does not cut the track short; it plays to its end and then returns to
    // frame 0.
    glow.Play(button, [glow] { glow.Frame(0); });
  }
}

// Offers the sneak peek only while there is a connection, and no more once the game has been rated.
void MainMenuRoom::PollSneakPeek() {
  const bool rated = platform.bridge.IsRated();
  const bool offered = !rated && platform.bridge.IsConnected();
  Object("menu_but_sequel").Enabled(offered).Alpha(offered ? 1 : 0);
  // Each pass schedules the next, so a lost or regained connection shows within about half a
  // second. Once the game is rated, this pass hides the button and the polling ends.
  if (!rated) Object("tmr_menu_sneakpeak").StartTimer(SNEAK_PEEK_POLL_TIME, [this] { PollSneakPeek(); });
}

}  // namespace curio::menu
