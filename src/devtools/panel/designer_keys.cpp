#include "devtools/panel/designer_keys.h"

#include "devtools/panel/checkbox_cheats.h"
#include "devtools/panel/step_executor.h"
#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "framework/core/item_module.h"
#include "framework/core/location.h"
#include "framework/core/room_switcher.h"
#include "framework/interface/game_widgets.h"
#include "framework/interface/interface.h"
#include "framework/rules/hints.h"
#include "framework/rules/mini_games.h"
#include "platform/format.h"
#include "platform/keyboard.h"

namespace curio {
namespace {

constexpr int KEY_NONE = 0;
constexpr double SLOW_MOTION_SPEED = 0.2;
constexpr double TURN_STEP = 0.01;

bool IsTutorial(std::string_view step) { return step.starts_with("tutorial_"); }

}  // namespace

void DesignerKeys::Press(int code) {
  ApplyAltPrefix(code);
  switch (code) {
    case KEY_SPACE: return SkipMiniGame();
    case KEY_PAGE_UP: return UndoStep();
    case KEY_PAGE_DOWN: return CompleteNextStep();
    case KEY_DELETE: return RunUpToShownLocation();
    case KEY_NUM_LOCK: return ToggleSlowMotion();
    case KEY_END: return world.chapter.LevelSwitch(world.chapter.SavedChapter(ProgressType::Std));
    case KEY_HOME: return world.chapter.LevelSwitch(world.game.modules.FirstChapter(ProgressType::Ext));
    case KEY_SCROLL_LOCK: return ToggleInterface();
    case KEY_NONE: insert_fast_executer = !insert_fast_executer; return;
    case 'C': return ToggleKeyLog();
    case KEY_SHIFT: return tracker_.ToggleShift();
    case 'Z': return tracker_.SelectNext();
    case 'X': return tracker_.LogPlace("||");
    case KEY_PAD_0 + 9: return tracker_.Turn(-TURN_STEP);
    case KEY_PAD_0 + 3: return tracker_.Turn(TURN_STEP);
    case KEY_PAD_0 + 8: return tracker_.Move({0, -1});
    case KEY_PAD_0 + 2: return tracker_.Move({0, 1});
    case KEY_PAD_0 + 4: return tracker_.Move({-1, 0});
    case KEY_PAD_0 + 6: return tracker_.Move({1, 0});
  }
}

// Alt, then a digit, runs that checkbox cheat.
void DesignerKeys::ApplyAltPrefix(int code) {
  if (code == KEY_ALT) {
    alt_armed_ = !alt_armed_;
  } else if (std::exchange(alt_armed_, false)) {
    cheats_.Run(code - '0');
  }
}

void DesignerKeys::SkipMiniGame() const {
  if (!world.mini_games.current_mg) return;
  const std::string step = "win_" + *world.mini_games.current_mg;
  if (!world.game_widgets.GetCurrentInv().empty()) {
    if (ItemModule* items = world.chapter.Items()) items->Skip(step);
  } else if (Location* location = world.chapter.FindLocation(world.room.GetCurrent())) {
    location->Skip(step);
  }
}

bool DesignerKeys::IsUndoable(std::string_view step) const { return !IsTutorial(step) && walkthrough_.IsDone(step); }

// The scene keeps what the step did until the chapter is loaded again.
void DesignerKeys::UndoStep() {
  if (!world.chapter.game) return;
  for (; !in_game_done_order_.empty(); in_game_done_order_.pop_back()) {
    if (IsUndoable(in_game_done_order_.back())) return Reopen(in_game_done_order_.back());
  }
  for (int number = walkthrough_.Count(); number >= 1; --number) {
    if (IsUndoable(walkthrough_.Step(number))) return Reopen(walkthrough_.Step(number));
  }
}

void DesignerKeys::Reopen(const std::string& step) const {
  StepRecord& record = walkthrough_.GetGlobalProgress().Step(step);
  record.done = record.start = false;
  Log({Cat("set progress ", step, " done = 0")});
}

bool DesignerKeys::IsPlayable(int number) const {
  const std::string& step = walkthrough_.Step(number);
  return !IsTutorial(step) && walkthrough_.IsOpen(step);
}

void DesignerKeys::CompleteNextStep() const {
  for (int number = 1; number <= walkthrough_.Count(); ++number) {
    if (IsPlayable(number)) return executor_.ProgressExecute(number, number);
  }
}

void DesignerKeys::RunUpToShownLocation() const {
  const auto is_due_here = [this](const std::string& step) {
    const HintRecord* hint = world.hints.Find(step);
    return walkthrough_.IsOpen(step) && hint && hint->room == world.room.GetCurrent();
  };
  for (int last = 1; last < walkthrough_.Count(); ++last) {
    if (IsTutorial(walkthrough_.Step(last)) || !is_due_here(walkthrough_.Step(last + 1))) continue;
    for (int number = 1; number <= last; ++number) {
      if (IsPlayable(number)) executor_.ProgressExecute(number, number);
    }
    return;
  }
}

void DesignerKeys::ToggleSlowMotion() {
  slow_motion_ = !slow_motion_;
  platform.SetTestMode(slow_motion_, SLOW_MOTION_SPEED);
  Log({slow_motion_ ? Cat("SlowMotion speed >> ", SLOW_MOTION_SPEED) : "SlowMotion disabled"});
}

void DesignerKeys::ToggleInterface() {
  Log(interface_visible_ ? std::vector<Value>{*interface_visible_ ? 1 : 0} : std::vector<Value>{});
  interface_visible_ = !interface_visible_.value_or(true);
  world.interface.InterfaceSetVisible(*interface_visible_, Fade::Yes);
  if (const ObjectRef pause = Object("int_pause")) pause.Visible(*interface_visible_);
}

void DesignerKeys::ToggleKeyLog() {
  keycodes_logging_off_ = !keycodes_logging_off_;
  Log({keycodes_logging_off_ ? "keycodes_logging_off" : "keycodes_logging_on"});
}

}  // namespace curio
