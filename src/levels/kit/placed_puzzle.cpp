/*
 * Builds the actions that start a placed puzzle or restore its board, and passes skips and resets
 * on by win step. The conditions are tested when an action runs, but the check that the puzzle has
 * been placed is made while Enter builds it.
 */
#include "levels/kit/placed_puzzle.h"

#include <algorithm>
#include <stdexcept>

#include "framework/rules/steps.h"
#include "levels/kit/puzzle_actions.h"

namespace curio {

Action PlacedPuzzle::Enter(Condition ready) const {
  const std::string step = WinStep();
  const Action mark_started = Action::Instant([step](World& world) {
    if (!world.steps.IsEventStart(step)) world.steps.SetEventStart(step);
  });
  // Only a puzzle with buttons asks PlayedNow, so one without them can be entered before it has a
  // place.
  const Action start = buttons ? IfElse(PlayedNow(), ShowPuzzle(name), mark_started) : mark_started;
  return If(std::move(ready) && NotDone(step), start);
}

Condition PlacedPuzzle::PlayedNow() const {
  // Declared before its owner's PuzzleIn, the puzzle could not tell where it is played.
  if (!place_open) throw std::logic_error("the puzzle " + name + " is entered before it is placed");
  return *place_open;
}

Action PlacedPuzzle::RestoreUnlessWon() const { return If(NotDone(WinStep()), restore); }

void PuzzleRoutes::Add(const PlacedPuzzle& puzzle) {
  // The list holds copies, so a puzzle must be complete when it is added.
  if (puzzle.buttons) puzzles_.push_back(puzzle);
}

void PuzzleRoutes::Skip(World& world, std::string_view step) const {
  if (const PlacedPuzzle* puzzle = Find(step)) puzzle->skip.Run(world);
}

void PuzzleRoutes::Reset(World& world, std::string_view step) const {
  if (const PlacedPuzzle* puzzle = Find(step)) puzzle->reset.Run(world);
}

// The pointer leads into the list, and a later Add can make it invalid.
const PlacedPuzzle* PuzzleRoutes::Find(std::string_view step) const {
  const auto found = std::find_if(puzzles_.begin(), puzzles_.end(),
                                  [step](const PlacedPuzzle& puzzle) { return puzzle.WinStep() == step; });
  return found == puzzles_.end() ? nullptr : &*found;
}

}  // namespace curio
