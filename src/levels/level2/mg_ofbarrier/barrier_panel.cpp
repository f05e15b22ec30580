/*
 * Keeps the choices of the barrier puzzle and decides when a stage is complete, without touching
 * the screen. Choose writes the same choice in three forms, flag, is_used and state, and IsSound
 * checks that they agree.
 */
#include "levels/level2/mg_ofbarrier/barrier_panel.h"

#include <utility>

namespace curio::level2 {
namespace {

constexpr int SHUFFLE_ROUNDS = 5;

}  // namespace

BarrierPanel::Press BarrierPanel::Choose(int row, int button) {
  // Read first, because the next lines overwrite the row's choice.
  const int before = ChoiceOf(row);
  Nth(flag, row) = true;
  Nth(is_used, row) = {row, button};
  // In stage 1, button 3 of row 2 is stored as 6.
  Nth(Nth(state, stage), row) = NumberOf(row, button);
  if (before == 0) return Press::Chosen;
  return before == button ? Press::Again : Press::Moved;
}

// Stage 2, for example, wants 2, 5 and 8. A row without a choice holds 0 and fails.
bool BarrierPanel::IsAllFound() const {
  for (int row = 1; row <= ROWS; ++row) {
    if (Nth(Nth(state, stage), row) != NumberOf(row, stage)) return false;
  }
  return true;
}

void BarrierPanel::NextStage() {
  // Only the choices of the stage in play are cleared; state keeps the numbers of the finished
  // stages.
  is_used = {};
  flag = {};
  ++stage;
}

// The rows of the stage in play agree with their choices, and every number belongs to its row.
bool BarrierPanel::IsSound() const {
  for (int row = 1; row <= ROWS; ++row) {
    for (const std::array<int, ROWS>& chosen : state) {
      const int number = Nth(chosen, row);
      if (number != 0 && (number < NumberOf(row, 1) || number > NumberOf(row, BUTTONS))) return false;
    }
    const std::array<int, 2> choice = Nth(is_used, row);
    const bool has_choice = choice != std::array<int, 2>{};
    if (has_choice != Nth(flag, row) || (has_choice && (choice[0] != row || choice[1] < 1))) return false;
    if (Nth(Nth(state, stage), row) != (has_choice ? NumberOf(row, choice[1]) : 0)) return false;
  }
  return true;
}

void Shuffle(ButtonPlaces& places, const std::function<int()>& toss) {
  for (int round = 0; round < SHUFFLE_ROUNDS; ++round) {
    // Two pairs in each round make ten tosses in all. One round can carry the first button to the
    // end, but the last only one place forward.
    for (size_t pair = 0; pair + 1 < places.size(); ++pair) {
      if (toss() == 2) std::swap(places.at(pair), places.at(pair + 1));
    }
  }
}

}  // namespace curio::level2
