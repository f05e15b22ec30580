#pragma once

#include "levels/kit/puzzle_format.h"

namespace curio::level2 {

// The toy's board: sixteen buttons, each pointing a few steps along its row or column at another. The first press is
// free; every later one must hit the button that the last one points at, and any other press clears the board. The
// sixteen jumps make one round through every button, so whoever follows them from anywhere lights them all.
struct ToyBoard {
  static constexpr int SIZE = 4;

  enum Direction { RIGHT = 1, DOWN, LEFT, UP };
  struct Jump {
    int length;
    Direction direction;
  };
  // Rows count from 1 at the top, columns from 1 at the left; {0, 0} is no button.
  struct Cell {
    int row = 0;
    int column = 0;
    bool operator==(const Cell&) const = default;
  };

  using Row = std::array<Jump, SIZE>;
  static constexpr std::array<Row, SIZE> array_buttons{{
      {{{3, RIGHT}, {1, RIGHT}, {1, DOWN}, {2, DOWN}}},
      {{{2, DOWN}, {2, DOWN}, {2, LEFT}, {2, LEFT}}},
      {{{2, UP}, {2, UP}, {2, LEFT}, {2, LEFT}}},
      {{{3, RIGHT}, {1, RIGHT}, {1, UP}, {2, UP}}},
  }};

  static const Jump& JumpOf(Cell cell) { return Nth(Nth(array_buttons, cell.row), cell.column); }
  // The button that a button points at.
  static Cell Target(Cell cell);

  bool IsLit(Cell cell) const { return Nth(Nth(array_fill, cell.row), cell.column) == 1; }
  Cell Forecast() const { return {forecast[0], forecast[1]}; }
  // A dark button that the last press points at, or any dark one before the first press.
  bool Accepts(Cell cell) const;
  // Lights an accepted button, which then points at the next.
  void Light(Cell cell);
  bool CheckWin() const;

  static void Describe(auto& io, auto& board) {
    constexpr format::ArrayOf<format::ArrayOf<format::Whole>> GRID{{format::BIT}};
    io("state", board.array_fill, GRID);
    io("forecast", board.forecast, format::ArrayOf<format::Whole>{{0, SIZE}});
  }
  // A forecast is a whole button or none.
  bool IsSound() const { return (forecast[0] == 0) == (forecast[1] == 0); }

  std::array<std::array<int, SIZE>, SIZE> array_fill{};  // 1 = lit
  std::array<int, 2> forecast{};                         // row and column; {0, 0} = the next press is free
};

}  // namespace curio::level2
