#include "levels/levelext/rm_mansion_4/electrolock.h"

namespace curio::levelext {

Electrolock::Entry Electrolock::Press(int digit) {
  // A count that has run past the last slot is no entry at all.
  if (cur_key < 1 || cur_key > SLOTS) {
    Clear();
    return Entry::Cleared;
  }
  Nth(state, cur_key) = digit;
  if (cur_key < SLOTS) {
    ++cur_key;
    return Entry::Next;
  }
  if (state == CODE) return Entry::Opens;
  Clear();
  return Entry::Cleared;
}

}  // namespace curio::levelext
