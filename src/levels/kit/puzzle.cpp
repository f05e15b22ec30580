/*
 * Lets one puzzle class serve the story and the replay, told apart by the ending of the location's
 * name. Names spelled for the story pass through OwnName, which changes them in a replay only.
 */
#include "levels/kit/puzzle.h"

#include "framework/core/object_names.h"
#include "framework/core/reactions.h"
#include "framework/rules/steps.h"
#include "levels/kit/replay_list.h"

namespace curio {
namespace {

constexpr std::string_view REPLAY_MARK = "_scr";
// What the replay selector passes to Reset.
constexpr std::string_view FULL_RESET = "true";

}  // namespace

Puzzle::Puzzle(World& world, std::string_view name) : Location(world, name), win_step("win_" + BareName(name)) {}

bool Puzzle::IsReplay() const { return name.ends_with(REPLAY_MARK); }

bool Puzzle::IsWon() const { return world.steps.IsEventDone(win_step); }

bool Puzzle::IsFullReset(std::string_view how) const { return IsReplay() && how == FULL_RESET; }

// For a step "use_key", both callbacks subscribe to "use_key", `in_hand` alone to "use_key_inv"
// and `here` alone to "use_key_loc". Only `here` is tied to this location's name.
void Puzzle::ReactsToUse(std::string_view step, Callback in_hand, Callback here) const {
  world.reactions.AddSubscriber(step, here, name);
  world.reactions.AddSubscriber(step, in_hand);
  world.reactions.AddSubscriber(Cat(step, "_inv"), in_hand);
  world.reactions.AddSubscriber(Cat(step, "_loc"), here, name);
}

std::string Puzzle::OwnName(std::string story_name) const { return IsReplay() ? ReplayName(story_name) : story_name; }

}  // namespace curio
