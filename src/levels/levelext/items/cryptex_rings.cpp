/*
 * Rolls single rings of the layout and judges the whole of it: a win depends on the goal row
 * alone, while a sound layout needs each ring to be some rotation of its start.
 */
#include "levels/levelext/items/cryptex_rings.h"

namespace curio::levelext {
namespace {

using Ring = std::array<int, CryptexRings::ROWS>;

Ring RingOf(const CryptexRings::Layout& layout, int column) {
  Ring ring{};
  for (int row = 1; row <= CryptexRings::ROWS; ++row) Nth(ring, row) = CryptexRings::At(layout, row, column);
  return ring;
}

}  // namespace

void CryptexRings::Roll(int column) {
  // The last face is kept before it is overwritten, and the loop climbs from the bottom so that
  // each row copies a neighbour not yet changed: 1, 4, 2, 5, 3, 2 becomes 2, 1, 4, 2, 5, 3.
  const int last = At(ROWS, column);
  for (int row = ROWS; row >= 2; --row) Nth(Nth(state, row), column) = At(row - 1, column);
  Nth(Nth(state, 1), column) = last;
}

bool CryptexRings::IsSolved() const {
  for (int column = 1; column <= COLUMNS; ++column) {
    if (At(GOAL_ROW, column) != GOAL_COLOUR) return false;
  }
  return true;
}

bool CryptexRings::IsSound() const {
  for (int column = 1; column <= COLUMNS; ++column) {
    Ring ring = RingOf(state, column);
    const Ring start = RingOf(START, column);
    bool found = false;
    // Six turns of the copy try every position; ring 1 after one roll matches at turn 1.
    for (int turn = 0; turn < ROWS && !found; ++turn) {
      found = ring == start;
      std::rotate(ring.begin(), ring.begin() + 1, ring.end());
    }
    if (!found) return false;
  }
  return true;
}

}  // namespace curio::levelext
