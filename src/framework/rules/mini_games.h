#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/module.h"

namespace curio {

// Entering and leaving a puzzle: its stopwatch, its buttons, and the skip recharge that lasts across visits. A puzzle
// goes by its step's name without "win_"; with no name given it is the shown location.
class MiniGames : public Module {
 public:
  using Module::Module;

  void Init();

  // Answers whether this was the first visit. `slow_skip` makes the skip button recharge some three times as long.
  bool MiniGameShow(std::string_view name = {}, bool slow_skip = false);
  // Answers whether an unsolved puzzle was left. At a win, call it before the step is marked done.
  bool MiniGameHide(std::string_view name = {});

  // Shifts the rules panel, and the reset button on it, at their next appearance.
  void InfoResetPosY(double shift_y);

  // The puzzle on screen.
  std::optional<std::string> current_mg;

 private:
  std::string PuzzleName(std::string_view name) const;
  double SkipFactor(bool slow_skip) const;
};

}  // namespace curio
