/*
 * Holds the layouts of the signs and the rules by which finds move the puzzle from card to card.
 * The static functions work out places and positions from the tables alone, while Find and Forget
 * change done and state together. IsSound checks the agreement between those two that they keep
 * up.
 */
#include "levels/levelext/mg_ofcomputer/computer_signs.h"

#include <algorithm>

namespace curio::levelext {

// The fourth layout leaves the sign in the last slot free to stand in the top right corner.
const std::array<std::array<Vec2, ComputerSigns::SIGNS>, ComputerSigns::TASKS> ComputerSigns::LAYOUTS{{
    {{{150, 125},
      {420, 500},
      {690, 500},
      {825, 125},
      {555, 600},
      {285, 125},
      {150, 370},
      {690, 600},
      {420, 250},
      {825, 600},
      {690, 125},
      {825, 250},
      {285, 600},
      {555, 500},
      {285, 500}}},
    {{{690, 500},
      {285, 125},
      {150, 125},
      {420, 250},
      {555, 250},
      {150, 370},
      {900, 370},
      {690, 600},
      {150, 250},
      {825, 250},
      {825, 125},
      {555, 500},
      {150, 500},
      {690, 125},
      {825, 600}}},
    {{{555, 500},
      {825, 500},
      {285, 500},
      {285, 125},
      {555, 125},
      {285, 600},
      {150, 250},
      {825, 600},
      {555, 250},
      {900, 370},
      {825, 250},
      {555, 600},
      {420, 250},
      {690, 125},
      {150, 370}}},
    {{{150, 125},
      {420, 125},
      {690, 125},
      {150, 250},
      {420, 250},
      {690, 250},
      {150, 370},
      {150, 500},
      {420, 500},
      {690, 500},
      {150, 600},
      {420, 600},
      {690, 600},
      {825, 600},
      {825, 125}}},
    {{{150, 125},
      {420, 500},
      {420, 125},
      {690, 500},
      {690, 125},
      {150, 600},
      {150, 250},
      {420, 600},
      {420, 250},
      {690, 600},
      {690, 250},
      {150, 370},
      {900, 370},
      {150, 500},
      {285, 500}}},
}};

// Compares the sign with each one on the card: card 2 has 4, 5 and 6, so sign 5 gives 2 and sign 7
// gives 0.
int ComputerSigns::PlaceOnCard(int task, int sign) {
  for (int place = 1; place <= PER_TASK; ++place) {
    if (SignOf(task, place) == sign) return place;
  }
  return 0;
}

// Goes from sign to slot to spot: sign 15 is in the first slot, so layout 1 puts it at (150, 125).
Vec2 ComputerSigns::SpotOf(int task, int sign) { return Nth(Nth(LAYOUTS, task), PlaceOf(SLOT_SIGNS, sign)); }

// With card 3 current, card 2 moves from 435 to 410 and card 4 from 625 to 650.
double ComputerSigns::CardX(int task, int card) {
  const double base = Nth(CARD_BASE, card);
  if (card < task) return base - CARD_ROOM;
  if (card > task) return base + CARD_ROOM;
  return base;
}

bool ComputerSigns::IsSolved(int task) const {
  const std::array<int, PER_TASK>& found = Nth(done, task);
  for (int place = 1; place <= PER_TASK; ++place) {
    if (Nth(found, place) != SignOf(task, place)) return false;
  }
  return true;
}

// The sign must be on the task's card, since place 0 is no entry; ClkSign tests this first.
// Solving card 5 makes the state 6, which is FINISHED.
void ComputerSigns::Find(int task, int sign) {
  Nth(Nth(done, task), PlaceOnCard(task, sign)) = sign;
  if (IsSolved(task)) state = task + 1;
}

void ComputerSigns::Forget(int task) {
  Nth(done, task) = {};
  state = task;
}

bool ComputerSigns::IsSound() const {
  for (int task = 1; task <= TASKS; ++task) {
    if (task < state && !IsSolved(task)) return false;
    for (int place = 1; place <= PER_TASK; ++place) {
      const int found = Nth(Nth(done, task), place);
      // In state 3, card 3 may hold 7 in its first place, but card 4 must be all zeros.
      if (found != 0 && (task > state || found != SignOf(task, place))) return false;
    }
  }
  // Find moves on as soon as a card is full, so the current one cannot be solved. FINISHED is
  // tested first because done has no sixth card.
  return state == FINISHED || !IsSolved(state);
}

}  // namespace curio::levelext
