#include "framework/interface/widgets/pause.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "framework/interface/interface.h"
#include "framework/interface/widgets/dialog_video.h"
#include "framework/rules/touch.h"
#include "platform/device.h"
#include "platform/messages.h"
#include "platform/sound.h"

namespace curio {
namespace {

constexpr std::string_view OVERLAY = "obj_int_pause_pause";
// These lie in the interface, which the level's pause does not reach.
constexpr std::string_view DIALOGS[] = {"int_dialog_character", "int_dialog_story"};

}  // namespace

void PauseSkin::ShowAnim() const { Object(OVERLAY).StopAnimation(Property::Alpha).Enabled(true).Alpha(1); }

void PauseSkin::HideAnim() const {
  const ObjectRef overlay = Object(OVERLAY);
  overlay.Animate(Property::Alpha, Eased(Curve::EaseInOut, {{0, 1}, {0.2, 1}, {0.5, 0}}),
                  [overlay] { overlay.Enabled(false); });
  Object("spr_int_pause_pause_text").Animate(Property::Scale, Eased(Curve::EaseInOut, {{0, 1}, {0.2, 1.2}, {0.4, 1}}));
}

void Pause::Init(double z) {
  LoadImplementation(skin_);
  Attach(z);
  Subscribe<msg::PauseShow>([this] { Show(); });
  Subscribe<msg::PauseHide>([this] { Hide(); });
  if (!world.port.inDevices()) return;
  Subscribe<msg::ApplicationPaused>([this] { Show(); });
  Subscribe<msg::ApplicationResumed>([this] { Hide(); });
  Object(OVERLAY).OnPress([this] { Hide(); });
}

void Pause::Show() {
  if (platform.device.editor_mode) return;
  skin_.ShowAnim();
  if (platform.device.IsMobile()) Suspend();
}

void Pause::Hide() {
  if (platform.device.editor_mode) return;
  skin_.HideAnim();
  if (platform.device.IsMobile()) Resume();
}

void Pause::Suspend() {
  Object(OVERLAY).Input(false);  // only the application's return takes it away
  // What others hold stays held after the application's return: the options the level, and a film with its sounds; a
  // bonus room's visit the sounds of a conversation.
  if (!std::exchange(suspended_, true)) {
    level_held_ = scene.IsLevelPaused();
    if (auto* video = world.interface.Find<DialogVideo>()) video->PauseHosted();
  }
  scene.PauseLevel(true);
  std::ranges::copy(platform.sound.Hold(), std::back_inserter(held_sounds_));
  for (const std::string_view name : DIALOGS) {
    const ObjectRef dialog = Object(name);
    if (!dialog || !dialog->active) continue;
    dialog.Active(false);
    suspended_dialogs_.insert(name);
  }
}

void Pause::Resume() {
  if (!std::exchange(level_held_, false)) scene.PauseLevel(false);
  platform.sound.Release(std::exchange(held_sounds_, {}));
  auto* video = world.interface.Find<DialogVideo>();
  if (std::exchange(suspended_, false) && video) video->ResumeHosted();
  for (const std::string_view name : std::exchange(suspended_dialogs_, {})) Object(name).Active(true);
}

}  // namespace curio
