/*
 * Lists the busy objects of the scene by name, together with a flight of the mover, which is asked
 * for separately. CurrentActivity puts the busy objects to IsStanding, which drops long timers by
 * their time and other objects by their name.
 */
#include "runner/activity.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "platform/format.h"
#include "platform/mover.h"
#include "platform/platform.h"
#include "platform/scene.h"

namespace curio {
namespace {

// Parts of the names of objects that start themselves again and again.
constexpr std::string_view STANDING[] = {
    "_reload",
    "tmr_mus_env",
    "_fps",
    "tmr_cheater_review",
    "tmr_internet_reconnect",
    "menu_monster",
    "tmr_gear",
    "spr_menu_but_gear",
    "tmr_menu_paralax",
    "tmr_menu_performance",
    "tmr_menu_sneakpeak",
    "_lizard",
    "_replace",
    "int_inventory_timer_active_portable",
    "tmr_int_achievement_give",
};
constexpr double LONGEST_PAUSE = 10;  // within a sequence

bool HasStandingName(const std::string& name) {
  // A name with both "morph" and "int_" is not cleared here: it still goes through the list.
  if (Contains(name, "morph") && !Contains(name, "int_")) return true;
  return std::ranges::any_of(STANDING, [&](std::string_view part) { return Contains(name, part); });
}

bool IsStanding(const Node& node) {
  // Comes before the cache, since it depends on the node's time and not its name. A timer of
  // exactly 10 still counts as activity.
  if (node.kind == Kind::Timer && node.time > LONGEST_PAUSE) return true;
  // Asked of every busy object in every tick that a script waits through.
  static std::unordered_map<std::string, bool> known;
  const auto [found, is_new] = known.try_emplace(std::string(node.name));
  if (is_new) found->second = HasStandingName(found->first);
  return found->second;
}

}  // namespace

Activity CurrentActivity(Platform& platform) {
  Activity activity;
  if (platform.mover.IsFlying()) activity.objects.push_back("a flight");
  for (const ObjectRef& object : platform.scene.Busy()) {
    if (IsStanding(*object)) continue;
    activity.objects.emplace_back(object->name);
    activity.has_video |= object->kind == Kind::Video && object->playing;
  }
  return activity;
}

}  // namespace curio
