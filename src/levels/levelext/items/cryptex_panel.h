#pragma once

#include "framework/core/module.h"
#include "levels/kit/action.h"
#include "levels/kit/saved_puzzle.h"
#include "levels/levelext/items/cryptex_rings.h"

namespace curio::levelext {

// The cryptex's rings in its close-up view: the roll buttons, the tinted faces, and the rings behind them in the
// record of "win_cryptex_4".
class CryptexPanel : public Module {
 public:
  using Module::Module;

  void Init_Cryptex_4_Mmg(Action on_solved);

  // The opener makes the record before the rings can first be rolled, and tints the faces.
  void CreateUnlessSaved() const;
  void Cryptex_4_Colorize() const { Paint(rings_.state); }
  void Cryptex_4_Load() { rings_ = saved_.Load(); }
  void Cryptex_4_Reset();
  // Shows the solved rings at once, and wins; the rings themselves stay where they were.
  void Cryptex_4_Skip() const;

 private:
  void Cryptex_4_ClkButton(int column);
  // Before a roll, the hidden faces take the colours that the faces in view will show after it.
  void Cryptex_4_ColorizePart(int column) const;
  void Paint(const CryptexRings::Layout& layout) const;
  void Save() const { saved_.Save(rings_); }

  CryptexRings rings_;
  SavedPuzzle<CryptexRings> saved_{world, "win_cryptex_4"};
  Action on_solved_;
};

}  // namespace curio::levelext
