#pragma once

#include "levels/kit/mini_game.h"
#include "levels/kit/saved_puzzle.h"
#include "levels/levelext/mg_entering/disc_lock.h"

namespace curio::levelext {

// The mansion door: turn the small discs and the centre until the three middle chips show the code.
class DoorLock : public MiniGame {
 public:
  struct Variant {
    bool skip_turns_home;    // a skip first turns the discs home and shows them solved
    bool reset_full_circle;  // a reset turns a centre at rest once round
  };
  static constexpr Variant STORY{.skip_turns_home = true, .reset_full_circle = true};
  static constexpr Variant REPLAY{.skip_turns_home = false, .reset_full_circle = false};

  DoorLock(World& world, std::string_view name, Variant variant) : MiniGame(world, name), variant_(variant) {}

  // A replay that the selector makes playable again is reset whole: the pieces go home at once, the record stays.
  void Reset(std::string_view how) override;
  void Skip(std::string_view) override;

 private:
  void SetUp() override;
  void Begin() override { saved_.Save({}); }
  void Restore() override;

  void RoundClk(int disc);
  void RoundClkEnd(int disc);
  void CentreClk(int direction);
  void Mix();
  void Win();
  void WinEnd();
  void ButtonEnter(const std::string& button) const;
  void ButtonLeave(const std::string& button) const;

  // Lays the lock out: angles, and every chip's picture.
  void Show() const;
  double StartOfTurnHome() const;

  ObjectRef Disc(int disc) const { return Piece("spr_entering_round", disc); }
  ObjectRef Chip(int disc, int sprite) const { return Piece("spr_entering_part", disc, "_", sprite); }
  ObjectRef Middle(int position) const { return Piece("spr_entering_round4_part", position); }
  ObjectRef Centre() const { return Piece("obj_entering_centre"); }

  const Variant variant_;
  DiscLock lock_;
  SavedPuzzle<DiscLock> saved_{world, win_step};
};

}  // namespace curio::levelext
