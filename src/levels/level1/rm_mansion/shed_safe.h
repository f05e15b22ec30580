#pragma once

#include "framework/core/module.h"
#include "levels/kit/action.h"
#include "levels/kit/pointer_turn.h"
#include "levels/kit/saved_puzzle.h"
#include "levels/level1/rm_mansion/safe_dials.h"

namespace curio::level1 {

// The safe in the shed. Its dials are dragged round until the check mark of each lies on a done mark. It has no puzzle
// buttons.
class ShedSafe : public Module {
 public:
  using Module::Module;

  void SafeInit(Action on_solved);

  // Opens the safe if the dials stand right; otherwise turns them to their saved angles, settled.
  void SafeSetState() const;

 private:
  void SafeStartRotation(int dial);
  void SafeRotation(int dial);
  void SafeStopRotation(int dial) const;
  void ChangeCircles(int dial, double turn) const;

  // Also moves the hint's marker, and clicks for each mark that is met.
  bool IsCheckWin() const;
  bool Meets(int dial, int done_mark) const;

  ObjectRef Dial(int dial) const;
  ObjectRef DragHandle(int dial) const;

  SavedPuzzle<SafeDials> saved_{world, "win_shedsafe"};
  Action on_solved_;
  PointerTurn turn_;
};

}  // namespace curio::level1
