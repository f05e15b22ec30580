/*
 * Fits input to touch screens by blocking taps for a while, moving hover reactions onto presses
 * and switching pinch zoom, and reports searches and mini-games to the platform. Timed blocks and
 * delayed calls share StartDisposableTimer, which makes a timer for each call, while tooltips
 * share one fixed timer. The reports depend on the location shown at that moment, and
 * logevent_array_ keeps each of them from going out twice.
 */
#include "framework/rules/touch.h"

#include <algorithm>

#include "framework/core/navigation.h"
#include "framework/core/object_names.h"
#include "framework/core/room_switcher.h"
#include "framework/core/trace.h"
#include "framework/interface/hud.h"
#include "platform/device.h"
#include "platform/device_bridge.h"
#include "platform/format.h"
#include "platform/log.h"
#include "platform/messages.h"
#include "platform/random.h"
#include "platform/strings.h"

namespace curio {
namespace {

constexpr std::string_view TAP_BLOCKER = "obj_port_tap_down";
constexpr std::string_view POPUP_TIMER = "tmr_port_show_popup";
constexpr double POPUP_TIME = 2;

// Analytics codes.
constexpr int MINI_GAME_OPENED = 5;
constexpr int MINI_GAME_SOLVED = 6;
constexpr int MINI_GAME_SKIPPED = 7;
constexpr int SEARCH_OPENED = 12;
constexpr int SEARCH_CLOSED = 13;

// Both handlers are fetched before either is replaced, for the new press handler has to run the
// old ones: first what hovering did, then what pressing did.
void MoveHoverToTap(const ObjectRef& object) {
  const Callback enter = object.Handler(On::Enter);
  const Callback press = object.Handler(On::Press);
  object.OnHover({}, {}).OnPress([enter, press] {
    Call(enter);
    Call(press);
  });
}

}  // namespace

// Blocker and timers hang on the interface root: taps on widgets are blocked too, and dialogs need their delays to end
// while the level is paused.
void Touch::Init() {
  scene.Load("assets/levels/common/touch");
  Object(TAP_BLOCKER).AttachTo(INTERFACE_ROOT);
  Object(POPUP_TIMER).AttachTo(INTERFACE_ROOT);
}

bool Touch::inDevices() const { return platform.device.IsMobile(); }

bool Touch::isTablet() const { return platform.device.tablet; }

std::string Touch::ios_lang() const {
  const std::string& language = platform.device.language;
  // Off a device the answer is "en" whatever the language: a desktop set to "de" gets "en", a
  // phone set to "de" gets "de".
  return inDevices() && std::ranges::count(lang_array, language) > 0 ? language : "en";
}

void Touch::TapDown(double time) {
  TapDownLocker(true);
  // Each call has its own timer, but all of them release the one blocker: after TapDown(2) and at
  // once TapDown(0.5), taps pass again after 0.5.
  StartDisposableTimer("port_tap_down_", time, [this] { TapDownEnd(); });
}

void Touch::TapDownTimer(double time, Callback func) {
  TapDownLocker(true);
  StartDisposableTimer("port_tap_down_timer_", time, [this, func = std::move(func)] {
    // The release comes before the call, so a block that `func` sets itself stays in force.
    TapDownEnd();
    Call(func);
  });
}

void Touch::TapDownLocker(bool blocked) { Object(TAP_BLOCKER).Input(blocked); }

void Touch::callFuncTimer(double time, Callback func) {
  StartDisposableTimer("port_call_func_timer_", time, std::move(func));
}

void Touch::StartDisposableTimer(std::string_view prefix, double time, Callback on_end) {
  std::string name;
  // Several of these timers may run at once, so a name is drawn again until no object bears it.
  do {
    name = Cat(prefix, platform.random.Int(10, 9000));
  } while (Object(name));
  const ObjectRef timer = scene.Create(Kind::Timer, name, INTERFACE_ROOT);
  timer.StartTimer(time, [timer, on_end = std::move(on_end)] {
    // The timer is deleted after the call, so its name is still taken if `on_end` starts another
    // one.
    Call(on_end);
    timer.Delete();
  });
}

void Touch::InventoryPopupInit(std::string_view name) {
  for (const ObjectRef& child : Object(name).Children()) MoveHoverToTap(child);
}

void Touch::InventoryPopupItem(std::string_view name) {
  // An object without a hover handler keeps its press handler as it is.
  if (const ObjectRef object = Object(name); object.Handler(On::Enter)) MoveHoverToTap(object);
}

void Touch::ShowPopUp() {
  active_popup = true;
  Object(POPUP_TIMER).StartTimer(POPUP_TIME, [this] {
    active_popup = false;
    world.hud.PopupHide();
  });
}

void Touch::ShowPopUpHO(std::string_view text_id) {
  ShowPopUp();
  world.hud.PopupShow(text_id);
}

void Touch::Scale(bool on, std::string_view room) {
  // With no recorded location, "rm_intro" stands in. It lacks the "ho" prefix, so zoom goes off.
  const std::string place = room.empty() ? world.navigation.GetCurrentRoom().value_or("rm_intro") : std::string(room);
  const bool enabled = on && HasPrefix(place, "ho");
  Send(msg::PinchZoom{enabled});
  platform.bridge.SetMultiTouch(enabled);
}

void Touch::fixUI() {
  constexpr std::string_view STRIP = "spr_bottom_background_ui";
  // Just below the widgets, which that model draws at 0.96 of their height.
  constexpr Vec2 STRIP_POS{512, 775.28};
  // The second test lets this be called again without making a second strip.
  if (!platform.device.IsTallPhone() || Object(STRIP)) return;
  scene.Create(Kind::Sprite, STRIP, INTERFACE_HUB)
      .Resource("assets/interface/resources/bottom_background")
      .Size({1664, 76})
      .Pos(STRIP_POS)
      .Z(201)
      .Input(false);
}

void Touch::LogEvent(std::string_view event_name, std::string_view status, bool win) {
  // The status and the outcome are part of the key, so an opening and a win of the same puzzle are
  // each reported once. An opening with `win` false ends in "openclose".
  std::string key = Cat(event_name, status, win ? "true" : "close");
  if (std::ranges::count(logevent_array_, key) > 0) return;
  logevent_array_.push_back(std::move(key));

  const std::string puzzle = BareName(event_name);
  const std::string shown = world.room.GetCurrent();
  const bool opened = status == "open";
  if (shown.starts_with("ho")) {
    // In a search, any status but "open" reports the closing, won or not. A mini-game's end is
    // reported below only when it is won.
    platform.bridge.ReportEvent(opened ? SEARCH_OPENED : SEARCH_CLOSED, "ho_" + puzzle);
  } else if (shown.starts_with("mg") || shown.starts_with("rm")) {
    if (opened) {
      platform.bridge.ReportEvent(MINI_GAME_OPENED, "mg_" + puzzle);
    } else if (win) {
      // The skip flag is cleared as it is read, so one skip marks one win and the next counts as
      // solved.
      platform.bridge.ReportEvent(std::exchange(skip_mg, false) ? MINI_GAME_SKIPPED : MINI_GAME_SOLVED, "mg_" + puzzle);
    }
  }
}

bool Touch::topParentIsStorage(std::string_view name) const {
  const ObjectRef object = Object(name);
  // The root itself does not count as being in storage, nor does a name without an object. The
  // root must exist whenever another object is asked about.
  return object && name != STORAGE_ROOT && object->IsInside(*Object(STORAGE_ROOT));
}

std::string Touch::string_check(std::string_view text_id, std::string_view alternative) const {
  // Without an alternative the id comes back even if it has no text.
  return std::string(alternative.empty() || platform.strings.Has(text_id) ? text_id : alternative);
}

// The namespace is needed: the bare name would find this method again and recurse without end.
std::string Touch::TableToString(const Value& table) { return curio::TableToString(table); }

void Touch::DebugEndTimer() const { platform.log.Write("DebugEndTimer"); }

}  // namespace curio
