#pragma once

#include "framework/core/module.h"
#include "levels/kit/action.h"
#include "levels/kit/saved_puzzle.h"
#include "levels/levelext/rm_mansion_4/electrolock.h"

namespace curio::levelext {

// The keypad of the electric lock on the mansion's garden door. It is no mini-game: it has no puzzle buttons, no
// stopwatch and no skip, and nothing marks its step started, so that a load finds the slots empty. It keeps a copy of
// the entry in the record of its win step all the same.
class ElectrolockKeypad : public Module {
 public:
  using Module::Module;

  // Binds the keys; `on_opened` is the lock's opening, which wins the step.
  void ElectrolockInit(Action on_opened);
  // At every opening of the zone: the hint's marker goes over the key that comes next.
  void PreOpen() const;
  // Lays out the entry that the record holds. The step's reaction keeps this for a lock that is not open yet.
  void Restore();

 private:
  void ElectrolockKeyClick(int key);
  void ElectrolockReset();
  void MarkNextKey() const;
  void ShowSlot(int slot, int digit) const;
  void Save() const { saved_.Save(KeypadRecord::Of(entry_)); }

  ObjectRef Key(int digit) const;

  Electrolock entry_;
  SavedPuzzle<KeypadRecord> saved_{world, "win_electrolock"};
  Action on_opened_;
};

}  // namespace curio::levelext
