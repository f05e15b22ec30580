#pragma once

#include <limits>

#include "levels/kit/puzzle_format.h"
#include "levels/kit/saved_puzzle.h"

namespace curio::level3 {

// The fight with the villain: three stages of two circles with four elements each. An element of the inner circle
// counts once it is clicked while it lies over an element of the outer one.
struct FightBoard {
  static constexpr int STAGES = 3;
  static constexpr int ELEMENTS = 4;

  bool IsFound(int element) const { return Nth(Nth(state, stage), element); }
  void Find(int element) { Nth(Nth(state, stage), element) = true; }
  bool IsStageDone() const;
  bool IsLastStage() const { return stage == STAGES; }
  // The stage in play starts again; the earlier ones stay won.
  void ClearStage() { Nth(state, stage) = {}; }

  static void Describe(auto& io, auto& board) {
    using namespace format;
    io("state", board.state, ArrayOf<ArrayOf<Flag>>{{FLAG}});
    // A later stage than the last is read as the last.
    io("stage", board.stage, Whole{1, std::numeric_limits<int>::max()});
    io("is_win", board.is_win, FLAG);
  }

  std::array<std::array<bool, ELEMENTS>, STAGES> state{};
  int stage = 1;
  bool is_win = false;
};

// The fight's fields in its win step. Beside the board it keeps whether the intro has been seen to its end, which a
// fresh board leaves alone; a board that was cleared (`state` false) reads as a fresh one.
class SavedFight : public PuzzleFields {
 public:
  using PuzzleFields::PuzzleFields;

  bool HasBoard() const;
  // The defaults if there is no board; a damaged one is logged and replaced by them.
  FightBoard Load() const;
  void Save(const FightBoard& board) const;
  // The next Load gives the defaults.
  void Clear() const;

  bool SawIntro() const;
  void SetSawIntro(bool saw) const;
};

}  // namespace curio::level3
