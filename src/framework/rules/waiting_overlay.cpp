/*
 * Raises a cover over the whole screen and afterwards puts back what it changed. WaitingShow
 * overrides two hubs and may pause the level; WaitingHide starts the fade-out, and Hidden restores
 * the rest when it ends. Calls are not counted: waiting_already_hide_ lets one showing and one
 * hiding through in turn, so a single WaitingHide ends several showings.
 */
#include "framework/rules/waiting_overlay.h"

#include <cmath>

#include "framework/core/screen.h"
#include "framework/interface/interface.h"
#include "framework/interface/widgets/window_stack.h"
#include "framework/rules/back_key.h"

namespace curio {
namespace {

constexpr std::string_view OVERLAY = "obj_common_waiting";
// The overlay lies in the window stack's hub, which must show; a film must not play through it.
constexpr std::string_view WINDOWS_HUB = "int_window_hub";
constexpr std::string_view VIDEO_HUB = "int_dialog_video";
constexpr double BACKDROP_SIZE = 64;
constexpr double FADE_TIME = 0.3;

}  // namespace

void WaitingOverlay::Init() {
  scene.Load("assets/levels/common/waiting_overlay");
  Expose("cmn.WaitingShow", [this](std::optional<double> position, std::optional<bool> without_pause) {
    WaitingShow(position, without_pause.value_or(false));
  });
  Expose("cmn.WaitingHide", [this] { WaitingHide(); });
}

void WaitingOverlay::WaitingShow(std::optional<double> position, bool without_pause) {
  world.back_key.EnableAndroidBackButton(false);
  const Vec2 screen = world.screen.GetScreenSize();
  // Rounded up so that the backdrop leaves no gap: a width of 1000 is 15.625 tiles of 64 and gets
  // a scale of 16.
  Object("spr_common_waiting_bg").Scale(std::ceil(screen.x / BACKDROP_SIZE), std::ceil(screen.y / BACKDROP_SIZE));
  Object("txt_common_waiting").Scale(world.screen.GetInterfaceScale());
  // While the overlay is up, another call only refreshes the scales; its position and pause
  // setting are ignored.
  if (!std::exchange(waiting_already_hide_, false)) return;

  Override(WINDOWS_HUB, true);
  Override(VIDEO_HUB, false);
  Object(OVERLAY)
      .Pos(screen / 2)
      .InputRect(Rect::Around({}, screen))
      .Input(true)
      .Z(position.value_or(AboveTheWindows()))
      .AttachTo(WINDOWS_HUB)
      .AnimateTo(Property::Alpha, 1, FADE_TIME, Curve::EaseInOut);
  if (without_pause) return;
  Object(LEVEL_ROOT).Active(false);
  scene.PauseLevel(true);
}

void WaitingOverlay::WaitingHide() {
  if (std::exchange(waiting_already_hide_, true)) return;
  world.back_key.EnableAndroidBackButton(true);
  // The level root is active again at once, but a paused level goes on only when the fade has
  // ended.
  Object(LEVEL_ROOT).Active(true);
  Object(OVERLAY).AnimateTo(Property::Alpha, 0, FADE_TIME, Curve::EaseInOut, [this] { Hidden(); });
}

void WaitingOverlay::Hidden() {
  Object(OVERLAY).Input(false).Detach();
  scene.PauseLevel(false);
  // The map is emptied as it is read, so the next showing remembers the hubs afresh.
  for (const auto& [hub, flags] : std::exchange(waiting_screen_, {})) {
    Object(hub).Active(flags.active).Visible(flags.visible).Input(flags.input);
  }
}

// A showing that interrupts the fade-out keeps the flags remembered by the one before.
void WaitingOverlay::Override(std::string_view hub, bool enabled) {
  const ObjectRef object = Object(hub);
  if (!object) return;
  // The flags must be read before Enabled changes them. The map's keys are views, so `hub` has to
  // outlive the showing, as the constants above do.
  waiting_screen_.try_emplace(hub, Flags{object->active, object->visible, object->input});
  object.Enabled(enabled);
}

double WaitingOverlay::AboveTheWindows() const {
  const auto* windows = world.interface.Find<WindowStack>();
  // Two open windows give a depth of 3; without a window stack it is 1.
  return (windows ? windows->Count() : 0) + 1;
}

}  // namespace curio
