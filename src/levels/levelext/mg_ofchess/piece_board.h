#pragma once

#include <array>
#include <optional>
#include <vector>

#include "levels/kit/puzzle_format.h"

namespace curio::levelext {

// A square of a grid; both count from 1, rows from the top and columns from the left.
struct Square {
  int row;
  int column;
  bool operator==(const Square&) const = default;
};

// Every square of a grid, row by row and each row from the left.
std::vector<Square> SquaresOf(int rows, int columns);

// The hall's chessboard: eight numbered pieces to spread over a board whose two long diagonals are blocked, so that no
// piece could take another along a row, a column or a diagonal, and one of them stands on the marked square.
struct PieceBoard {
  static constexpr int SIZE = 8;
  static constexpr int PIECES = 8;
  static constexpr int BLOCKED = -1;
  static constexpr int FREE = 0;
  static constexpr int TAKEN = 1;

  // Entry j of row i is the square in row i and column j.
  using Grid = std::array<std::array<int, SIZE>, SIZE>;

  // Where pieces 1 to 8 stand at the start, in rows 6 to 8.
  static constexpr std::array<Square, PIECES> START{{{8, 3}, {8, 5}, {8, 7}, {6, 8}, {7, 4}, {7, 6}, {7, 8}, {6, 1}}};
  // The square that the board marks: of all the safe spreads, only those that hold it count.
  static constexpr Square MARKED{3, 7};
  // The columns of the pieces in rows 1 to 8 of each accepted spread.
  static constexpr std::array<std::array<int, SIZE>, 3> ACCEPTED_COLUMNS{{
      {2, 5, 7, 1, 3, 8, 6, 4},
      {6, 3, 7, 2, 8, 5, 1, 4},
      {6, 4, 7, 1, 8, 2, 5, 3},
  }};

  static bool IsBlocked(Square square) { return square.row == square.column || square.row + square.column == SIZE + 1; }
  static bool IsOnBoard(Square square) {
    return square.row >= 1 && square.row <= SIZE && square.column >= 1 && square.column <= SIZE;
  }
  // The occupancy grid of a spread given by the column of each row.
  static Grid Spread(const std::array<int, SIZE>& columns);

  // What a square holds: BLOCKED, FREE or a piece's number.
  int PieceAt(Square square) const { return Nth(Nth(pieces(), square.row), square.column); }
  bool IsFree(Square square) const { return Nth(Nth(occupancy(), square.row), square.column) == FREE; }
  // Nothing while the piece is carried.
  std::optional<Square> SquareOf(int piece) const;

  // Takes the piece off the board, and answers where it stood.
  std::optional<Square> Lift(int piece);
  // Onto a free square.
  void Put(int piece, Square square);
  // Only where the pieces stand counts, not which piece stands where.
  bool IsSolved() const;

  // Both grids agree, every piece stands once on a square that is not blocked, and the diagonals are blocked.
  bool IsSound() const;

  const Grid& occupancy() const { return state[0]; }
  const Grid& pieces() const { return state[1]; }

  static void Describe(auto& io, auto& board) {
    using namespace format;
    io("state", board.state, ArrayOf<ArrayOf<ArrayOf<Whole>>>{{{{BLOCKED, PIECES}}}});
  }

  // The occupancy grid, then the grid of piece numbers.
  std::array<Grid, 2> state = StartState();

 private:
  static std::array<Grid, 2> StartState();
};

}  // namespace curio::levelext
