#pragma once

#include "framework/core/module.h"
#include "levels/kit/action.h"
#include "levels/kit/saved_puzzle.h"
#include "levels/level3/rm_carparkbybar/sign_picture.h"

namespace curio::level3 {

// Lays the sign's tiles out and plays the player's presses on them: a tile is selected and then swapped with another,
// and a press on a back side turns the board over. Every move that does not finish the picture is saved at once, the
// selection too.
class PictureTiles : public Module {
 public:
  using Module::Module;

  static constexpr const char* WIN_STEP = "win_picture";

  // Binds the tiles and their back sides. `on_solved` runs, with the input free, once a swap finishes the picture.
  void InitPicture(Action on_solved);
  // Keeps an empty record from the first opening of the sign on.
  void Begin() const;
  // Lays out the start position, without a selection, and saves it: when the bar symbol brings the board up, and at
  // the reset button.
  void PictureDefault();
  // Lays out what the record holds.
  void Restore();
  // The face-down tiles turn up and every tile lights, where it lies; the board then goes.
  Action LightUp() const;

 private:
  void ClkPictureTile(int tile);
  void ClkPictureBack();
  void SwitchTile(int tile);
  void Show() const;
  void Save() const { saved_.Save(board_); }

  ObjectRef Tile(int tile) const;
  ObjectRef Highlight(int tile) const;

  SignPicture board_;
  SavedPuzzle<SignPicture> saved_{world, WIN_STEP};
  Action on_solved_;
};

}  // namespace curio::level3
