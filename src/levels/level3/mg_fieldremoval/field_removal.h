#pragma once

#include "levels/kit/mini_game.h"
#include "levels/kit/saved_puzzle.h"
#include "levels/level3/mg_fieldremoval/field_board.h"

namespace curio::level3 {

// The force field in Xiao's room: the parts of its lock are dragged from slot to slot until each target slot holds
// the part that its marker names.
class FieldRemoval : public MiniGame {
 public:
  struct Variant {
    const char* win_sound;
  };
  static constexpr Variant STORY{.win_sound = "common/audio/level3/aud_win_fieldremoval"};
  static constexpr Variant REPLAY{.win_sound = "common/audio/level3/aud_win_fieldremoval_scr"};

  FieldRemoval(World& world, std::string_view name, Variant variant) : MiniGame(world, name), variant_(variant) {}

  void Reset(std::string_view) override;
  void Skip(std::string_view) override;

 private:
  void SetUp() override;
  void Begin() override;
  void Restore() override;

  void InitMg();
  void ItemStartDrag(int part);
  void ItemDrop(int part);
  void Land(int part, int slot);
  void GoBack(int part);
  bool CheckWin(int slot_in_play);
  void Win();

  std::string Part(int part) const { return Own("spr_fieldremoval_get_part_", part); }
  std::string Area(int part) const { return Own("obj_fieldremoval_get_part_", part, "_intersect"); }
  std::string SlotArea(int slot) const { return Own("obj_fieldremoval_use_", slot); }
  ObjectRef Marker(int slot) const { return Piece("spr_fieldremoval_ques_", slot); }
  ObjectRef PartOn(int slot) const;

  const Variant variant_;
  FieldBoard board_;
  SavedPuzzle<FieldBoard> saved_{world, win_step};
  int number_ = 0;  // the slot that the part in hand was taken from
};

}  // namespace curio::level3
