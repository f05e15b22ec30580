/*
 * Swaps the slots of two fragments within one layer and checks that a layout keeps the layers
 * apart.
 */
#include "levels/level2/rm_hidingplace/sign_plate.h"

#include <utility>

namespace curio::level2 {

bool SignPlate::Swap(int fragment, int other) {
  if (fragment == other || GroupOf(fragment) != GroupOf(other)) return false;
  std::swap(Nth(states, fragment), Nth(states, other));
  return true;
}

bool SignPlate::IsSound() const {
  for (int fragment = 1; fragment <= FRAGMENTS; ++fragment) {
    const bool odd_slot = SlotOf(fragment) % 2 == 1;
    // Fragment 7 on slot 10 passes: an even slot, second group.
    if (odd_slot != (GroupOf(fragment) == 1)) return false;
  }
  return true;
}

}  // namespace curio::level2
