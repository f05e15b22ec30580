#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "devtools/panel/object_tracker.h"
#include "devtools/walkthrough.h"

namespace curio {

class CheckboxCheats;
class StepExecutor;

// The hot keys that work only in designer mode. See docs/developer-tools.md.
class DesignerKeys : public PanelPart {
 public:
  DesignerKeys(World& world, StepExecutor& executor, CheckboxCheats& cheats)
      : PanelPart(world), executor_(executor), cheats_(cheats), walkthrough_(world), tracker_(world) {}

  void Press(int code);
  // Steps told of here are undone latest first, before the walkthrough's order counts.
  void AddInGameDoneOrder(std::string_view step) { in_game_done_order_.emplace_back(step); }

  bool insert_fast_executer = false;

 private:
  void ApplyAltPrefix(int code);
  void SkipMiniGame() const;
  bool IsUndoable(std::string_view step) const;
  void UndoStep();
  void Reopen(const std::string& step) const;
  bool IsPlayable(int number) const;
  void CompleteNextStep() const;
  void RunUpToShownLocation() const;
  void ToggleSlowMotion();
  void ToggleInterface();
  void ToggleKeyLog();

  StepExecutor& executor_;
  CheckboxCheats& cheats_;
  const Walkthrough walkthrough_;
  ObjectTracker tracker_;
  std::vector<std::string> in_game_done_order_;
  bool alt_armed_ = false;
  bool slow_motion_ = false;
  std::optional<bool> interface_visible_;  // unset until the first toggle
  bool keycodes_logging_off_ = false;
};

}  // namespace curio
