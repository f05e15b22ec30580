/*
 * Keeps the rules and state of the searchlight board, without drawing or playing anything. A move
 * is a Place followed by a Turn, which steps the lamps and rebuilds the lit grid from the beam
 * table; IsCaught and IsOut then judge the new cell. Lamps, states, rows and columns count from 1.
 */
#include "levels/levelext/mg_water/crossing.h"

#include <algorithm>

namespace curio::levelext {
namespace {

using Beam = Crossing::Beam;

// One row for each lamp, one entry for each state. The row and column steps must not both be 0, or
// the loop in Turn would never leave the board.
constexpr std::array<std::array<Beam, 3>, Crossing::LAMPS> BEAMS{{
    {{{0, 260, 0.8, 1, 0}, {0.8, 431, 1.4, 1, 1}, {1.57, 452, 1.5, 0, 1}}},
    {{{-0.785, 437, 1.4, 1, -1}, {0, 437, 1.4, 1, 0}, {0.785, 437, 1.4, 1, 1}}},
    {{{0.785, 437, 1.4, 1, 1}, {1.57, 500, 1.6, 0, 1}, {2.355, 437, 1.4, -1, 1}}},
    {{{-0.785, 437, 1.4, 1, -1}, {-1.57, 500, 1.6, 0, -1}, {-2.355, 437, 1.4, -1, -1}}},
    {{{-2.355, 500, 1.6, -1, -1}, {3.14, 500, 1.6, -1, 0}, {2.355, 437, 1.4, -1, 1}}},
    {{{-2.355, 500, 1.6, -1, -1}, {3.14, 500, 1.6, -1, 0}, {2.355, 437, 1.4, -1, 1}}},
}};

}  // namespace

const Beam& Crossing::BeamOf(int lamp, int state) { return Nth(Nth(BEAMS, lamp), state); }

bool Crossing::IsOnBoard(Cell cell) {
  return cell.row >= 1 && cell.row <= ROWS && cell.column >= 1 && cell.column <= COLUMNS;
}

bool Crossing::IsLamp(Cell cell) { return PlaceOf(LAMP_CELLS, cell) != 0; }

Crossing::Cell Crossing::Towards(Cell from, Direction direction) {
  switch (direction) {
    case UP: return {from.row - 1, from.column};
    case LEFT: return {from.row, from.column - 1};
    case RIGHT: return {from.row, from.column + 1};
    case DOWN: return {from.row + 1, from.column};
  }
  return from;
}

std::vector<Crossing::Direction> Crossing::Moves() const {
  std::vector<Direction> moves;
  for (const Direction direction : {UP, RIGHT, LEFT, DOWN}) {
    const Cell to = Towards(figure(), direction);
    if (IsOnBoard(to) && !IsLamp(to)) moves.push_back(direction);
  }
  return moves;
}

void Crossing::Turn() {
  for (int lamp = 1; lamp <= LAMPS; ++lamp) {
    int& state = Nth(light, lamp);
    int& sign = Nth(signs, lamp);
    state += sign;
    // The sign flips at either end, so a lamp in state 3 with sign -1 goes 2, 1, 2, 3 and is back
    // after four turns.
    if (state == 1 || state == 3) sign = -sign;
  }
  lit = {};
  for (int lamp = 1; lamp <= LAMPS; ++lamp) {
    const Beam& beam = BeamOf(lamp, Nth(light, lamp));
    // A beam starts on its own lamp and runs to the edge; other lamps in its way do not stop it.
    for (Cell cell = Nth(LAMP_CELLS, lamp); IsOnBoard(cell);
         cell = {cell.row + beam.row_step, cell.column + beam.column_step}) {
      Nth(Nth(lit, cell.row), cell.column) = true;
    }
  }
}

bool Crossing::IsLit(Cell cell) const { return IsOnBoard(cell) && Nth(Nth(lit, cell.row), cell.column); }

bool Crossing::IsSound() const {
  // The record allows 1 to 12 for both numbers of the cell, so a row of 9 is only caught here.
  if (!IsOnBoard(figure()) || IsLamp(figure())) return false;
  for (int lamp = 1; lamp <= LAMPS; ++lamp) {
    const int state = Nth(light, lamp);
    const int sign = Nth(signs, lamp);
    // A wrong sign at an end would step the lamp to 0 or 4, outside the beam table; in state 2
    // either sign will do.
    if (sign == 0 || (state == 3 && sign != -1) || (state == 1 && sign != 1)) return false;
  }
  return true;
}

}  // namespace curio::levelext
