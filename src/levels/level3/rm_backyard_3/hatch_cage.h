#pragma once

#include "framework/core/module.h"
#include "levels/kit/action.h"
#include "levels/kit/saved_puzzle.h"
#include "levels/level3/rm_backyard_3/hatch_board.h"

namespace curio::level3 {

// The cage puzzle on the hatch: the player drags the lump of snow from cell to cell and switches the layout of the
// bars with three buttons. The snow follows the pointer one step at a time, so the drag goes on from each new cell.
// Its cell and the layout are saved after every drop and switch, never during a drag.
class HatchCage : public Module {
 public:
  using Module::Module;

  static constexpr const char* WIN_STEP = "win_hatch_3";
  static constexpr const char* BOARD = "obj_hatch_3_mmg";
  static constexpr const char* SNOW = "spr_hatch_3_snow";

  // Puts the bars on their cells and binds the buttons and the snow. `on_solved` runs when the snow is let go on the
  // way out.
  void InitMmgHatch_3(Action on_solved);

  // Saves the start position unless something is saved: at each opening of the zone.
  void Begin() const;
  // Shows the layout, its button and the snow on its cell.
  void SetCage();
  void Hatch_3_Load();
  void Hatch_3_Reset();

  const HatchBoard& Board() const { return board_; }

 private:
  void HatchTryStartDrag();
  void HatchStartDrag();
  void HatchDrag();
  void HatchDrop();
  void SwitchCage(int button);
  void Hatch_3_Save() const;

  HatchBoard board_;
  SavedPuzzle<HatchBoard> saved_{world, WIN_STEP};
  Action on_solved_;
};

}  // namespace curio::level3
