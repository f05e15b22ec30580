/*
 * Finds the slot at a position and checks that a layout holds each part once.
 */
#include "levels/level3/mg_fieldremoval/field_board.h"

#include <algorithm>

namespace curio::level3 {

int FieldBoard::SlotAt(Vec2 place) { return PlaceOf(COORDS, place); }

// A layout with two 3s and no 2 fails at part 2, whose count is 0.
bool FieldBoard::IsSound() const {
  for (int part = 1; part <= PARTS; ++part) {
    if (std::ranges::count(state, part) != 1) return false;
  }
  return true;
}

}  // namespace curio::level3
