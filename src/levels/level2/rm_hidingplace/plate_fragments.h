#pragma once

#include "framework/core/module.h"
#include "levels/kit/action.h"
#include "levels/kit/saved_puzzle.h"
#include "levels/level2/rm_hidingplace/sign_plate.h"

namespace curio::level2 {

// Lays the sign plate's fragments out on its board and lets the player drag one onto another of its layer to swap
// them. The layout lives in the saved state alone, so every swap is kept at once.
class PlateFragments : public Module {
 public:
  using Module::Module;

  static constexpr const char* WIN_STEP = "win_signplate_2";

  // Binds the fragments' drags. `on_solved` runs once the last fragment is in its slot.
  void InitSignplate2(Action on_solved);

  // Saves the start position, unless something is saved.
  void Begin() const;
  void Restore() const { Show(saved_.Load()); }
  // Lays the board out and wins if it is solved: at each opening of the unsolved plate.
  void Signplate_2_Update() const;
  void Signplate_2_Reset() const;
  void Signplate_2_Skip() const;

 private:
  void Signplate_2_StartDrag(int fragment);
  void Signplate_2_Drag(int fragment);
  void Signplate_2_DragDrop(int fragment, Vec2 free_slot);
  void Signplate_2_CheckWin() const;
  void Show(const SignPlate& plate) const;
  void PutBack(int fragment, const SignPlate& plate) const;
  int PartnerOf(int fragment) const;

  SavedPuzzle<SignPlate> saved_{world, WIN_STEP};
  Action on_solved_;
  Vec2 old_pos_;
};

}  // namespace curio::level2
