/*
 * Decides which steps the snow may take among the bars and converts between cells and points. A
 * drag asks CanMove at the pick-up, then turns pointer positions into cells with CellAt and offers
 * them to StepTo, the one method here that changes the snow's place.
 */
#include "levels/level3/rm_backyard_3/hatch_board.h"

#include <cmath>
#include <cstdlib>

namespace curio::level3 {
namespace {

constexpr HatchBoard::Cell BESIDE[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// Counting from 1: the centre nearest to the point, the lower one when it lies halfway.
int NearestOf(double point, double first, double step) {
  // With first -204 and step 63, the halfway point -172.5 gives ceil(0) + 1 = 1, and -172 already
  // gives 2.
  return static_cast<int>(std::ceil((point - first) / step - 0.5)) + 1;
}

}  // namespace

bool HatchBoard::Inside(Cell cell) {
  return cell.row >= 1 && cell.row <= SIZE && cell.column >= 1 && cell.column <= SIZE;
}

bool HatchBoard::IsBar(int layout, Cell cell) {
  // Out of range counts as no bar, so callers test Inside as well. Layout 2, row 1, column 3 reads
  // value 5 * 1 + 3 = 8 of the row, a bar.
  if (!Inside(cell) || layout < 1 || layout > LAYOUTS) return false;
  return Nth(Nth(CAGE_STORAGE, cell.row), SIZE * (layout - 1) + cell.column) == 1;
}

bool HatchBoard::AreNeighbours(Cell cell, Cell other) {
  return std::abs(cell.row - other.row) + std::abs(cell.column - other.column) == 1;
}

Vec2 HatchBoard::CentreOf(Cell cell) {
  return {FIRST_CENTRE.x + CELL_STEP.x * (cell.column - 1), FIRST_CENTRE.y + CELL_STEP.y * (cell.row - 1)};
}

HatchBoard::Cell HatchBoard::CellAt(Vec2 point) {
  return {NearestOf(point.y, FIRST_CENTRE.y, CELL_STEP.y), NearestOf(point.x, FIRST_CENTRE.x, CELL_STEP.x)};
}

bool HatchBoard::CanMove() const {
  const Cell here = Snow();
  if (IsBar(cage, here)) return false;
  for (const Cell step : BESIDE) {
    const Cell next{here.row + step.row, here.column + step.column};
    if (Inside(next) && !IsBar(cage, next)) return true;
  }
  return false;
}

bool HatchBoard::StepTo(Cell cell) {
  // The snow's own cell is at distance 0 and a diagonal one at 2, so both are refused. A bar on
  // the snow's own cell is left to CanMove.
  if (!Inside(cell) || !AreNeighbours(Snow(), cell) || IsBar(cage, cell)) return false;
  snow = {cell.row, cell.column};
  return true;
}

}  // namespace curio::level3
