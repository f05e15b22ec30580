#pragma once

#include <vector>

#include "levels/kit/puzzle_format.h"

namespace curio::level1 {

// Sixteen switches, each of which flips its neighbours with it, and three pictures to match one after another.
struct Switchboard {
  static constexpr int SIZE = 4;
  static constexpr int LEVELS = 3;

  // Both count from 1, from the top left.
  struct Cell {
    int row;
    int column;
  };
  using Grid = std::array<std::array<bool, SIZE>, SIZE>;

  static std::vector<Cell> AllCells();

  bool IsOn(Cell cell) const;
  bool IsWanted(Cell cell) const;
  bool MatchesPicture() const;
  bool IsLastLevel() const { return level == LEVELS; }

  // Answers the switches that flipped.
  std::vector<Cell> Press(Cell cell);
  void SwitchAllOff() { Nth(state, level) = {}; }

  static void Describe(auto& io, auto& board) {
    using namespace format;
    io("level", board.level, Whole{1, LEVELS});
    io("state", board.state, ArrayOf<ArrayOf<ArrayOf<Whole>>>{{{BIT}}});
  }
  bool IsSound() const;

  int level = 1;
  std::array<Grid, LEVELS> state{};
};

}  // namespace curio::level1
