#pragma once

#include "framework/core/module.h"
#include "levels/kit/action.h"
#include "levels/kit/saved_puzzle.h"
#include "levels/level1/rm_hall/medal_wall.h"

namespace curio::level1 {

// Shows the medals on the wall of honour: a press selects one, and a press on another swaps the two. The position is
// kept in the saved state alone.
class MedalCase : public Module {
 public:
  using Module::Module;

  void InitMmgWallofhonor(Action on_solved);

  // Saves the start position, unless something is saved.
  void Begin() const;
  void Restore() const { Show(saved_.Load()); }
  void Wallofhonor_Reset() const;
  void Wallofhonor_Skip() const { on_solved_.Run(world); }

 private:
  void Wallofhonor_Clk(int medal) const;
  void Wallofhonor_Swap(int medal, MedalWall wall) const;
  void Show(const MedalWall& wall) const;

  ObjectRef Highlight(int medal) const;

  SavedPuzzle<MedalWall> saved_{world, "win_wallofhonor"};
  Action on_solved_;
};

}  // namespace curio::level1
