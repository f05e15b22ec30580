/*
 * Answers questions about the loaded chapter's steps by joining two sources: the chapter table
 * gives their names and order, the profile's progress records tell which are done. Nothing is
 * cached, so each answer reflects the present state.
 */
#include "devtools/walkthrough.h"

#include "framework/core/chapter_loader.h"
#include "platform/format.h"

namespace curio {

std::span<const std::string> Walkthrough::GetProgressNames() const {
  // With no chapter table the span is empty, so Count gives 0 and the searches below find nothing.
  if (!world_.chapter.game) return {};
  return world_.chapter.game->progress_names;
}

std::span<const std::string> Walkthrough::GetRoomNames() const {
  if (!world_.chapter.game) return {};
  return world_.chapter.game->room_names;
}

ProgressRecord& Walkthrough::GetGlobalProgress() const { return world_.profile_state.Progress(); }

const std::string& Walkthrough::Step(int number) const {
  // Step 1 is at index 0; 0 and Count() + 1 both throw.
  if (number < 1 || number > Count()) throw ScriptError(Cat("the walkthrough has no step ", number));
  return GetProgressNames()[static_cast<size_t>(number - 1)];
}

std::optional<int> Walkthrough::NumberOf(std::string_view step) const {
  for (int number = 1; number <= Count(); ++number) {
    if (Step(number) == step) return number;
  }
  return std::nullopt;
}

bool Walkthrough::IsOpen(std::string_view step) const {
  const StepRecord* record = GetGlobalProgress().Find(step);
  return record && !record->done;
}

bool Walkthrough::IsDone(std::string_view step) const {
  const StepRecord* record = GetGlobalProgress().Find(step);
  return record && record->done;
}

std::optional<int> Walkthrough::FirstOpen() const {
  for (int number = 1; number <= Count(); ++number) {
    // Finds the earliest gap: with 1 and 3 done and 2 open, it gives 2.
    if (IsOpen(Step(number))) return number;
  }
  return std::nullopt;
}

}  // namespace curio
