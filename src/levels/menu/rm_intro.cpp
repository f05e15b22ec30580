/*
 * Leads from start-up to the main menu through a chain of callbacks. Mobile devices first wait for
 * permission to start and for consent; others go straight to the logos. Each logo passes through
 * ShowLogo, HoldLogo and HideLogo, and the last one hands over to the video, whose end opens the
 * menu. PrepareLogo must run before ShowLogo, since it sets both the pictures and counter_, which
 * says which screen is up.
 */
#include "levels/menu/rm_intro.h"

#include <algorithm>
#include <array>

#include "framework/core/chapter_loader.h"
#include "framework/core/dialogs.h"
#include "framework/core/navigation.h"
#include "framework/core/room_switcher.h"
#include "framework/interface/hud.h"
#include "framework/interface/interface.h"
#include "framework/interface/widgets/pause.h"
#include "framework/rules/audio.h"
#include "framework/rules/touch.h"
#include "platform/device.h"
#include "platform/device_bridge.h"
#include "platform/display.h"
#include "platform/format.h"
#include "platform/messages.h"

namespace curio::menu {
namespace {

struct LogoScreen {
  std::string_view name;
  Vec2 back_size;
  Vec2 logo_size;
  // Such a screen also plays a sound, shows the sound animation and has its logo left unscaled.
  bool asks_for_sound = false;
};

// In the order shown; HideLogo starts the video after the last entry.
constexpr std::array<LogoScreen, 2> LOGOS{{
    {"kq", {2, 2}, {624, 241}},
    {"sound", FIELD_SIZE, FIELD_SIZE, true},
}};

constexpr std::string_view FOLDER = "assets/levels/menu/rm_intro/";
constexpr std::string_view VIDEO_SOUND = "common/audio/aud_preintro";
constexpr double TALL_PHONE_WIDTH = 1140;
constexpr double CONSENT_LIFT = 50;
constexpr double PERMISSION_POLL_TIME = 1;
constexpr double LOGO_FADE_TIME = 0.8;
constexpr double LOGO_HOLD_TIME = 1.5;
constexpr double VIDEO_FADE_TIME = 0.6;
constexpr int EVENT_INTRO_OPENED = 2;
constexpr int EVENT_VIDEO_ENDED = 3;

}  // namespace

void Intro::Init() {
  // Out of sight, to have the picture loaded before the video needs it.
  scene.Create(Kind::Sprite, "empty_obj", INTERFACE_HUB).Resource(Cat(FOLDER, "ce")).Y(-50);

  // width_ and display_size_ must both be set before PrepareLogo, which scales the pictures by
  // them.
  if (platform.device.IsTallPhone()) width_ = TALL_PHONE_WIDTH;
  Object("obj_intro_logo").InputRect(Rect::Around({}, {width_, FIELD_SIZE.y}));
  const auto [w, h] = platform.device.IsIos() ? platform.display.AppSize() : platform.display.ScreenSize();
  // The longer side counts as the width however the device is held: 1080 by 1920 becomes 1920 by
  // 1080.
  display_size_ = {static_cast<double>(std::max(w, h)), static_cast<double>(std::min(w, h))};
  if (platform.device.IsAndroid()) platform.display.SetPerformance(PerformanceMode::Reduced);

  world.room.Define(name);
  PrepareLogo(0);
  Send(msg::LevelLoaded{});
  scene.Create(Kind::Timer, "tmr_intro_gamecanstart", name);

  Expose("rm_intro.gdprShow", [this] { gdprShow(); });
  Expose("rm_intro.gdprAcceptNextStep", [this] { gdprAcceptNextStep(); });
}

void Intro::Open() {
  platform.device.IsMobile() ? AwaitStartPermission() : ShowLogo();
  if (world.port.inDevices()) platform.bridge.ReportEvent(EVENT_INTRO_OPENED);
}

// Back to the first logo, so that another opening doesn't start at the last one.
void Intro::Close() { PrepareLogo(0); }

// Calls itself through the timer every second until the start is allowed. Only then is consent
// looked at, and the dialog is skipped if it has been given.
void Intro::AwaitStartPermission() {
  if (!platform.bridge.IsStartAllowed()) {
    Object("tmr_intro_gamecanstart").StartTimer(PERMISSION_POLL_TIME, [this] { AwaitStartPermission(); });
  } else if (platform.bridge.HasConsent()) {
    ShowLogo();
  } else {
    gdprShow();
  }
}

void Intro::gdprShow() {
  constexpr Vec2 PLACE = FIELD_CENTER - Vec2{0, CONSENT_LIFT};
  // The back moves down by the same 50 that PLACE takes off the field's centre.
  Object("spr_dialog_gdpr_back").Y(CONSENT_LIFT).Alpha(1);
  const auto open = [this, PLACE] {
    if (Dialog* consent = world.dialogs.Find("gdpr")) consent->Open("", PLACE);
  };
  world.hud.WindowShow("wnd_dialog_gdpr", open, PLACE, PLACE);
}

void Intro::gdprAcceptNextStep() {
  if (auto* pause = world.interface.Find<Pause>(); pause && platform.device.IsAndroid()) pause->Hide();
  ShowLogo();
}

void Intro::PrepareLogo(size_t index) {
  counter_ = index;
  const LogoScreen& screen = LOGOS.at(index);
  Object("spr_intro_logo_back")
      .Resource(Cat(FOLDER, "back_", screen.name))
      .Size(screen.back_size)
      .Scale(width_ / screen.back_size.x, FIELD_SIZE.y / screen.back_size.y);

  // The view's width-to-height ratio divided by the display's. A view of 1.5 on a display of 2
  // gives 0.75, which narrows the logo to make up for the view being stretched sideways.
  const double aspect_correction = (display_size_.y * width_) / (FIELD_SIZE.y * display_size_.x);
  Object("spr_intro_logo")
      .Resource(Cat(FOLDER, "logo_", screen.name))
      .Size(screen.logo_size)
      .Scale(screen.asks_for_sound ? 1 : aspect_correction, 1);
  Object("txt_intro_logo").Text(Cat("str_intro_logo_", screen.name));
  // The press is bound here, but input stays off until HoldLogo, so a logo can't be dismissed
  // while it fades in.
  Object("obj_intro_logo").Input(false).Alpha(0).Active(true).OnPress([this] { HideLogo(); });
}

void Intro::ShowLogo() {
  Object("obj_intro_logo").Animate(Property::Alpha, {{0, 0}, {LOGO_FADE_TIME, 1}}, [this] { HoldLogo(); });
  if (!LOGOS.at(counter_).asks_for_sound) return;
  world.audio.PlaySfx("common/audio/aud_play_with_sound");
  Object("anm_intro_sound").Visible(true);
}

void Intro::HoldLogo() {
  // Alpha runs from 1 to 1, so this is just a wait of 1.5 seconds. A press cuts it short through
  // the same HideLogo, which turns input off at once.
  Object("obj_intro_logo").Input(true).Animate(Property::Alpha, {{0, 1}, {LOGO_HOLD_TIME, 1}}, [this] { HideLogo(); });
}

void Intro::HideLogo() {
  Object("obj_intro_logo").Input(false).Animate(Property::Alpha, {{0, 1}, {LOGO_FADE_TIME, 0}}, [this] {
    if (counter_ + 1 == LOGOS.size()) return PlayVideo();
    PrepareLogo(counter_ + 1);
    ShowLogo();
  });
}

void Intro::PlayVideo() {
  // The video ends in one of two ways: this callback reports it as skipped, the one given to Play
  // as watched to the end.
  world.hud.DialogVideoShow("obj_intro_video", true, [this] { EndVideo(true); });
  Object("vid_intro_video").Play([this] { EndVideo(false); });
  world.audio.PlaySfx(VIDEO_SOUND);
  // Times the picture to the video: hidden for 23 seconds, full from 24 to 27, gone at 28.
  Object("spr_intro_logo_ce").Animate(Property::Alpha, {{0, 0}, {23, 0}, {24, 1}, {27, 1}, {28, 0}});
}

void Intro::EndVideo(bool skipped) {
  Object("anm_intro_sound").Visible(false);
  // After a skip the picture's track is still running and would bring it up later.
  Object("spr_intro_logo_ce").StopAnimation(Property::Alpha);
  world.hud.DialogVideoHide();
  // The sound is played apart from the video, so a skip has to stop it separately.
  world.audio.StopAudio(AudioType::Sfx, VIDEO_SOUND);
  if (world.port.inDevices()) platform.bridge.ReportEvent(EVENT_VIDEO_ENDED, skipped ? "yes" : "no");
  Object("tmr_intro_videoend").AttachTo(CMN_TIMERS).StartTimer(VIDEO_FADE_TIME, [this] {
    world.navigation.GotoRoom("rm_menu");
  });
  if (platform.device.IsMobile()) Send(msg::LoadingScreenAllowed{});
}

}  // namespace curio::menu
