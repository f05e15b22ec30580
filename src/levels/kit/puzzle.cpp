#include "levels/kit/puzzle.h"

#include "framework/core/object_names.h"
#include "framework/rules/steps.h"
#include "levels/kit/replay_list.h"

namespace curio {
namespace {

constexpr std::string_view REPLAY_MARK = "_scr";

}  // namespace

Puzzle::Puzzle(World& world, std::string_view name) : Location(world, name), win_step("win_" + BareName(name)) {}

bool Puzzle::IsReplay() const { return name.ends_with(REPLAY_MARK); }

bool Puzzle::IsWon() const { return world.steps.IsEventDone(win_step); }

std::string Puzzle::OwnName(std::string story_name) const { return IsReplay() ? ReplayName(story_name) : story_name; }

}  // namespace curio
