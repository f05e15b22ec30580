#pragma once

#include <optional>

#include "levels/kit/mini_game.h"
#include "levels/kit/saved_puzzle.h"
#include "levels/level2/mg_screen/painting.h"

namespace curio::level2 {

// The hiding place's iron door: a screen to paint in the mirror image of a model, three pictures in a row.
class ScreenPainting : public MiniGame {
 public:
  struct Variant {
    const char* win_sound;
    const char* gate;       // the way in, which goes once the door is open
    const char* objective;  // closed by the win, or none
  };
  static constexpr Variant STORY{.win_sound = "common/audio/level2/aud_win_screen",
                                 .gate = "gmg_hidingplace_screen",
                                 .objective = "see_pleased_sam"};
  static constexpr Variant REPLAY{
      .win_sound = "common/audio/level2/aud_win_screen_scr", .gate = "gmg_hidingplace_screen_scr", .objective = ""};

  ScreenPainting(World& world, std::string_view name, Variant variant) : MiniGame(world, name), variant_(variant) {}

  void PreOpen() override;
  void Open() override;
  void Reset(std::string_view) override;
  void Skip(std::string_view) override;

 private:
  using Cell = Painting::Cell;

  void SetUp() override;
  void Begin() override { saved_.Save({}); }
  // Every entry lays the saved painting out anew.
  void Restore() override {}

  void LogicInit();
  void Update() const;
  void ClickButton(int colour);
  void Enter(Cell cell) const;
  void Leave(Cell cell);
  void Click(Cell cell);
  void CheckWin();
  void NextPicture();
  void Win();
  Action OpenTheDoor() const;
  Action LeaveTheScreen() const;

  void ShowColour(const ObjectRef& cell, int colour) const;
  ObjectRef ModelCell(Cell cell) const { return Piece("spr_screen_task_", cell.row, "_", cell.column); }
  ObjectRef PlayerCell(Cell cell) const { return Piece("spr_screen_item_", cell.row, "_", cell.column); }
  ObjectRef Light(int colour) const { return Piece("spr_screen_button_light_", colour); }

  const Variant variant_;
  Painting painting_;
  // Where the pointer last pressed a cell. While it rests there the cell shows what is painted, not the colour in hand,
  // also when a change of picture takes the input away and gives it back beneath the pointer.
  std::optional<Vec2> pressed_at_;
  SavedPuzzle<Painting> saved_{world, win_step};
};

}  // namespace curio::level2
