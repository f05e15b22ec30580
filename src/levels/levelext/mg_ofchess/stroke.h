#pragma once

#include <array>
#include <optional>
#include <vector>

#include "levels/levelext/mg_ofchess/piece_board.h"

namespace curio::levelext {

// The chessboard's second stage: one stroke over a grid of 4 rows by 8 columns, from square to neighbouring square as
// a king moves, which must pass through the squares of a figure and no others.
struct Stroke {
  static constexpr int ROWS = 4;
  static constexpr int COLUMNS = 8;
  static constexpr int ROUNDS = 3;

  // The figure of each round, as one chain of neighbouring squares.
  static const std::array<std::vector<Square>, ROUNDS> FIGURES;

  static bool IsOnGrid(Square square) {
    return square.row >= 1 && square.row <= ROWS && square.column >= 1 && square.column <= COLUMNS;
  }
  static bool AreNeighbours(Square a, Square b);

  // What entering a square did, for the drawing to follow.
  struct Change {
    enum Kind { NOTHING, ADDED, STEPPED_BACK };
    Kind kind = NOTHING;
    // Added: the new end. Stepped back: the square that is the end again.
    Square square{};
    // Added: the square before the end, passed straight through, whose dot goes.
    std::optional<Square> passed;
    // Stepped back: the square left, whose dot goes since it is no longer a corner.
    std::optional<Square> left;
  };

  // The pointer comes onto a square, pressed there or carried there. A square that is not next to the path's end adds
  // nothing; going back onto the square before the end takes the end off again.
  Change Enter(Square square);
  // The stroke holds every square of the round's figure, in any order and as often as it likes, and no other.
  bool Matches(int round) const;

  // The squares in the order they joined, some perhaps more than once.
  std::vector<Square> path;
  // The first square and every square where the path turned, whose dots stay.
  std::vector<Square> corners;
};

}  // namespace curio::levelext
