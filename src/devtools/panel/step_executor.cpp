/*
 * Moves the chapter's progress by marking steps done or open, then runs the reactions of the place
 * the player is in, so that the scene matches. Every change goes through Execute, which raises the
 * executing flag for both parts of the work. The walkthrough supplies the order of the steps and
 * tells which are open or done.
 */
#include "devtools/panel/step_executor.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "framework/core/navigation.h"
#include "framework/core/reactions.h"
#include "framework/core/room_switcher.h"
#include "framework/interface/game_widgets.h"
#include "framework/rules/steps.h"

namespace curio {

void StepExecutor::ProgressExecute(int firstevent_number, int lastevent_number) {
  Execute([&] {
    // From 8 to 4, steps 8, 7, 6 and 5 are reopened. From 5 to 4 the range is merely empty: no
    // step changes and no chapter is reloaded.
    if (firstevent_number > lastevent_number + 1) {
      for (int i = firstevent_number; i > lastevent_number; --i) TakeBack(walkthrough_.Step(i));
      return ReloadChapter();
    }
    const int last = std::min(lastevent_number, walkthrough_.Count());
    for (int i = firstevent_number; i <= last; ++i) Complete(walkthrough_.Step(i));
  });
}

void StepExecutor::ProgressStep() {
  if (!world.chapter.game) return;
  Execute([this] {
    if (const std::optional<int> first = walkthrough_.FirstOpen()) Complete(walkthrough_.Step(*first));
  });
}

void StepExecutor::InsertFastExecuterFunc(std::string_view prg) {
  if (const std::optional<int> first = walkthrough_.FirstOpen()) {
    // Ends one before the step: with 3 open first and the target 6, steps 3 to 5 are completed;
    // with 8 open first and the target 3, steps 8 to 3 are reopened. An unknown step counts as
    // number 1.
    ProgressExecute(*first, walkthrough_.NumberOf(prg).value_or(1) - 1);
  }
}

// Dispatched, so that a reaction that fails cannot leave the flag up.
void StepExecutor::Execute(const Callback& change_steps) {
  is_progress_executing_now_ = true;
  platform.Dispatch([&] {
    change_steps();
    // Has to follow the changes, as the room's handlers react to the new state of the steps.
    CatchUp();
  });
  is_progress_executing_now_ = false;
}

void StepExecutor::Complete(const std::string& step) {
  // A step that is not open is passed over, so its subscribers are not queued again.
  if (!walkthrough_.IsOpen(step)) return;
  world.steps.SetEventDone(step);
  world.reactions.AddSubscribersToQueue(step);
}

void StepExecutor::TakeBack(const std::string& step) {
  if (!walkthrough_.IsDone(step)) return;
  StepRecord& record = walkthrough_.GetGlobalProgress().Step(step);
  record.done = record.start = false;
  record.own.Erase("state");
}

void StepExecutor::ReloadChapter() {
  const ProfileState& state = world.profile_state;
  // Standard progress reloads the chapter it has stored, extended progress goes to its first
  // chapter, and another type reloads nothing.
  if (state.currentprogress == ProgressType::Std) world.chapter.LevelSwitch(state.Progress().common.chapter);
  if (state.currentprogress == ProgressType::Ext)
    world.chapter.LevelSwitch(world.game.modules.FirstChapter(ProgressType::Ext));
}

void StepExecutor::CatchUp() {
  // The room is looked up while the field is empty and then stays until someone sets it anew.
  if (currentroom.empty()) currentroom = world.room.GetCurrent();
  world.reactions.CallRoomEventHandlers(std::string(currentroom));  // a reaction may change the location
  if (const auto zone = world.navigation.GetCurrentSubRoom()) world.reactions.CallRoomEventHandlers(*zone);
  if (const std::string view = world.game_widgets.GetCurrentInv(); !view.empty()) {
    world.reactions.CallRoomEventHandlers(view);
  }
}

}  // namespace curio
