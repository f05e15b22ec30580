#include "levels/kit/puzzle.h"

#include <algorithm>

#include "framework/core/object_names.h"
#include "framework/rules/steps.h"

namespace curio {
namespace {

constexpr std::string_view REPLAY_MARK = "_scr";

}  // namespace

Puzzle::Puzzle(World& world, std::string_view name) : Location(world, name), win_step("win_" + BareName(name)) {}

bool Puzzle::IsReplay() const { return name.ends_with(REPLAY_MARK); }

bool Puzzle::IsWon() const { return world.steps.IsEventDone(win_step); }

std::string Puzzle::OwnName(std::string story_name) const {
  if (!IsReplay()) return story_name;
  const size_t second_word_end = story_name.find('_', story_name.find('_') + 1);
  return story_name.insert(std::min(second_word_end, story_name.size()), REPLAY_MARK);
}

}  // namespace curio
