/*
 * Builds the action that ends a chapter. The destination is settled when the action runs, not when
 * it is built: the module table is asked first, then the caller's `next`, and the credits are the
 * last resort. The choice is itself an action, run on the same world.
 */
#include "levels/kit/endings.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "framework/core/profile_state.h"
#include "framework/rules/bonus_rooms.h"

namespace curio {
namespace {

Action SwitchChapter(NextChapter next) {
  return Action::Instant([next = std::move(next)](World& world) {
    CommonRecord& common = world.profile_state.Progress().common;
    common.currentroom = next.room;
    if (world.game.modules.Lacks(next.chapter)) common.chapter = next.chapter;
    world.chapter.LevelSwitch(next.chapter);
  });
}

// The credits count the progress in play as won when its last step is done.
Action EnterCredits() {
  return Action::Instant([](World& world) { world.bonus_rooms.EnterBonusRm("rm_credits"); });
}

}  // namespace

Action LeaveChapter(std::optional<NextChapter> next) {
  return Action::Instant([next = std::move(next)](World& world) {
    if (const ChapterEntry* follower = world.game.modules.FollowerOf(world.chapter.Level())) {
      // The follower's own entry supplies the room as well, so nothing of `next` is used here.
      return SwitchChapter({follower->name, follower->follows->room}).Run(world);
    }
    (next ? SwitchChapter(*next) : EnterCredits()).Run(world);
  });
}

}  // namespace curio
