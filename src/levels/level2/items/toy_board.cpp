/*
 * Holds the rules of the toy's board: where a button points, which press counts and when all are
 * lit.
 */
#include "levels/level2/items/toy_board.h"

namespace curio::level2 {

ToyBoard::Cell ToyBoard::Target(Cell cell) {
  const Jump& jump = JumpOf(cell);
  switch (jump.direction) {
    case RIGHT: return {cell.row, cell.column + jump.length};
    case DOWN: return {cell.row + jump.length, cell.column};
    case LEFT: return {cell.row, cell.column - jump.length};
    case UP: return {cell.row - jump.length, cell.column};
  }
  return {};
}

// Pressing {1, 1} forecasts {1, 4}, so only that button is accepted next. After the sixteenth
// press the forecast is the first button, already lit, and nothing more is accepted.
bool ToyBoard::Accepts(Cell cell) const { return !IsLit(cell) && (forecast[0] == 0 || Forecast() == cell); }

void ToyBoard::Light(Cell cell) {
  Nth(Nth(array_fill, cell.row), cell.column) = 1;
  const Cell next = Target(cell);
  forecast = {next.row, next.column};
}

bool ToyBoard::CheckWin() const {
  return std::all_of(array_fill.begin(), array_fill.end(),
                     [](const auto& row) { return std::find(row.begin(), row.end(), 0) == row.end(); });
}

}  // namespace curio::level2
