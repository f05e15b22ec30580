/*
 * Declares the puzzle that joins the rules in BarrierPanel to the buttons, screens and tasks of
 * the room, whose object names are built from row, button and stage, each counted from 1.
 */
#pragma once

#include "levels/kit/mini_game.h"
#include "levels/kit/saved_puzzle.h"
#include "levels/level2/mg_ofbarrier/barrier_panel.h"

namespace curio::level2 {

// The settlement gate's barrier: three rows of shuffled buttons, and the symbol to choose in each stage.
class Barrier : public MiniGame {
 public:
  using MiniGame::MiniGame;

  void Reset(std::string_view) override;
  // Ends the whole puzzle, not just the stage in play.
  void Skip(std::string_view) override { WinEnd(); }

 private:
  using Press = BarrierPanel::Press;

  void SetUp() override;
  void Begin() override;
  void Restore() override;

  void InitMg();
  void RandMg();
  void ClkButton(int row, int button);
  void AfterPress();
  void NextStage();
  void WinEnd();

  void ShowTask() const;
  ObjectRef Button(int row, int button) const { return Piece("spr_ofbarrier_part_", row, "_", button); }
  std::string Screen(int row, int button) const { return Own("spr_ofbarrier_screen_", row, "_", button); }
  std::string Task(int stage) const { return Own("spr_ofbarrier_task_", stage); }

  BarrierPanel panel_;
  SavedPuzzle<BarrierPanel> saved_{world, win_step};
  // Not saved. It holds the order of the row shuffled last, from which the next shuffle goes on.
  ButtonPlaces places_ = BUTTON_PLACES;
};

}  // namespace curio::level2
