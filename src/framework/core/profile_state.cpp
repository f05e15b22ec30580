/*
 * Turns modes and progress types into their names and back, and looks up the records of steps.
 */
#include "framework/core/profile_state.h"

#include <algorithm>

#include "platform/callback.h"
#include "platform/format.h"

namespace curio {
namespace {

// The position of the name becomes the enum value, so "hardcore" at index 2 gives
// GameMode::Hardcore. Each name array must keep the order of its enum.
template <class Enum, size_t N>
std::optional<Enum> Parse(const std::array<std::string_view, N>& names, std::string_view name) {
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) return std::nullopt;
  return static_cast<Enum>(found - names.begin());
}

}  // namespace

std::string_view NameOf(GameMode mode) { return GAMEMODE_TYPES.at(static_cast<size_t>(mode)); }
std::string_view NameOf(ProgressType type) { return PROGRESS_TYPES.at(static_cast<size_t>(type)); }
std::optional<GameMode> ParseGameMode(std::string_view name) { return Parse<GameMode>(GAMEMODE_TYPES, name); }

std::optional<ProgressType> ParseProgressType(std::string_view name) {
  return Parse<ProgressType>(PROGRESS_TYPES, name);
}

// The pointer leads into the map and holds until that step is erased, even if others are added.
StepRecord* ProgressRecord::Find(std::string_view step) {
  const auto found = steps.find(step);
  return found == steps.end() ? nullptr : &found->second;
}

const StepRecord* ProgressRecord::Find(std::string_view step) const {
  const auto found = steps.find(step);
  return found == steps.end() ? nullptr : &found->second;
}

StepRecord& ProgressRecord::Step(std::string_view step) {
  StepRecord* record = Find(step);
  // Throws where operator[] would add an empty record, so a misspelt step never gets into the
  // saved progress.
  if (!record) throw ScriptError(Cat("the step '", step, "' has no record"));
  return *record;
}

}  // namespace curio
