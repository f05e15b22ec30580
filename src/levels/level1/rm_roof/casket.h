#pragma once

#include "framework/core/module.h"
#include "levels/kit/action.h"
#include "levels/kit/saved_puzzle.h"
#include "levels/level1/rm_roof/casket_tiles.h"

namespace curio::level1 {

// Shows the casket's tiles and lamps, and lets the tiles be dragged onto each other.
class Casket : public Module {
 public:
  using Module::Module;

  void InitMmgCasket(Action on_solved);

  // Saves the start position, unless something is saved.
  void Begin() const;
  void Restore();
  // Lays the tiles out and checks them.
  void CasketSetState();
  void CasketSkip();
  void CasketReset();

  bool IsOpen() const { return saved_.Load().open; }
  void MarkOpen() const;

 private:
  void CasketTryStartDrag(int part);
  void CasketStartDrag() const;
  void CasketDrag();
  void CasketDrop();
  void CasketCheck() const;
  void CasketSave() const { saved_.Save(tiles_); }
  void MouseEnterAnim(int part) const;
  void MouseLeaveAnim(int part) const;

  ObjectRef Tile(int part) const;
  ObjectRef Highlight(int part) const;

  CasketTiles tiles_;
  std::optional<TileDrag> drag_;
  SavedPuzzle<CasketTiles> saved_{world, "win_casket"};
  Action on_solved_;
};

}  // namespace curio::level1
