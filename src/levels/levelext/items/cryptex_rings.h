#pragma once

#include "levels/kit/puzzle_format.h"

namespace curio::levelext {

// The cryptex's five rings of six coloured faces. Each press rolls one ring a face down; the cryptex opens once the
// middle row of the three in view shows the first colour all across. Rows count from 1 at the top face in view,
// columns from 1 at the left; each cell is a colour from 1 to 5.
struct CryptexRings {
  static constexpr int ROWS = 6;
  static constexpr int COLUMNS = 5;
  static constexpr int COLOURS = 5;
  static constexpr int GOAL_ROW = 2;
  static constexpr int GOAL_COLOUR = 1;

  using Layout = std::array<std::array<int, COLUMNS>, ROWS>;
  // Each ring holds the first colour once, two of them in view.
  static constexpr Layout START{{
      {1, 3, 1, 2, 4},
      {4, 2, 5, 3, 5},
      {2, 5, 3, 4, 2},
      {5, 4, 2, 5, 3},
      {3, 2, 4, 1, 5},
      {2, 1, 3, 4, 1},
  }};
  // What a skip shows: the start with every ring rolled to its place.
  static constexpr Layout SOLVED_PICTURE{{
      {2, 2, 3, 5, 5},
      {1, 1, 1, 1, 1},
      {4, 3, 5, 4, 4},
      {2, 2, 3, 2, 5},
      {5, 5, 2, 3, 2},
      {3, 4, 4, 4, 3},
  }};

  static int At(const Layout& layout, int row, int column) { return Nth(Nth(layout, row), column); }
  int At(int row, int column) const { return At(state, row, column); }
  // Every face of the ring one down, the last to the top.
  void Roll(int column);
  bool IsSolved() const;

  static void Describe(auto& io, auto& rings) {
    constexpr format::ArrayOf<format::ArrayOf<format::Whole>> LAYOUT{{{1, COLOURS}}};
    io("state", rings.state, LAYOUT);
  }
  // Rolls cannot change what a ring holds, only where.
  bool IsSound() const;

  Layout state = START;
};

}  // namespace curio::levelext
