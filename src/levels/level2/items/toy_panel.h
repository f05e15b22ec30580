#pragma once

#include "framework/core/module.h"
#include "levels/kit/action.h"
#include "levels/kit/saved_puzzle.h"
#include "levels/level2/items/toy_board.h"

namespace curio::level2 {

// The toy's sixteen buttons in its close-up view: the presses on them, and the board behind them in the record of
// "win_toy_2".
class ToyPanel : public Module {
 public:
  using Module::Module;
  using Cell = ToyBoard::Cell;

  void Init_Toy_2_Mmg(Action on_solved);

  // The opener makes the record before the board can first be played.
  void CreateUnlessSaved() const;
  void Toy_2_Load();
  void Toy_2_Reset();
  // Lights every button and wins.
  void Toy_2_Skip();

 private:
  void Toy_2_Click(Cell cell);
  void Toy_2_Save() const { saved_.Save(board_); }
  void MouseEnterAnim(Cell cell) const;
  void MouseLeaveAnim(Cell cell) const;

  ToyBoard board_;
  SavedPuzzle<ToyBoard> saved_{world, "win_toy_2"};
  Action on_solved_;
};

}  // namespace curio::level2
