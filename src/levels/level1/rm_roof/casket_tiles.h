#pragma once

#include "levels/kit/puzzle_format.h"
#include "platform/geometry.h"

namespace curio::level1 {

// The nine tiles of the casket's lid. Any two can be swapped, and they belong in the order of their numbers.
struct CasketTiles {
  static constexpr int SIZE = 3;
  static constexpr int PARTS = SIZE * SIZE;
  static constexpr int LAMPS = 6;

  // Both count from 1, from the top left.
  struct Cell {
    int row;
    int column;

    Vec2 Pos() const;
    bool operator==(const Cell&) const = default;
  };
  using Layout = std::array<std::array<int, SIZE>, SIZE>;

  static constexpr Layout win_state{{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}};

  int PartAt(Cell cell) const { return Nth(Nth(current_state, cell.row), cell.column); }
  Cell FoundCellByPart(int part) const;
  bool IsLit(int lamp) const;
  bool IsSolved() const { return current_state == win_state; }

  void Swap(Cell cell, Cell other);

  static void Describe(auto& io, auto& tiles) {
    using namespace format;
    io("state", tiles.current_state, ArrayOf<ArrayOf<Whole>>{{{1, PARTS}}});
    io("open", tiles.open, FLAG);
  }
  // The winning move is never saved.
  bool IsSound() const;

  Layout current_state{{{1, 3, 2}, {6, 5, 9}, {8, 7, 4}}};
  bool open = false;  // the lid has risen, which it does only after the win
};

// A tile in the hand. It jumps to the cell nearest to the pointer, and stays where the pointer left the board.
struct TileDrag {
  TileDrag(int part, CasketTiles::Cell cell) : cur_part(part), start_cell(cell), target(cell) {}

  void Follow(Vec2 pointer);

  int cur_part;
  CasketTiles::Cell start_cell;
  CasketTiles::Cell target;
  bool off_board = false;
};

}  // namespace curio::level1
