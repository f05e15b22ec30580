/*
 * Carries out the moves of the lock as pure data, with no drawing, and checks a state for
 * consistency. A disc turn changes which image a position shows, whereas a centre turn moves the
 * discs on and leaves the shown images alone, so a centre turn cannot open the lock. Discs,
 * positions and sprites count from 1.
 */
#include "levels/levelext/mg_entering/disc_lock.h"

#include <algorithm>

namespace curio::levelext {
namespace {

using Disc = DiscLock::Disc;

// Clockwise the bottom chip goes up to the left; counter-clockwise up to the right.
Disc Clockwise(const Disc& disc) {
  using enum DiscLock::Slot;
  Disc turned;
  turned.at(TOP_LEFT) = disc.at(BOT);
  turned.at(TOP_RIGHT) = disc.at(TOP_LEFT);
  turned.at(BOT) = disc.at(TOP_RIGHT);
  return turned;
}

// Two thirds of a turn one way end where one third the other way does.
Disc CounterClockwise(const Disc& disc) { return Clockwise(Clockwise(disc)); }

}  // namespace

void DiscLock::TurnDisc(int disc) {
  Disc& chips_of = Nth(round_child, disc);
  chips_of = Clockwise(chips_of);
  Nth(ang, disc) -= STEP;
  const int position = PositionOf(disc);
  // At the start position 1 reads BOT of disc 1 and shows 5; one turn brings image 4 to BOT, and
  // chips goes from 5, 4, 3 to 4, 4, 3.
  Nth(chips, position) = chips_of.at(Nth(keys, position)).image;
}

void DiscLock::TurnCentre(int direction) {
  double& centre = ang.back();
  centre += STEP * direction;
  // Three steps make 6.27999, just past 6.27, so the third step in one direction puts the angle
  // back to exactly 0.
  if (centre > FULL_TURN || centre < -FULL_TURN) centre = 0;
  if (direction > 0) {
    std::rotate(round_chips.rbegin(), round_chips.rbegin() + 1, round_chips.rend());
  } else {
    std::rotate(round_chips.begin(), round_chips.begin() + 1, round_chips.end());
  }
  for (int position = 1; position <= DISCS; ++position) {
    Disc& disc = Nth(round_child, Nth(round_chips, position));
    // Turning the slots against the centre keeps the same chip facing the middle: for +1, disc 3
    // goes from position 3 to 1, and its TOP_LEFT chip moves to BOT, the key there.
    disc = direction > 0 ? CounterClockwise(disc) : Clockwise(disc);
    disc.at(Nth(keys, position)).image = Nth(chips, position);
  }
}

// The keys never change, each disc holds its three chip objects once, and the positions show what counts there.
bool DiscLock::IsSound() const {
  if (keys != KEYS) return false;
  std::array<int, IMAGES> images{};
  for (const Disc& disc : round_child) {
    std::array<bool, DISCS> seen{};
    for (const Chip& chip : disc) {
      if (Nth(seen, chip.sprite)) return false;
      Nth(seen, chip.sprite) = true;
      ++Nth(images, chip.image);
    }
  }
  // Turns merely move images about, so the tally stays that of FIRST_DISCS: 1, 2 and 3 once, 4, 5
  // and 6 twice.
  if (images != std::array<int, IMAGES>{1, 1, 1, 2, 2, 2}) return false;
  for (int position = 1; position <= DISCS; ++position) {
    if (At(Nth(round_chips, position), Nth(keys, position)).image != Shown(position)) return false;
  }
  return true;
}

}  // namespace curio::levelext
