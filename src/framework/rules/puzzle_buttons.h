#pragma once

#include <string>

#include "framework/core/module.h"

namespace curio {

// What the rules do for the buttons around the scene: a puzzle's rules, reset and skip, the bar's lock and the map.
class PuzzleButtons : public Module {
 public:
  using Module::Module;

  void Init();

  void ButtonInfo_Click();
  // Puts the puzzle's rules into the info button's panel.
  void ButtonInfo_Show();
  void ButtonReset_Click();
  void ButtonSkip_Click(bool skip_ready);
  void ButtonLock_Click();
  void ButtonMap_Click();

  // The core's own handling of these two is all that they need.
  void ButtonMenu_Click() {}
  void FrameSubroom_Click() {}

 private:
  std::string RulesTextId() const;
  std::string InfoName() const;
  std::string PuzzleStep() const;
  template <class Action>
  void WithPuzzleOwner(Action action);
};

}  // namespace curio
