/*
 * Gives SavedPuzzle access to the fields in its win step's record, and the means to check and
 * report them.
 */
#include "levels/kit/saved_puzzle.h"

#include "framework/core/profile_state.h"
#include "framework/core/trace.h"
#include "framework/rules/steps.h"

namespace curio {

Value& PuzzleFields::Fields() const { return world_.steps.Record(step_).own; }

bool PuzzleFields::Holds(const Value& fields) const {
  // Compares one way only: saved fields that `fields` lacks are ignored.
  const Value& saved = Fields();
  return std::all_of(fields.Fields().begin(), fields.Fields().end(),
                     [&saved](const auto& field) { return saved[field.first] == field.second; });
}

void PuzzleFields::ReportDamage() const {
  // Prints the record as it stands, so Load calls this before it saves the start position over it.
  world_.trace.Debug("The saved state of " + step_ +
                     " is damaged, so the puzzle starts afresh: " + Fields().ToString());
}

}  // namespace curio
