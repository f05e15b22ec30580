// The bookkeeping of small searches and of hide-and-seek: their counts and step records.

#include <algorithm>

#include "framework/core/chapter_loader.h"
#include "framework/core/location.h"
#include "framework/core/object_names.h"
#include "framework/core/profile_state.h"
#include "framework/core/room_switcher.h"
#include "framework/core/zone_presenter.h"
#include "framework/interface/game_widgets.h"
#include "framework/interface/interface.h"
#include "framework/interface/widgets/hide_n_seek.h"
#include "framework/interface/widgets/task_mini_panel.h"
#include "framework/rules/achievements.h"
#include "framework/rules/locks.h"
#include "platform/format.h"
#include "platform/messages.h"

namespace curio {
namespace {

// Marks the name of a search that is the replay form of a story search; TaskMiniPanelGetTaskId
// cuts it off.
constexpr std::string_view REPLAY_SUFFIX = "_scr";

// Returns a reference into the saved progress, so what callers write to it is recorded directly.
// The search "bicycle" has its record under "win_bicycle".
StepRecord& WinRecord(ProfileState& profile_state, std::string_view search) {
  return profile_state.Progress().Step(Cat("win_", search));
}

// Brings a row to where the player left off. A row of 3 with two finds recorded under its task
// comes out with a count of 1, and a mark that was taken off stays off.
void ApplyProgress(const StepRecord& record, TaskRow& row) {
  const auto unmark = record.unmark.find(row.name);
  if (unmark != record.unmark.end() && unmark->second) row.marked = false;
  row.count -= static_cast<int>(std::ranges::count(record.found, row.name, &FindRecord::task));
}

// Tasks are numbered from 1. A missing value, one that is not an integer and one below 1 all give
// 1.
int CurrentTask(const StepRecord& record) { return std::max(1, record.own["current"].AsInt().value_or(1)); }

}  // namespace

void GameWidgets::WidgetTaskMiniPanelAdd(double depth) {
  world.interface.CustomWidgetAdd<TaskMiniPanel>(InterfaceWidget::TaskMiniPanel, depth);
}

void GameWidgets::TaskMiniPanelTaskAdd(TaskRows& tasks, std::string_view task, int count, bool marked, HintPath hint) {
  tasks.Add({.name = std::string(task), .count = count, .marked = marked, .hint = std::move(hint)});
}

void GameWidgets::TaskMiniPanelShow(const TaskRows& tasks, std::string_view scene, std::optional<Vec2> position) {
  world.achievements.PassingHoStart(scene);
  const std::string search = SearchName(scene);
  StepRecord& record = WinRecord(world.profile_state, search);
  mini_objects_left_ = 0;
  // The loop changes the rows themselves, although the table is passed as const: counts shrink and
  // names become text ids. Hand over a freshly built table each time, since a second pass would
  // prefix the names again.
  for (TaskRow& row : tasks) {
    if (record.start) ApplyProgress(record, row);
    // This has to follow ApplyProgress, which matches the record by the plain task name.
    row.name = TaskMiniPanelGetTaskId(search, row.name);
    // Adds up the objects still to find, which TaskMiniPanelTaskComplete counts down. Rows of 3
    // and 2 with one object already found give 4.
    mini_objects_left_ += row.count;
    record.start = true;
  }
  if (auto* panel = world.interface.Find<TaskMiniPanel>()) panel->Show(tasks, position);
}

void GameWidgets::TaskMiniPanelHide(std::string_view scene) {
  world.achievements.PassingHoStop(scene);
  if (auto* panel = world.interface.Find<TaskMiniPanel>()) panel->Hide();
}

void GameWidgets::TaskMiniPanelTaskComplete(std::string_view scene, std::string_view task, std::string_view object,
                                            bool no_anim) {
  const std::string search = SearchName(scene);
  // One call stands for one object. The test is for exactly 0, so the search finishes once, and
  // further calls take the counter below 0 without finishing it again. The counter runs whether or
  // not there is a panel.
  if (--mini_objects_left_ == 0) FinishSmallSearch(search);
  if (auto* panel = world.interface.Find<TaskMiniPanel>()) {
    panel->CompleteTask(scene, TaskMiniPanelGetTaskId(search, task), object, no_anim);
  }
}

// Records the result before anything reacts to it: the step is done and the saved room is moved to
// the exit, if there is one, by the time the owner is told. Input is locked before that call and
// is not released here.
void GameWidgets::FinishSmallSearch(const std::string& search) {
  WinRecord(world.profile_state, search).done = true;
  if (auto exit = world.chapter.ExitRoom("ho_" + search)) world.profile_state.Progress().common.currentroom = exit;
  world.locks.Lock(true);
  // A search belongs to a location or to a zoom zone, and the location is tried first. For
  // "bicycle" that means "ho_bicycle", then "zz_bicycle".
  if (Location* location = world.chapter.FindLocation("ho_" + search)) {
    location->MiniHoComplete();
  } else if (const ZoomZone* zone = world.subroom.Find("zz_" + search)) {
    Call(zone->mini_ho_complete);
  }
}

void GameWidgets::TaskMiniPanelTaskMark(std::string_view scene, std::string_view task) {
  if (auto* panel = world.interface.Find<TaskMiniPanel>()) {
    panel->SetTaskMark(TaskMiniPanelGetTaskId(SearchName(scene), task), true);
  }
}

void GameWidgets::TaskMiniPanelTaskUnmark(std::string_view scene, std::string_view task) {
  if (auto* panel = world.interface.Find<TaskMiniPanel>()) {
    panel->SetTaskMark(TaskMiniPanelGetTaskId(SearchName(scene), task), false);
  }
}

GameWidgets::Hint GameWidgets::TaskMiniPanelGetHoHint() {
  auto* panel = world.interface.Find<TaskMiniPanel>();
  return panel ? panel->GetHoHint() : std::nullopt;
}

void GameWidgets::TaskMiniPanelHoHintShow() {
  if (auto* panel = world.interface.Find<TaskMiniPanel>()) panel->ShowHoHint();
}

std::string GameWidgets::SearchName(std::string_view scene) const {
  return BareName(scene.empty() ? std::string_view(world.room.GetCurrent()) : scene);
}

// A replay uses the texts of the story's search.
std::string GameWidgets::TaskMiniPanelGetTaskId(std::string_view search, std::string_view task) const {
  // In a replay the search "attic_scr" with the task "lamp" gives "tsk_attic_lamp". Just the text
  // id loses the suffix; the step record is looked up under the full name, so replay and story
  // progress stay apart.
  if (world.profile_state.IsReplay() && search.ends_with(REPLAY_SUFFIX)) search.remove_suffix(REPLAY_SUFFIX.size());
  return Cat("tsk_", search, "_", task);
}

void GameWidgets::HideNSeekAdd(double depth) {
  world.interface.CustomWidgetAdd<HideNSeek>(InterfaceWidget::HideNSeek, depth);
}

void GameWidgets::HideNSeekShow(int tasks_count, std::vector<std::string> hint_table) {
  SetInterfaceForHideNSeek(true);
  const std::string search = SearchName({});
  StepRecord& record = WinRecord(world.profile_state, search);
  const int current = CurrentTask(record);
  record.own.Set("current", current);
  record.start = true;
  // The tasks before the current one are done: with 10 tasks and the record at 4, there are 7
  // left.
  hidenseek_tasks_left_ = tasks_count - (current - 1);
  if (auto* line = world.interface.Find<HideNSeek>()) line->Show(search, current, std::move(hint_table));
}

void GameWidgets::HideNSeekHide() {
  SetInterfaceForHideNSeek(false);
  if (auto* line = world.interface.Find<HideNSeek>()) line->Hide();
}

void GameWidgets::HideNSeekTaskComplete() {
  // The record is found through the shown location, so this must be called before the player is
  // moved elsewhere.
  StepRecord& record = WinRecord(world.profile_state, SearchName({}));
  record.own.Set("current", CurrentTask(record) + 1);
  if (--hidenseek_tasks_left_ == 0) record.done = true;
  if (auto* line = world.interface.Find<HideNSeek>()) line->CompleteTask();
}

GameWidgets::Hint GameWidgets::HideNSeekGetHint() const {
  const auto* line = world.interface.Find<HideNSeek>();
  return line ? line->GetHint() : std::nullopt;
}

void GameWidgets::HideNSeekHintShow() {
  if (auto* line = world.interface.Find<HideNSeek>()) line->ShowHint();
}

// Show and Hide have to come in pairs, as this switches the inventory and the map button off for
// the search and back on after it. The map button stays visible and just loses its input. Pinch
// zoom goes the other way: on during the search, off afterwards.
void GameWidgets::SetInterfaceForHideNSeek(bool searching) {
  world.interface.WidgetSetInput(InterfaceWidget::Inventory, !searching);
  world.interface.WidgetSetVisible(InterfaceWidget::Inventory, !searching);
  world.interface.WidgetSetInput(InterfaceWidget::BtnMap, !searching);
  Send(msg::PinchZoom{.enabled = searching});
}

}  // namespace curio
