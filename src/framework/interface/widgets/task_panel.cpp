/*
 * Runs the task list of a hidden-object scene: it fills the rows, hands the finds to the skin for
 * animation and answers hint requests. Two records work side by side: tasks_ exists only while the
 * list is shown and decides about hints and the dialog, while rows_ holds what each row displays
 * and outlives the hide. Callbacks carry a task id and look the row up again when they run,
 * because the list may have been replaced by then. The list slides either alone or together with
 * the task header, with the same filling and dropping.
 */
#include "framework/interface/widgets/task_panel.h"

#include <algorithm>

#include "framework/core/chapter_loader.h"
#include "framework/core/location.h"
#include "framework/core/navigation.h"
#include "framework/core/object_names.h"
#include "framework/core/profile_state.h"
#include "framework/core/room_switcher.h"
#include "framework/core/trace.h"
#include "framework/interface/interface.h"
#include "framework/interface/widgets/task_header.h"
#include "platform/format.h"
#include "platform/keyboard.h"
#include "platform/messages.h"
#include "platform/mover.h"
#include "platform/random.h"

namespace curio {
namespace {

// The shows and hides are tied to this inner object and not to the widget's root, whose depth the
// layer commands move.
constexpr std::string_view CONTENT = "obj_int_taskpanel_impl";

}  // namespace

void TaskPanel::Init(double z) {
  LoadImplementation(skin_);
  Attach(z);
  FollowLayout(skin_);
  // Each command moves the panel by one layer relative to its present depth, so a command sent
  // twice moves it twice: from 5 to 3.
  Subscribe<msg::Command_TaskPanel_DecreaseZ>([this] { Root().Z(Root()->z - 1); });
  Subscribe<msg::Command_TaskPanel_IncreaseZ>([this] { Root().Z(Root()->z + 1); });
  Subscribe<msg::DeveloperKey>([this](const msg::DeveloperKey& key) { HotKey(key.code); });
}

void TaskPanel::Show(const TaskRows& tasks) {
  Fill(tasks);
  skin_.ShowAnim(BeginShow(Object(CONTENT)));
}

void TaskPanel::Hide() {
  // A second hide finds no tasks and starts no animation.
  if (DropTasks()) skin_.HideAnim(BeginHide(Object(CONTENT)));
}

void TaskPanel::ShowForTaskHeader(const TaskRows& tasks) {
  Fill(tasks);
  skin_.TaskHeaderShowAnim(BeginShow(Object(CONTENT)));
}

void TaskPanel::HideForTaskHeader() {
  if (DropTasks()) skin_.TaskHeaderHideAnim(BeginHide(Object(CONTENT)));
}

void TaskPanel::Fill(const TaskRows& tasks) {
  tasks_ = tasks;
  rows_.clear();
  skin_.ClearTasks();
  for (TaskRow& task : tasks) {
    task.collected = 0;
    task.completed = task.count == 0;
    rows_.push_back({task.name, task.count, task.marked});
    skin_.SetTask(static_cast<int>(rows_.size()), rows_.back());
  }
}

// Answers whether there were any.
bool TaskPanel::DropTasks() { return std::exchange(tasks_, std::nullopt).has_value(); }

void TaskPanel::Switch() {
  // A chapter may have no header, and then nothing happens; a header that is not fully in its
  // Shown state ignores the call itself.
  if (auto* header = world.interface.Find<TaskHeader>()) header->MouseDown(HeaderTab::TaskPanel);
}

// Rows count from 1, as the skin numbers them: the first element gives 1, so callers subtract 1 to
// index rows_. A repeated name gives its first row.
std::optional<int> TaskPanel::RowOf(std::string_view task_id) const {
  const auto found = std::ranges::find(rows_, task_id, &TaskLook::name);
  if (found == rows_.end()) return std::nullopt;
  return static_cast<int>(found - rows_.begin()) + 1;
}

// For callers that need the row to exist. EndCompletion uses RowOf instead, because a missing row
// is normal there.
int TaskPanel::RequireRow(std::string_view task_id) const {
  if (const std::optional<int> row = RowOf(task_id)) return *row;
  throw ScriptError(Cat("the task panel has no row ", task_id));
}

void TaskPanel::CompleteTask(std::string_view task_id, std::string_view object, bool no_anim) {
  // Stops further presses on the object while it is animated.
  const ObjectRef found = Object(object).Input(false);
  if (platform.IsLoading()) found.Delete();

  const int row = RequireRow(task_id);
  int& remaining = rows_.at(row - 1).count = 0;
  for (TaskRow& task : tasks_.value_or(TaskRows{})) {
    if (task.name == task_id && task.collected < task.count) remaining = task.count - ++task.collected;
  }

  // Brings the list to the front if the inventory covers it, so that the row can be seen changing.
  Switch();
  // Captures a copy of the id and not the row number, which could belong to another task by the
  // time the animation ends.
  const Callback end = [this, task_id = std::string(task_id)] { EndCompletion(task_id); };
  no_anim || !found ? end() : skin_.CompleteTaskAnim(found, row, end);
}

void TaskPanel::EndCompletion(const std::string& task_id) {
  const std::optional<int> row = RowOf(task_id);
  if (!row) return;  // another scene's list has come meanwhile
  // Still redrawn after a hide, since rows_ remains; the check below then stops before the dialog.
  skin_.SetTask(*row, rows_.at(*row - 1));

  if (!tasks_) return;
  for (TaskRow& task : *tasks_) {
    if (task.name == task_id && task.collected == task.count) task.completed = true;
  }
  if (std::ranges::all_of(*tasks_, &TaskRow::completed)) Send(msg::Event_DialogHo_Show{});
}

void TaskPanel::SetTaskMark(std::string_view task_id, bool marked) {
  const int row = RequireRow(task_id);
  // Stored as well as animated, so a later SetTask of this row gets the mark too.
  rows_.at(row - 1).marked = marked;
  marked ? skin_.MarkTaskAnim(row) : skin_.UnmarkTaskAnim(row);
}

void TaskPanel::StdFlyAnimation(const ObjectRef& item, const ObjectRef& task, Callback on_end, double reduced_time) {
  platform.mover.SceneToTaskPanel(item, task, reduced_time, std::move(on_end));
}

std::vector<HoHintTarget> TaskPanel::GetHoHint() {
  if (!tasks_) return {};
  const std::string zone = world.navigation.GetCurrentSubRoom().value_or("");
  // The record of the current room may name a choice; without a record or a choice, tasks are not
  // filtered by name.
  const StepRecord* record = world.profile_state.Progress().Find("win_" + BareName(world.room.GetCurrent()));
  const std::string choose = record ? record->choose : "";

  std::vector<std::vector<HoHintTarget>> candidates;
  for (const TaskRow& task : *tasks_) {
    // The underscores on both sides keep choices apart: choice 1 accepts a name with _1_ but not
    // one with _10_.
    if (task.collected >= task.count || (!choose.empty() && !Contains(task.name, Cat("_", choose, "_")))) continue;
    // One group for each task, so the random pick favours no task for having more objects.
    if (auto targets = HintTargets(scene, task.hint, zone); !targets.empty()) candidates.push_back(std::move(targets));
  }
  if (!candidates.empty()) return platform.random.Pick(candidates);
  // With a zone open and nothing to hint in it, the hint leads to its close button; otherwise the
  // result is empty.
  if (zone.empty()) return {};
  const std::string close_button = "obj_int_frame_subroom_button_" + zone;
  return {{close_button, Object(close_button).GamePos()}};
}

void TaskPanel::ShowHoHint() {
  // Each request ends in exactly one message, either the hint or the notice that there is nothing
  // to show.
  if (auto hint = GetHoHint(); !hint.empty()) return Send(msg::Command_Effect_ShowHoHint{std::move(hint)});
  world.trace.Debug("Warning! No available tasks for hinterface.");
  Send(msg::Event_HoHint_NoObjects{});
}

// Developer builds finish the scene with the space bar.
void TaskPanel::HotKey(int code) {
  if (code != KEY_SPACE || !tasks_ || tasks_->empty()) return;
  // Rooms whose names do not begin with ho are left alone, as is the case where no room is
  // current.
  if (!HasPrefix(world.navigation.GetCurrentRoom().value_or(""), "ho")) return;
  Send(msg::Event_DialogHo_Show{});
  // The dialog is asked for even if the chapter has no such location; only HoComplete is skipped
  // then.
  if (Location* search = world.chapter.FindLocation("ho_" + BareName(world.room.GetCurrent()))) search->HoComplete();
}

}  // namespace curio
