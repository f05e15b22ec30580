/*
 * Works out the moves on the two rings; both arrays are indexed by direction, so turning shifts
 * state_2 itself along with current_ang, and the solved check needs no angle.
 */
#include "levels/level1/items/keycase_rings.h"

namespace curio::level1 {
namespace {

// Brings a number back into 1 to 8: 0 becomes 8, 9 becomes 1 and -6 becomes 2.
int Wrapped(int slot) { return (slot - 1 + KeycaseRings::SLOTS) % KeycaseRings::SLOTS + 1; }

}  // namespace

int KeycaseRings::KeycaseFind(int piece) const { return std::max(PlaceOf(state_1, piece), PlaceOf(state_2, piece)); }

int KeycaseRings::RingSlot(int direction) const { return Wrapped(direction - current_ang + 1); }

KeycaseRings::Slide KeycaseRings::Cross(int piece) {
  const int direction = KeycaseFind(piece);
  int& outer = Nth(state_1, direction);
  int& inner = Nth(state_2, direction);
  if (outer != EMPTY && inner != EMPTY) return Slide::Blocked;
  std::swap(outer, inner);
  // After the swap, inner holds the piece only if it came from outside.
  return inner == piece ? Slide::In : Slide::Out;
}

void KeycaseRings::Turn(Side side) {
  const bool left = side == Side::Left;
  current_ang = Wrapped(current_ang + (left ? -1 : 1));
  std::rotate(state_2.begin(), left ? state_2.begin() + 1 : state_2.end() - 1, state_2.end());
}

bool KeycaseRings::IsSound() const {
  return std::all_of(wins.begin(), wins.end(), [this](int piece) {
    return std::count(state_1.begin(), state_1.end(), piece) + std::count(state_2.begin(), state_2.end(), piece) == 1;
  });
}

}  // namespace curio::level1
