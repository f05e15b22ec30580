#pragma once

#include "framework/core/module.h"
#include "levels/kit/action.h"
#include "levels/kit/saved_puzzle.h"
#include "levels/levelext/items/toolbox_board.h"

namespace curio::levelext {

// The toolbox's tiles in its close-up view: the presses on tiles and cells, and the board behind them in the record
// of "win_toolbox_4".
class ToolboxPanel : public Module {
 public:
  using Module::Module;
  using Cell = ToolboxBoard::Cell;

  // Makes the cells, which no scene file holds, and binds them and the tiles.
  void Init_Toolbox_Mmg(Action on_solved);

  // The opener makes the record before the tiles can first be moved.
  void CreateUnlessSaved() const;
  // The selected tile's targets and every tile's highlight, at each press on the toolbox.
  void ShowSelection() const;
  // Puts the tiles on their cells.
  void ToolboxSetState() const;
  void Toolbox_Load();
  void Toolbox_Reset();
  // Opens the box with the tiles wherever they are.
  void Toolbox_Skip() const { on_solved_.Run(world); }

 private:
  void ToolboxClkButton(int tile);
  void ToolboxClkObj(Cell cell);
  void ToolboxSetPath(bool show) const;
  void ToolboxCheck() const;
  void Save() const { saved_.Save(board_); }

  ToolboxBoard board_;
  SavedPuzzle<ToolboxBoard> saved_{world, "win_toolbox_4"};
  Action on_solved_;
};

}  // namespace curio::levelext
