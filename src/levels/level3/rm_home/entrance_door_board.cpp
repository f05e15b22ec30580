/*
 * Slides a button into the empty cell linked to it and checks the win by colour alone. Buttons and
 * colours sit in two parallel rows, so a slide must change both.
 */
#include "levels/level3/rm_home/entrance_door_board.h"

#include <algorithm>

namespace curio::level3 {

int EntranceDoorBoard::FreeNeighbour(int cell) const {
  if (cell < 1 || cell > CELLS || ButtonOn(cell) == EMPTY) return NONE;
  for (const int neighbour : Nth(entrancedoor_routes, cell)) {
    if (neighbour != NONE && ButtonOn(neighbour) == EMPTY) return neighbour;
  }
  return NONE;
}

int EntranceDoorBoard::Slide(int cell) {
  const int to = FreeNeighbour(cell);
  if (to == NONE) return NONE;
  // From the start board, Slide(6) moves button 5 and its colour 3 to cell 5. Swapping only one of
  // the rows would make IsSound fail.
  std::swap(Nth(value, to), Nth(value, cell));
  std::swap(Nth(value_c, to), Nth(value_c, cell));
  return to;
}

bool EntranceDoorBoard::EntrancedoorCheckWin() const {
  for (int cell = 4; cell <= CELLS; ++cell) {
    if (Nth(value_c, cell) != Nth(entrancedoor_win_c, cell)) return false;
  }
  return true;
}

bool EntranceDoorBoard::IsSound() const {
  Row sorted = value;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < CELLS; ++i) {
    if (sorted.at(i) != i) return false;
  }
  return value_c == ColoursOf(value);
}

}  // namespace curio::level3
