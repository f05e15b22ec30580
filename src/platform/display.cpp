/*
 * Passes changes of screen mode to the window's switches, keeps what they accept in the shared
 * settings, and reports the player's changes on the bus.
 */
#include "platform/display.h"

#include <algorithm>

#include "platform/message_bus.h"
#include "platform/messages.h"

namespace curio {
namespace {

// An empty switch counts as success. A refusal leaves mode untouched, so the settings keep the
// mode still in use.
bool TrySwitch(bool& mode, bool on, const Display::ModeSwitch& mode_switch) {
  if (mode_switch && !mode_switch(on)) return false;
  mode = on;
  return true;
}

}  // namespace

void Display::SetFullScreen(bool on) {
  if (on == IsFullScreen()) return;
  // The field carries whether the switch succeeded, not the new mode.
  bus_.Send(msg::ScreenModeToggled{.fullscreen = TrySwitch(settings_.full_screen, on, switch_full_screen_)});
}

void Display::SetWideScreen(bool on) {
  if (on == IsWideScreen()) return;
  const bool switched = TrySwitch(settings_.wide_screen, on, switch_wide_screen_);
  bus_.Send(msg::ScreenModeToggled{.widescreen = switched});
  if (switched) bus_.Send(msg::LayoutChanged{});
}

void Display::SetGamma(double gamma) { settings_.gamma = std::clamp(gamma, Settings::MIN_GAMMA, Settings::MAX_GAMMA); }

int Display::LoadCursor(std::string path, SystemCursor system) {
  const auto number = std::ranges::find(cursors_, path, &CursorImage::path) - cursors_.begin();
  // When nothing is found, number equals the old size, which is the new image's index. A known
  // path keeps its first system cursor.
  if (number == std::ssize(cursors_)) cursors_.push_back({std::move(path), system});
  return static_cast<int>(number);
}

CursorImage Display::CurrentCursorImage() const {
  // cursor_ starts at -1 and SetCursor checks nothing, so both bounds matter.
  return cursor_ >= 0 && cursor_ < std::ssize(cursors_) ? cursors_[cursor_] : CursorImage{};
}

void Display::SetModeSwitches(ModeSwitch full_screen, ModeSwitch wide_screen) {
  switch_full_screen_ = std::move(full_screen);
  switch_wide_screen_ = std::move(wide_screen);
}

void Display::ForceFullScreen() {
  // Unlike SetFullScreen, this sends no message.
  if (!IsFullScreen()) full_screen_forced_ = TrySwitch(settings_.full_screen, true, switch_full_screen_);
}

void Display::ReportFrame(double frame_rate, int draw_calls) {
  frame_rate_ = frame_rate;
  draw_calls_ = draw_calls;
}

}  // namespace curio
