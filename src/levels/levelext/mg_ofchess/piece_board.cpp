/*
 * Keeps the first chess stage on two grids of the same shape: one says which squares are taken,
 * the other which piece stands there. Lift and Put change both together, and a move is a Lift
 * followed by a Put. Solving is judged on the occupancy grid alone, so it does not matter which
 * piece stands on which square. Rows and columns count from 1.
 */
#include "levels/levelext/mg_ofchess/piece_board.h"

#include <algorithm>

namespace curio::levelext {
namespace {

constexpr int OCCUPANCY = 0;
constexpr int PIECE_NUMBERS = 1;

template <class Visit>
void ForEachSquare(const Visit& visit) {
  for (const Square square : SquaresOf(PieceBoard::SIZE, PieceBoard::SIZE)) visit(square);
}

int& At(PieceBoard::Grid& grid, Square square) { return Nth(Nth(grid, square.row), square.column); }
int At(const PieceBoard::Grid& grid, Square square) { return Nth(Nth(grid, square.row), square.column); }

PieceBoard::Grid EmptyGrid() {
  PieceBoard::Grid grid{};
  ForEachSquare([&](Square square) { At(grid, square) = PieceBoard::IsBlocked(square) ? PieceBoard::BLOCKED : 0; });
  return grid;
}

}  // namespace

// Goes row by row: SquaresOf(2, 2) gives (1,1), (1,2), (2,1), (2,2), and a count of 0 gives an
// empty list.
std::vector<Square> SquaresOf(int rows, int columns) {
  std::vector<Square> squares;
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= columns; ++column) squares.push_back({row, column});
  }
  return squares;
}

// Takes one square in each row: a list that begins 3, 1 marks row 1 column 3 and row 2 column 1.
PieceBoard::Grid PieceBoard::Spread(const std::array<int, SIZE>& columns) {
  Grid grid = EmptyGrid();
  for (int row = 1; row <= SIZE; ++row) At(grid, {row, Nth(columns, row)}) = TAKEN;
  return grid;
}

std::array<PieceBoard::Grid, 2> PieceBoard::StartState() {
  std::array<Grid, 2> start{EmptyGrid(), EmptyGrid()};
  for (int piece = 1; piece <= PIECES; ++piece) {
    At(start[OCCUPANCY], Nth(START, piece)) = TAKEN;
    At(start[PIECE_NUMBERS], Nth(START, piece)) = piece;
  }
  return start;
}

std::optional<Square> PieceBoard::SquareOf(int piece) const {
  std::optional<Square> found;
  ForEachSquare([&](Square square) {
    // The visit cannot stop early, so the test on found keeps the first match.
    if (!found && PieceAt(square) == piece) found = square;
  });
  return found;
}

std::optional<Square> PieceBoard::Lift(int piece) {
  const std::optional<Square> square = SquareOf(piece);
  if (square) At(state[OCCUPANCY], *square) = At(state[PIECE_NUMBERS], *square) = FREE;
  return square;
}

void PieceBoard::Put(int piece, Square square) {
  // A square that is not free leaves the board as it was, with no report to the caller; a piece
  // already lifted then stands nowhere.
  if (!IsFree(square)) return;
  At(state[OCCUPANCY], square) = TAKEN;
  At(state[PIECE_NUMBERS], square) = piece;
}

bool PieceBoard::IsSolved() const {
  return std::ranges::any_of(ACCEPTED_COLUMNS, [this](const auto& columns) { return occupancy() == Spread(columns); });
}

bool PieceBoard::IsSound() const {
  std::array<int, PIECES> seen{};
  bool sound = true;
  ForEachSquare([&](Square square) {
    const int occupied = At(occupancy(), square);
    const int piece = PieceAt(square);
    if (IsBlocked(square)) {
      sound = sound && occupied == BLOCKED && piece == BLOCKED;
    } else if (piece == FREE) {
      sound = sound && occupied == FREE;
    } else if (piece >= 1 && piece <= PIECES) {
      // The range test above comes first because piece indexes seen; a second square with the same
      // piece brings its count to 2 and fails.
      sound = sound && occupied == TAKEN && ++Nth(seen, piece) == 1;
    } else {
      sound = false;
    }
  });
  // A lifted piece has a count of 0, so a board between Lift and Put is not sound.
  return sound && std::ranges::all_of(seen, [](int count) { return count == 1; });
}

}  // namespace curio::levelext
