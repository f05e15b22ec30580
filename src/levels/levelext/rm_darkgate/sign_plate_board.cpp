/*
 * Looks up, swaps and checks the tiles of a layout. A swap trades only the tile numbers, so the
 * turns, which are kept by tile, stay with their tiles.
 */
#include "levels/levelext/rm_darkgate/sign_plate_board.h"

#include <algorithm>
#include <utility>

namespace curio::levelext {

int SignPlateBoard::SlotOf(int tile) const {
  for (int slot = 1; slot <= TILES; ++slot) {
    if (Nth(array, slot).tile == tile) return slot;
  }
  return NONE;
}

void SignPlateBoard::Swap(int tile, int other) {
  const int slot = SlotOf(tile);
  const int other_slot = SlotOf(other);
  if (slot == NONE || other_slot == NONE) return;
  std::swap(Nth(array, slot).tile, Nth(array, other_slot).tile);
}

bool SignPlateBoard::IsSolved() const {
  for (int i = 1; i <= TILES; ++i) {
    if (Nth(array, i) != Entry{i, 1}) return false;
  }
  return true;
}

bool SignPlateBoard::IsSound() const {
  std::array<bool, TILES> seen{};
  for (const Entry& entry : array) {
    // A tile seen twice fails here; twelve entries without a repeat, each read as 1 to 12, must
    // hold every tile once.
    if (std::exchange(Nth(seen, entry.tile), true)) return false;
  }
  return first == NONE || SlotOf(first) != NONE;
}

}  // namespace curio::levelext
