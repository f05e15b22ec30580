#pragma once

#include <array>

#include "levels/kit/puzzle_format.h"
#include "platform/geometry.h"

namespace curio::level3 {

// The cage over the hatch: a lump of snow is pushed across a board of 5 x 5 cells, one cell at a time, from the bottom
// right corner to the top right one. Bars block cells, and three buttons switch among three layouts of bars, so the
// way through changes layouts on the way. A switch leaves the snow where it is, also under a bar, and from there it
// cannot move until a layout frees its cell again.
struct HatchBoard {
  static constexpr int SIZE = 5;
  static constexpr int LAYOUTS = 3;

  struct Cell {
    int row;
    int column;
    bool operator==(const Cell&) const = default;
  };
  static constexpr Cell START{5, 5};
  static constexpr Cell TARGET{1, 5};

  // The three layouts side by side, five values of each in a row, columns from left to right; 1 is a bar.
  // clang-format off
  static constexpr std::array<std::array<int, SIZE * LAYOUTS>, SIZE> CAGE_STORAGE{{
      {1, 0, 0, 1, 0,   0, 0, 1, 0, 0,   1, 0, 0, 0, 0},
      {0, 1, 0, 1, 1,   0, 1, 0, 1, 1,   1, 0, 1, 0, 1},
      {1, 0, 1, 0, 0,   0, 1, 0, 0, 0,   0, 1, 0, 1, 0},
      {0, 1, 1, 0, 0,   1, 0, 1, 1, 1,   1, 0, 1, 0, 1},
      {1, 0, 0, 1, 0,   0, 1, 0, 0, 0,   0, 0, 1, 0, 0}}};
  // clang-format on

  // The board's space has its origin at the middle of the game field; these are the centres of the cells.
  static constexpr Vec2 FIRST_CENTRE{-204, -113};
  static constexpr Vec2 CELL_STEP{63, 58};

  static bool Inside(Cell cell);
  static bool IsBar(int layout, Cell cell);
  static bool AreNeighbours(Cell cell, Cell other);
  static Vec2 CentreOf(Cell cell);
  // The cell whose centre is nearest on each axis, halfway counting for the lower-numbered one. It may lie outside.
  static Cell CellAt(Vec2 point);

  Cell Snow() const { return {snow[0], snow[1]}; }
  // The snow can be picked up only with a free cell beside it and no bar of the layout on its own cell.
  bool CanMove() const;
  // Moves it onto a cell beside it that the layout leaves free, and says whether it went.
  bool StepTo(Cell cell);
  bool IsSolved() const { return Snow() == TARGET; }

  static void Describe(auto& io, auto& board) {
    using namespace format;
    io("state", board, Record{[](auto& field, auto& state) {
         field("snow", state.snow, ArrayOf<Whole>{{1, SIZE}});
         field("cage", state.cage, Whole{1, LAYOUTS});
       }});
  }

  std::array<int, 2> snow{START.row, START.column};  // row and column
  int cage = 1;                                      // the layout shown
};

}  // namespace curio::level3
