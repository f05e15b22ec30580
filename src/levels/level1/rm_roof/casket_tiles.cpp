/*
 * Holds the rules of the tile board: where cells lie, which part is where, which lamps shine, and
 * which cell a dragged tile aims for. Rows, columns and parts count from 1.
 */
#include "levels/level1/rm_roof/casket_tiles.h"

namespace curio::level1 {
namespace {

constexpr double CASKET_START_X = -64;
constexpr double CASKET_START_Y = -71;
constexpr double CASKET_DIFF = 62;

// The one or two parts that must be home for each lamp to shine.
constexpr std::array<std::array<int, 2>, CasketTiles::LAMPS> LAMP_PARTS{
    {{1, 2}, {3, 3}, {6, 9}, {4, 7}, {7, 8}, {9, 9}}};

CasketTiles::Cell HomeOf(int part) { return {(part - 1) / CasketTiles::SIZE + 1, (part - 1) % CasketTiles::SIZE + 1}; }

// Half-way between two rows or columns, the lower one.
int Nearest(double from_first) { return static_cast<int>(std::ceil(from_first / CASKET_DIFF - 0.5)) + 1; }

}  // namespace

Vec2 CasketTiles::Cell::Pos() const {
  return {CASKET_START_X + CASKET_DIFF * (column - 1), CASKET_START_Y + CASKET_DIFF * (row - 1)};
}

CasketTiles::Cell CasketTiles::FoundCellByPart(int part) const {
  for (int row = 1; row <= SIZE; ++row) {
    // A column of 0 means that the part is not in this row. If no row has it, the empty cell
    // returned below tells the caller so.
    if (const int column = PlaceOf(Nth(current_state, row), part)) return {row, column};
  }
  return {};
}

bool CasketTiles::IsLit(int lamp) const {
  const auto& parts = Nth(LAMP_PARTS, lamp);
  return std::all_of(parts.begin(), parts.end(), [this](int part) { return PartAt(HomeOf(part)) == part; });
}

void CasketTiles::Swap(Cell cell, Cell other) {
  std::swap(Nth(Nth(current_state, cell.row), cell.column), Nth(Nth(current_state, other.row), other.column));
}

// A position passes if no part is missing and it is not yet solved.
bool CasketTiles::IsSound() const {
  for (int part = 1; part <= PARTS; ++part) {
    if (FoundCellByPart(part) == Cell{}) return false;
  }
  return !IsSolved();
}

void TileDrag::Follow(Vec2 pointer) {
  // An x of 40 lies 104 from the first column; 104 / 62 - 0.5 is about 1.18, which rounds up to 2
  // and gives column 3.
  const CasketTiles::Cell nearest{Nearest(pointer.y - CASKET_START_Y), Nearest(pointer.x - CASKET_START_X)};
  const CasketTiles::Cell on_board{std::clamp(nearest.row, 1, CasketTiles::SIZE),
                                   std::clamp(nearest.column, 1, CasketTiles::SIZE)};
  const bool was_off_board = std::exchange(off_board, nearest != on_board);
  // On leaving the board the target moves to the nearest edge cell once, then stays there until
  // the pointer is back over the board.
  if (!off_board || !was_off_board) target = on_board;
}

}  // namespace curio::level1
