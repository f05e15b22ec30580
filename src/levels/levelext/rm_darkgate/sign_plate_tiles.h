#pragma once

#include "framework/core/module.h"
#include "levels/kit/action.h"
#include "levels/kit/saved_puzzle.h"
#include "levels/levelext/rm_darkgate/sign_plate_board.h"

namespace curio::levelext {

// The tiles of the sign plate on its board: a press picks, turns or swaps them. The layout is kept here while the plate
// is played and saved after every move that does not finish it; the pick is saved as it is made.
class SignPlateTiles : public Module {
 public:
  using Module::Module;

  static constexpr const char* WIN_STEP = "win_signplate";

  // Binds the tiles and lays out the start. `on_solved` runs, with the input locked, once the plate is whole.
  void InitSignplate(Action on_solved);

  // Saves the start position unless something is saved.
  void Begin() const;
  // Takes the saved layout back and lays it out.
  void Restore();
  // Marks the picked tile again, as the plate is opened.
  void ShowPick() const;
  void SignplateSkip();
  void SignplateReset();

 private:
  void ClkTile(int tile);
  void TileEnter(int tile) const;
  void TileLeave(int tile) const;
  void TileTurn(int tile);
  void SwitchTile(int tile);
  void Draw() const;
  void Settled();

  ObjectRef Area(int tile) const;
  ObjectRef Picture(int tile) const;

  SignPlateBoard board_;
  SavedPuzzle<SignPlateBoard> saved_{world, WIN_STEP};
  Action on_solved_;
};

}  // namespace curio::levelext
