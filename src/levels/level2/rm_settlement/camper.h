#pragma once

#include "framework/core/module.h"
#include "levels/kit/action.h"
#include "levels/kit/saved_puzzle.h"
#include "levels/level2/rm_settlement/camper_board.h"

namespace curio::level2 {

// The tokens on the camper's door: a press slides a token into the empty place beside it. The arrangement is kept
// here while the puzzle is played and saved after every move that does not win.
class Camper : public Module {
 public:
  using Module::Module;

  // The win plays `on_solved`, with the input locked from the winning move on.
  void InitMmgCamping(Action on_solved);

  // Saves the arrangement unless one is saved.
  void Begin() const;
  // Takes the saved arrangement back and lays it out.
  void Restore();
  void CampingSkip();
  void CampingReset();

 private:
  void CampingClkMmg(int place);
  void CampingMove(int from, int to);
  void CampingDraw() const;

  ObjectRef Place(int place) const;
  ObjectRef Token(int token) const;

  CamperBoard board_;
  SavedPuzzle<CamperBoard> saved_{world, "win_camping"};
  Action on_solved_;
};

}  // namespace curio::level2
