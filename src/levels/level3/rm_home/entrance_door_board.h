#pragma once

#include <array>

#include "levels/kit/puzzle_format.h"

namespace curio::level3 {

// The lock of the house door: nine cells in three rows of three, joined along the rows and columns and by the two
// diagonals from the bottom middle cell up to the middle row's ends. Eight coloured buttons stand on eight cells; a
// button slides along a link into the empty cell. The door opens once the middle row holds the three buttons of
// colour 2 and the bottom row the three of colour 3, in any order; the top row is not looked at.
struct EntranceDoorBoard {
  static constexpr int CELLS = 9;
  static constexpr int BUTTONS = 8;
  static constexpr int COLOURS = 3;
  static constexpr int EMPTY = 0;
  static constexpr int NONE = 0;

  // Entry i is what stands on cell i + 1: a button, or EMPTY; or the colour of that button.
  using Row = std::array<int, CELLS>;

  static constexpr std::array<int, BUTTONS> colour_of{3, 2, 2, 1, 3, 3, 2, 1};
  static constexpr Row start{1, 2, 3, 4, EMPTY, 5, 6, 7, 8};
  // What a skip lays out.
  static constexpr Row solved{4, 8, EMPTY, 2, 3, 7, 1, 5, 6};
  // The colours wanted on each cell; only cells 4 to 9 count.
  static constexpr Row entrancedoor_win_c{1, 1, 0, 2, 2, 2, 3, 3, 3};
  // The cells linked to each one, in the order in which a press tries them; NONE fills the row.
  static constexpr std::array<std::array<int, 5>, CELLS> entrancedoor_routes{{
      {2, 4, NONE, NONE, NONE},
      {1, 5, 3, NONE, NONE},
      {2, 6, NONE, NONE, NONE},
      {1, 5, 7, 8, NONE},
      {2, 4, 6, 8, NONE},
      {3, 5, 8, 9, NONE},
      {4, 8, NONE, NONE, NONE},
      {7, 4, 5, 6, 9},
      {6, 8, NONE, NONE, NONE},
  }};

  // The colours of the buttons that a row holds, 0 for the empty cell.
  static constexpr Row ColoursOf(const Row& buttons) {
    Row colours{};
    for (int cell = 0; cell < CELLS; ++cell) {
      const int button = buttons.at(cell);
      colours.at(cell) = button == EMPTY ? 0 : colour_of.at(button - 1);
    }
    return colours;
  }

  int ButtonOn(int cell) const { return Nth(value, cell); }
  // Where the button on the cell would slide to, or NONE: the empty cell and a button with no empty cell linked to
  // it stay put.
  int FreeNeighbour(int cell) const;
  // Slides the button from the cell into the empty cell linked to it, and says which cell that was, or NONE.
  int Slide(int cell);
  bool EntrancedoorCheckWin() const;

  static void Describe(auto& io, auto& board) {
    using namespace format;
    io("entrancedoor", board, Record{[](auto& field, auto& lists) {
         field("value", lists.value, ArrayOf<Whole>{{0, BUTTONS}});
         field("value_c", lists.value_c, ArrayOf<Whole>{{0, COLOURS}});
       }});
  }
  // Each button once, one empty cell, and every colour that of the button on its cell.
  bool IsSound() const;

  Row value = start;
  Row value_c = ColoursOf(start);
};

}  // namespace curio::level3
