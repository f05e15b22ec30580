/*
 * Runs the list from opening to win. Showing it turns inventory input off, folds the saved finds
 * into the rows and only then hands them to the panel. What is left is summed in `countdown_`;
 * each completed task lowers it by one, and at zero the win is written to the profile before the
 * panel is told of the last find. Hiding undoes the changes to input and zoom. The panel is looked
 * up anew for every call, and without one the panel part of the call is skipped.
 */
#include "framework/interface/task_list.h"

#include <algorithm>

#include "framework/core/chapter_loader.h"
#include "framework/core/location.h"
#include "framework/core/object_names.h"
#include "framework/core/profile_state.h"
#include "framework/core/room_switcher.h"
#include "framework/interface/interface.h"
#include "framework/interface/widgets/inventory_bar.h"
#include "framework/interface/widgets/task_header.h"
#include "framework/interface/widgets/task_panel.h"
#include "framework/rules/achievements.h"
#include "framework/rules/locks.h"
#include "platform/format.h"
#include "platform/messages.h"

namespace curio {

TaskPanel* TaskList::Panel() const { return world.interface.Find<TaskPanel>(); }

std::string TaskList::ShownScene() const { return BareName(world.room.GetCurrent()); }

void TaskList::TaskPanelTaskAdd(TaskRows& tasks, std::string_view task, int count, bool marked, HintPath hint) {
  tasks.Add({.name = std::string(task), .count = count, .marked = marked, .hint = std::move(hint)});
}

void TaskList::TaskPanelShow(const TaskRows& tasks) {
  world.achievements.PassingHoStart();
  world.interface.WidgetSetInput(InterfaceWidget::Inventory, false);
  Send(msg::PinchZoom{.enabled = true});
  // Must come before the panel gets the rows, which then carry reduced counts and task ids instead
  // of bare names.
  ApplySavedFinds(tasks);

  // With a header, the inventory bar stays and adapts to it; without one, the inventory fades out
  // altogether. `TaskPanelHide` makes the same choice again.
  if (auto* header = world.interface.Find<TaskHeader>()) {
    header->Show();
    if (auto* bar = world.interface.Find<InventoryBar>()) bar->ShowForTaskHeader();
    if (TaskPanel* panel = Panel()) panel->ShowForTaskHeader(tasks);
  } else {
    world.interface.WidgetSetVisible(InterfaceWidget::Inventory, false, Fade::Yes);
    if (TaskPanel* panel = Panel()) panel->Show(tasks);
  }
}

// Rows are shared, so these changes reach the caller's list despite the const reference. Run it
// once per filled list: a second pass would subtract the finds again and build an id out of an id.
// In "pantry", a row "cup" of 3 with two saved finds becomes "tsk_pantry_cup" with count 1, and
// adds 1 to `countdown_`.
void TaskList::ApplySavedFinds(const TaskRows& tasks) {
  const std::string name = ShownScene();
  StepRecord& record = world.profile_state.Progress().Step("win_" + name);
  countdown_ = 0;
  for (TaskRow& row : tasks) {
    // A saved unmark can only clear a mark, never set one. Both this lookup and the count of finds
    // need the bare task name, so the renaming follows them.
    const auto unmarked = record.unmark.find(row.name);
    if (unmarked != record.unmark.end() && unmarked->second) row.marked = false;
    row.count -= static_cast<int>(std::ranges::count(record.found, row.name, &FindRecord::task));
    row.name = TaskPanelGetTaskId(name, row.name);
    countdown_ += row.count;
    record.start = true;
  }
}

void TaskList::TaskPanelHide() {
  world.achievements.PassingHoStop();
  world.interface.WidgetSetInput(InterfaceWidget::Inventory, true);
  Send(msg::PinchZoom{.enabled = false});

  if (auto* header = world.interface.Find<TaskHeader>()) {
    header->Hide();
    if (auto* bar = world.interface.Find<InventoryBar>()) bar->HideForTaskHeader();
    if (TaskPanel* panel = Panel()) panel->HideForTaskHeader();
  } else {
    world.interface.WidgetSetVisible(InterfaceWidget::Inventory, true, Fade::Yes);
    if (TaskPanel* panel = Panel()) panel->Hide();
  }
}

void TaskList::TaskPanelTaskComplete(std::string_view name, std::string_view task, std::string_view object,
                                     bool no_anim) {
  // Only the step onto zero wins, so a further call cannot win a second time. The win comes first,
  // so input is already locked when the panel starts on the row.
  if (--countdown_ == 0) Win();
  if (TaskPanel* panel = Panel()) panel->CompleteTask(TaskPanelGetTaskId(name, task), object, no_anim);
}

// Input stays locked until the last row's animation brings the completion dialog.
void TaskList::Win() {
  const std::string name = ShownScene();
  ProgressRecord& progress = world.profile_state.Progress();
  progress.Step("win_" + name).done = true;
  // The saved room moves on to the exit at once, if the chapter has one for this scene, without
  // waiting for the player to leave.
  if (const auto exit_room = world.chapter.ExitRoom("ho_" + name)) progress.common.currentroom = exit_room;
  world.locks.Lock(true);
  if (Location* search = world.chapter.FindLocation("ho_" + name)) search->HoComplete();
}

std::string TaskList::TaskPanelGetTaskId(std::string_view name, std::string_view task) const {
  constexpr std::string_view REPLAY_SUFFIX = "_scr";
  // In a replay the last four characters are cut unchecked: "pantry_scr" and "cup" give
  // "tsk_pantry_cup". The minimum keeps a shorter name from being cut beyond its start, which
  // would be undefined.
  if (world.profile_state.IsReplay()) name.remove_suffix(std::min(name.size(), REPLAY_SUFFIX.size()));
  return Cat("tsk_", name, "_", task);
}

void TaskList::TaskPanelTaskMark(std::string_view name, std::string_view task) {
  if (TaskPanel* panel = Panel()) panel->SetTaskMark(TaskPanelGetTaskId(name, task), true);
}

void TaskList::TaskPanelTaskUnmark(std::string_view name, std::string_view task) {
  if (TaskPanel* panel = Panel()) panel->SetTaskMark(TaskPanelGetTaskId(name, task), false);
}

void TaskList::TaskPanelHoHintShow() {
  if (TaskPanel* panel = Panel()) panel->ShowHoHint();
}

std::vector<HoHintTarget> TaskList::TaskPanelGetHoHint() {
  return Panel() ? Panel()->GetHoHint() : std::vector<HoHintTarget>{};
}

void TaskList::TaskPanelHideTextPanel(std::string_view name) {
  if (TaskPanel* panel = Panel()) panel->Skin().HideTextPanel(name);
}

void TaskList::TaskPanelShowTextPanel(std::string_view name) {
  if (TaskPanel* panel = Panel()) panel->Skin().ShowTextPanel(name);
}

void TaskList::TaskPanelShowTitle() {
  if (TaskPanel* panel = Panel()) panel->Skin().ShowTitle();
}

void TaskList::TaskPanelHideTitle() {
  if (TaskPanel* panel = Panel()) panel->Skin().HideTitle();
}

}  // namespace curio
