#pragma once

#include <array>
#include <vector>

#include "levels/kit/puzzle_format.h"

namespace curio::levelext {

// A walk across a board of 7 rows by 12 columns, from the bottom-left corner to an exit in the top row, past six
// searchlights that turn a step after every move.
struct Crossing {
  static constexpr int ROWS = 7;
  static constexpr int COLUMNS = 12;
  static constexpr int LAMPS = 6;
  // Every searchlight is back where it began after this many turns.
  static constexpr int CYCLE = 4;

  // Both count from 1: rows from the top, columns from the left.
  struct Cell {
    int row;
    int column;
    bool operator==(const Cell&) const = default;
  };
  static constexpr Cell START{7, 1};
  static constexpr Cell EXIT{1, 11};
  static constexpr std::array<Cell, LAMPS> LAMP_CELLS{{{1, 1}, {1, 8}, {4, 1}, {3, 12}, {7, 3}, {7, 10}}};

  enum Direction { UP = 1, LEFT = 2, RIGHT = 3, DOWN = 4 };
  static constexpr int DIRECTIONS = 4;

  // How a searchlight looks and what it lights in one of its three states. The angle turns the lamp, whose beam runs
  // along its own +y; a step of +1 row is downwards.
  struct Beam {
    double angle;
    double y;
    double scale_y;
    int row_step;
    int column_step;
  };
  static const Beam& BeamOf(int lamp, int state);

  static constexpr std::array<int, LAMPS> FIRST_LIGHT{3, 3, 1, 2, 1, 1};
  static constexpr std::array<int, LAMPS> FIRST_SIGNS{-1, -1, 1, 1, 1, 1};

  static bool IsOnBoard(Cell cell);
  static bool IsLamp(Cell cell);
  static Cell Towards(Cell from, Direction direction);

  // The moves from the figure's cell, in the order in which they are offered: up, right, left, down. None leads off the
  // board or onto a searchlight; a lit cell is a move like any other.
  std::vector<Direction> Moves() const;
  // Every searchlight turns a step, and the lit cells follow.
  void Turn();
  // What the searchlights light now: nothing until they first turn after a start or a load.
  bool IsLit(Cell cell) const;
  // Caught in a beam; the start is safe.
  bool IsCaught() const { return figure() != START && IsLit(figure()); }
  bool IsOut() const { return figure() == EXIT; }

  Cell figure() const { return {pos[0], pos[1]}; }
  void Place(Cell cell) { pos = {cell.row, cell.column}; }

  // A damaged record can hold a figure off the board or signs that disagree with the states.
  bool IsSound() const;

  static void Describe(auto& io, auto& crossing) {
    using namespace format;
    io("state", crossing, Record{[](auto& field, auto& state) {
         field("first", state.first, FLAG);
         field("pos", state.pos, ArrayOf<Whole>{{1, COLUMNS}});
         field("light", state.light, ArrayOf<Whole>{{1, 3}});
         field("signs", state.signs, ArrayOf<Whole>{{-1, 1}});
       }});
  }

  bool first = false;  // the searchlights have been shown through a whole turn
  std::array<int, 2> pos{START.row, START.column};
  std::array<int, LAMPS> light = FIRST_LIGHT;
  std::array<int, LAMPS> signs = FIRST_SIGNS;
  std::array<std::array<bool, COLUMNS>, ROWS> lit{};
};

}  // namespace curio::levelext
