#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/module.h"
#include "framework/rules/gate_glow.h"

namespace curio {

// What fits the game to touch screens (`world.port`). Most of it applies on every platform; what only a phone or a
// tablet may do asks inDevices first.
class Touch : public Module {
 public:
  static constexpr double DEFAULT_DELAY = 0.7;
  static constexpr std::array<std::string_view, 5> lang_array{"en", "ja", "ru", "de", "fr"};

  explicit Touch(World& world) : Module(world), glow(world) {}

  void Init();

  static constexpr bool isPortable() { return true; }
  bool inDevices() const;
  bool isTablet() const;
  // One of lang_array.
  std::string ios_lang() const;

  // There is one blocker and no count of blocks: the earliest release ends them all.
  void TapDown(double time = DEFAULT_DELAY);
  // Calls `func` once taps are released again.
  void TapDownTimer(double time = DEFAULT_DELAY, Callback func = {});
  void TapDownEnd() { TapDownLocker(false); }
  void TapDownLocker(bool blocked);
  // A delayed call that blocks nothing.
  void callFuncTimer(double time, Callback func);

  // A tap on each child of the object, or on the object itself, does what hovering and pressing did.
  void InventoryPopupInit(std::string_view name);
  void InventoryPopupItem(std::string_view name);
  // A tooltip that a tap brought up hides itself after a while.
  void ShowPopUp();
  void ShowPopUpHO(std::string_view text_id);

  // Shows the location's (or the item module's) half-size videos at full size, once.
  void VideoResizeInRoom(std::string_view room);
  // Pinch zoom, which only hidden-object scenes get. The room defaults to the recorded location.
  void Scale(bool on, std::string_view room = {});
  // Backs the bottom of the interface on the one phone model that needs it.
  void fixUI();

  // Reports the opening ("open") or the end of a puzzle, named by its win step, once.
  void LogEvent(std::string_view event_name, std::string_view status, bool win = false);

  bool topParentIsStorage(std::string_view name) const;
  // The first text id, unless it has no text and there is an alternative.
  std::string string_check(std::string_view text_id, std::string_view alternative = {}) const;
  // Keys and values, for the log.
  static std::string TableToString(const Value& table);
  // A value owns all that is nested in it, so its copy is deep.
  static Value clone(const Value& value) { return value; }
  void DebugEndTimer() const;

  GateGlow glow;
  struct {
    int screen_curr = 0;  // the slide last opened, from 1
  } sequel;
  bool active_popup = false;  // a tooltip shown by a tap is up
  bool skip_mg = false;       // a skip was accepted and the win is not yet reported
  bool skip_click = false;    // the player skipped the running conversation or video

 private:
  void StartDisposableTimer(std::string_view prefix, double time, Callback on_end);

  std::vector<std::string> logevent_array_;
};

}  // namespace curio
