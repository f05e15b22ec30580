#pragma once

#include "levels/kit/mini_game.h"
#include "levels/kit/saved_puzzle.h"
#include "levels/levelext/mg_water/crossing.h"

namespace curio::levelext {

// The dark gate's yard: a figure to walk across, one cell at a time, past six turning searchlights.
class Searchlights : public MiniGame {
 public:
  // How a caught figure flashes before everything starts again; the flash ends with the red overlay's last key.
  struct Variant {
    Keys green;
    Keys red;
  };
  static const Variant STORY;
  static const Variant REPLAY;

  Searchlights(World& world, std::string_view name, const Variant& variant)
      : MiniGame(world, name), variant_(variant) {}

  void Open() override;
  // A replay that the selector makes playable again is reset whole: the board starts afresh, and nothing is shown.
  void Reset(std::string_view how) override;
  void Skip(std::string_view) override;

 private:
  using Cell = Crossing::Cell;
  using Direction = Crossing::Direction;

  void SetUp() override;
  void Begin() override { saved_.Save({}); }
  void Restore() override;

  void InitMg();
  void Preview();
  void OfferMoves();
  void Move(Direction direction);
  void Arrive(Cell cell);
  void AfterMove();
  void Caught();
  void Win();

  void ShowLamps() const;
  void Turn();
  void ShowBeams(bool shown) const;
  void HideArrows() const;
  // Keeps the beams up for a while; the sequence goes on at its end.
  Action Hold(double seconds) const;

  ObjectRef Lamp(int lamp) const { return Piece("spr_water_projector_", lamp); }
  ObjectRef Beam(int lamp) const { return Piece("spr_water_projector_", lamp, "_light"); }
  ObjectRef Arrow(int direction) const { return Piece("spr_water_arrow_", direction); }

  const Variant variant_;
  Crossing crossing_;
  SavedPuzzle<Crossing> saved_{world, win_step};
};

}  // namespace curio::levelext
