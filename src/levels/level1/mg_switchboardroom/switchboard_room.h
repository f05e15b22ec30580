/*
 * Declares the mini-game around one Switchboard, saved through saved_ when a new game begins,
 * after a reset and after moves that do not win. A skip goes straight to Win, so it ends all three
 * levels at once and leaves the board as it stands.
 */
#pragma once

#include "levels/kit/mini_game.h"
#include "levels/kit/saved_puzzle.h"
#include "levels/level1/mg_switchboardroom/switchboard.h"

namespace curio::level1 {

// The street's switchboard, with the picture to match beside it.
class SwitchboardRoom : public MiniGame {
 public:
  using MiniGame::MiniGame;

  void Open() override;
  void Reset(std::string_view) override;
  void Skip(std::string_view) override { Win(); }

 private:
  using Cell = Switchboard::Cell;

  void SetUp() override;
  void Begin() override { saved_.Save(board_); }
  void Restore() override;

  void ClkButton(Cell cell);
  void WinButtonCheck();
  void ChangeLevel();
  void Win();

  void ShowBoard() const;
  void TurnSwitch(Cell cell, double seconds) const;

  ObjectRef Knob(Cell cell) const;
  ObjectRef Lamp(Cell cell) const;
  ObjectRef PictureCell(Cell cell) const;

  Switchboard board_;
  SavedPuzzle<Switchboard> saved_{world, win_step};
};

}  // namespace curio::level1
