#pragma once

#include <optional>
#include <vector>

#include "levels/kit/puzzle_format.h"

namespace curio::levelext {

// The toolbox's four tiles on a grid of five rows and three columns. Tile n never leaves row n: it moves only when
// nothing lies below it in its column, down to the empty bottom row, along it and up into another column whose cells
// are free from its row down. All four tiles in the third column open the box. Rows and columns count from 1, from
// the top left; a cell holds 0 or the number of its tile.
struct ToolboxBoard {
  static constexpr int ROWS = 5;
  static constexpr int COLUMNS = 3;
  static constexpr int TILES = 4;
  static constexpr int GOAL_COLUMN = 3;

  struct Cell {
    int row = 0;
    int column = 0;
    bool operator==(const Cell&) const = default;
  };
  using Grid = std::array<std::array<int, COLUMNS>, ROWS>;
  static constexpr Grid START{{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {0, 0, 0}}};

  int At(Cell cell) const { return Nth(Nth(array, cell.row), cell.column); }
  // Where the tile lies.
  Cell Find(int tile) const;
  // Whether a tile could come into the cell: it and every cell below it in its column are empty.
  bool IsOpen(Cell cell) const;
  // Where the tile may go; none while a tile lies below it.
  std::vector<Cell> Targets(int tile) const;
  bool CanMove(int tile, Cell to) const;
  // The four corners of the way there: down its column to the bottom row, along it, and up again.
  std::array<Cell, 4> Path(int tile, Cell to) const;
  void Move(int tile, Cell to);
  bool IsSolved() const;

  static void Describe(auto& io, auto& board) {
    using namespace format;
    io("state", board, Record{[](auto& field, auto& it) {
         field("clk", it.clk, Whole{0, TILES});
         field("array", it.array, ArrayOf<ArrayOf<Whole>>{{{0, TILES}}});
       }});
  }
  // Each tile once, in its own row.
  bool IsSound() const;

  int clk = 0;  // the selected tile, 0 for none
  Grid array = START;
};

}  // namespace curio::levelext
