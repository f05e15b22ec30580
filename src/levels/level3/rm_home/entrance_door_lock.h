#pragma once

#include "framework/core/module.h"
#include "levels/kit/action.h"
#include "levels/kit/saved_puzzle.h"
#include "levels/level3/rm_home/entrance_door_board.h"

namespace curio::level3 {

// The coloured buttons of the house door's lock: a press on a cell slides its button into the empty cell linked to
// it. The arrangement is kept here while the lock is played and saved after every move that does not open it.
class EntranceDoorLock : public Module {
 public:
  using Module::Module;

  // The win plays `on_solved`, with the input locked from the winning move on.
  void InitMmgEntrancedoor(Action on_solved);

  // Saves the arrangement unless one is saved.
  void Begin() const;
  // Takes the saved arrangement back and lays it out.
  void Restore();
  void EntrancedoorSkip();
  void EntrancedoorReset();

 private:
  void EntrancedoorClkMmg(int cell);
  void EntrancedoorMove(int from, int to);
  void EntrancedoorDraw() const;

  ObjectRef Cell(int cell) const;
  ObjectRef Button(int button) const;

  EntranceDoorBoard board_;
  SavedPuzzle<EntranceDoorBoard> saved_{world, "win_entrancedoor"};
  Action on_solved_;
};

}  // namespace curio::level3
