#include "framework/core/start_checks.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/dialogs.h"
#include "framework/core/main_menu.h"
#include "framework/core/profiles.h"
#include "framework/core/trace.h"
#include "platform/display.h"
#include "platform/format.h"
#include "platform/profile_store.h"
#include "platform/sound.h"

namespace curio {
namespace {

constexpr std::string_view FPS_TIMER = "tmr_common_fps";
constexpr double FPS_CHECK_TIME = 1;

}  // namespace

void StartChecks::MenuCheckStart() {
  Object(FPS_TIMER).AttachTo(CMN_TIMERS);
  is_enabled_show_window = true;
  // Another game would overwrite whatever this one saved, or the other way round. Where the saves cannot be read at
  // all, the game is not to look as if it had none, nor save in their place.
  if (platform.profiles.Use() == FolderUse::Unreadable) {
    world.trace.LogTrace("MenuCheckStart: the saves cannot be read");
    // A folder that opened but of which nothing could be read is no folder that cannot be opened.
    world.dialogs.ShowMessage(platform.profiles.ReadNone() ? "cannotreadany" : "cannotopen");
  } else if (platform.profiles.Use() == FolderUse::Unlocked) {
    world.trace.LogTrace("MenuCheckStart: the saves could not be locked");
    world.dialogs.ShowMessage("cannotlock");
  } else if (platform.profiles.IsShared()) {
    world.trace.LogTrace("MenuCheckStart: another game holds the saves");
    world.dialogs.ShowMessage("folderinuse");
  } else {
    CheckForceFullScreen();
  }
}

void StartChecks::PlayOnWithoutSaving() { CheckForceFullScreen(); }

void StartChecks::CheckForceFullScreen() {
  world.trace.LogTrace("CheckForceFullScreen");
  if (platform.display.IsFullScreenForced()) {
    world.dialogs.DialogWindowShow("togglescreen");
  } else {
    SoundDeviceCheck();
  }
}

void StartChecks::SoundDeviceCheck() {
  const bool missing = !platform.sound.HasDevice();
  world.trace.LogTrace(Cat("SoundDeviceCheck: missing = ", missing));
  is_sounddevicechecked_ = true;
  if (missing && world.main_menu.MenuGetFirstPlay()) {
    is_enabled_show_window = false;
    world.dialogs.ShowMessage("noaudio");
    world.profiles.ProfileInit();
  } else {
    world.profiles.SetCurrentProfile();
  }
}

void StartChecks::StartFpsCheck() {
  Object(FPS_TIMER).StartTimer(FPS_CHECK_TIME, [this] { FpsCheck(); });
}

void StartChecks::FpsCheck() {
  Delete(FPS_TIMER);
  is_checkdone_ = true;
}

}  // namespace curio
