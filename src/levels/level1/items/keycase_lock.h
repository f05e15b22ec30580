#pragma once

#include "framework/core/module.h"
#include "levels/kit/action.h"
#include "levels/kit/saved_puzzle.h"
#include "levels/level1/items/keycase_rings.h"

namespace curio::level1 {

// Shows the key case's rings in its close-up view, and plays the moves on them.
class KeycaseLock : public Module {
 public:
  using Module::Module;

  void InitKeycaseMmg(Action on_solved);

  // Lays the saved position out. At the first time that is the start position, which is saved.
  void Restore();
  void ShowSolved();
  void KeycaseReset();
  void KeycaseSkip() const { on_solved_.Run(world); }

 private:
  using Side = KeycaseRings::Side;

  void BindButton(Side side, std::string_view button);
  void KeycaseClick(int piece);
  void KeycaseButton(Side side);
  void KeycaseEnter(const ObjectRef& highlight) const;
  void KeycaseLeave(const ObjectRef& highlight) const;
  void PlayMove(const Action& move);
  void KeycaseSetState() const;
  void KeycaseSave() const { saved_.Save(rings_); }

  ObjectRef Piece(int piece) const;

  KeycaseRings rings_;
  SavedPuzzle<KeycaseRings> saved_{world, "win_keycase"};
  Action on_solved_;
};

}  // namespace curio::level1
