#pragma once

#include "framework/core/module.h"
#include "levels/kit/action.h"
#include "levels/level1/rm_mansion/door_code.h"

namespace curio::level1 {

// The keypad on the shed's door. It has no puzzle buttons and saves nothing.
class ShedKeypad : public Module {
 public:
  using Module::Module;

  void SheddoorInit(Action on_solved);

  // Moves the hint's marker onto the key that comes next.
  void MarkNextKey() const;

 private:
  void SheddoorKeyClick(int key);
  void SheddoorIsWin() const;

  ObjectRef KeyObject(int key) const;

  DoorCode code_;
  Action on_solved_;
};

}  // namespace curio::level1
