/*
 * Keeps the counts of a small search's tasks, draws one row for each and reports the end of the
 * search. A find is counted in CompleteTask at once, but its row is redrawn only in EndCompletion,
 * after the dissolve effect or directly when there is none. Several effects can overlap, so
 * effects_running_ holds the completion dialog back until the last has ended. Marks change the
 * colour of a row, and hints are drawn from the tasks that still have something to find. Hiding
 * clears shown_, which makes late effect ends and hint requests come to nothing.
 */
#include "framework/interface/widgets/task_mini_panel.h"

#include <algorithm>

#include "framework/core/events.h"
#include "framework/core/navigation.h"
#include "framework/interface/frames.h"
#include "framework/rules/locks.h"
#include "platform/format.h"
#include "platform/random.h"

namespace curio {
namespace {

constexpr size_t MAX_ROWS = 12;
constexpr double ROW_HEIGHT = 20;
constexpr std::string_view ROW_FONT = "assets/fonts/times";
constexpr double ROW_FONT_SIZE = 16;
constexpr double MOVE_ANIM_TIME = 0.2;
constexpr Color NORMAL{0.95294, 0.81569, 0.70588};
constexpr Color MARKED{1, 0.07843, 0.07843};
constexpr Color COMPLETED{0.36863, 0.44706, 0.7451};
constexpr FrameCells FRAME_CELLS{.corner = {80, 116}, .mid = {8, 8}};
constexpr FrameLimits FRAME_LIMITS{.w = {.fixed = 120}, .h = {.border = 40, .min = 400, .max = 600}};
constexpr std::string_view PANEL = "obj_int_taskminipanel";
constexpr std::string_view LAST_FIND_LOCK = "small_search";

std::string RowGroup(size_t row) { return Cat("obj_int_taskminipanel_task_", row + 1); }
std::string RowText(size_t row) { return Cat("txt_int_taskminipanel_task_", row + 1); }
std::string RowLine(size_t row) { return Cat("spr_taskminipanel_task_line_", row + 1); }
std::string RowHighlight(size_t row) { return Cat("spr_int_taskminipanel_task_", row + 1); }

// The number shown in the row; a task with 3 objects and 1 found gives 2. Below 1 the task counts
// as done.
int Remaining(const TaskRow& task) { return task.count - task.collected; }

}  // namespace

void TaskMiniPanel::Init(double z) {
  for (size_t row = 0; row < MAX_ROWS; ++row) {
    Object(RowText(row)).Resource(ROW_FONT).FontSize(ROW_FONT_SIZE).RawText("");
    Object(RowLine(row)).Visible(false);
  }
  Attach(z);
  Object(PANEL).Alpha(0);
}

void TaskMiniPanel::Show(const TaskRows& tasks, std::optional<Vec2> position) {
  tasks_ = tasks;
  shown_ = true;
  for (TaskRow& task : tasks_) {
    // Progress in the given rows is dropped: each show starts from zero, and a task without
    // objects is complete from the start.
    task.collected = 0;
    task.completed = task.count < 1;
  }
  for (size_t row = 0; row < MAX_ROWS; ++row) {
    Object(RowGroup(row)).Visible(row < tasks_.size());
    if (row < tasks_.size()) SetTask(row);
  }
  ShowAnim(position);
}

void TaskMiniPanel::ShowAnim(std::optional<Vec2> position) {
  if (position) Object("obj_int_taskminipanel_slide").Pos(*position);
  // Five tasks make a content height of 5 * 20 = 100. The width stays 0, as FRAME_LIMITS sets a
  // fixed one.
  const Vec2 content{0, static_cast<double>(tasks_.size()) * ROW_HEIGHT};
  FrameGridSet(scene, Name(), GetParamsForGrid(FRAME_LIMITS, content), FRAME_CELLS);
  // The panel fades, not the widget: the interface fades the widget as a whole (for a bonus room), and that fade would
  // take the place of this one and of its end.
  const ObjectRef panel = Object(PANEL);
  panel.AnimateTo(Property::Alpha, 1, MOVE_ANIM_TIME, Curve::Linear, BeginShow(panel));
  panel.AnimateTo(Property::X, 0, MOVE_ANIM_TIME, Curve::Linear);
}

void TaskMiniPanel::Hide() {
  if (!shown_) return;
  // Cleared before the fade, so a find whose effect ends during it no longer redraws a row or asks
  // for the dialog. The tasks themselves are kept.
  shown_ = false;
  const ObjectRef panel = Object(PANEL);
  panel.AnimateTo(Property::Alpha, 0, MOVE_ANIM_TIME / 2, Curve::Linear, BeginHide(panel));
}

void TaskMiniPanel::CompleteTask(std::string_view scene_name, std::string_view text_id, std::string_view object,
                                 bool no_anim) {
  // Comes first because it throws on an unknown id, before a count or the object has been touched.
  const size_t row = RowOf(text_id);
  for (TaskRow& task : tasks_) {
    // Rows that share a text id all count the find, and none goes past its count.
    if (task.name == text_id && Remaining(task) > 0) ++task.collected;
  }
  // A second press on the same object must not count again while it dissolves.
  const ObjectRef found = Object(object).Input(false);
  if (platform.IsLoading()) found.Delete();

  // Holds its own copy of the scene name, because the view passed in may not live until the effect
  // ends.
  const auto end = [this, scene_name = std::string(scene_name), row] { EndCompletion(scene_name, row); };
  // Without an animation or an object to animate, the find is still completed, at once.
  if (no_anim || !found) return end();
  CompleteTaskAnim(found, row, end);
}

void TaskMiniPanel::CompleteTaskAnim(const ObjectRef& object, size_t row, Callback on_end) {
  // The location frees the general lock before this effect ends, and a zone closed then would forfeit the reward.
  if (IsAllFound()) world.locks.CustomLock(true, LAST_FIND_LOCK);

  PlayFindSounds();
  ++effects_running_;
  Dissolve(object, [this, on_end] {
    // The count must go down before on_end, since EndCompletion sends nothing while it is above
    // zero. The lock is opened here whether or not this find was the one that closed it.
    if (--effects_running_ == 0) world.locks.CustomLock(false, LAST_FIND_LOCK);
    PlaySfx("common/audio/aud_holist_sfx");
    on_end();
  });
  Object(RowHighlight(row)).Animate(Property::Alpha, Eased(Curve::EaseOut, {{0, 0}, {0.7, 1}, {1, 0}}));
}

void TaskMiniPanel::EndCompletion(const std::string& scene_name, size_t row) {
  // The effect may end after a hide, or after a shorter list has been shown.
  if (!shown_ || row >= tasks_.size()) return;
  SetTask(row);
  for (TaskRow& task : tasks_) {
    if (task.name == tasks_.at(row).name) task.completed = Remaining(task) < 1;
  }
  // Two last finds in quick succession both see all tasks done. The first effect to end still
  // finds one running and returns; the second finds none and sends the message, so it goes out
  // once.
  if (effects_running_ > 0 || !IsAllFound()) return;

  msg::Event_DialogHo_Show message;
  // Without a scene name the message keeps its default ho_name.
  if (!scene_name.empty()) message.ho_name = scene_name;
  Send(message);
}

// Goes by the counts and not by the completed flags, which are set only after the effects. An
// empty list counts as all found.
bool TaskMiniPanel::IsAllFound() const {
  return std::all_of(tasks_.begin(), tasks_.end(), [](const TaskRow& task) { return Remaining(task) < 1; });
}

size_t TaskMiniPanel::RowOf(std::string_view text_id) const {
  for (size_t row = 0; row < tasks_.size(); ++row) {
    if (tasks_.at(row).name == text_id) return row;
  }
  throw ScriptError(Cat("the small search has no task ", text_id));
}

void TaskMiniPanel::SetTask(size_t row) const {
  const TaskRow& task = tasks_.at(row);
  const bool completed = Remaining(task) < 1;
  const Color plain = completed ? COMPLETED : NORMAL;
  Object(RowLine(row)).Visible(completed);
  // Finished rows go one step behind the open ones.
  Object(RowGroup(row)).Z(completed ? -1 : 0);
  // A mark outranks the finished colour.
  WriteText(row, task.marked ? MARKED : plain);
}

void TaskMiniPanel::WriteText(size_t row, Color color) const {
  const TaskRow& task = tasks_.at(row);
  WriteRow(Object(RowText(row)), "str_int_taskpanel_pattern", task.name, Remaining(task), color);
}

// Only the colour changes; the count, the line and the depth stay.
void TaskMiniPanel::SetTaskMark(std::string_view text_id, bool marked) {
  const size_t row = RowOf(text_id);
  tasks_.at(row).marked = marked;
  WriteText(row, marked ? MARKED : NORMAL);
}

std::optional<std::vector<HoHintTarget>> TaskMiniPanel::GetHoHint() {
  if (!shown_) return std::nullopt;

  const std::string zone = world.navigation.GetCurrentSubRoom().value_or("");
  std::vector<std::vector<HoHintTarget>> candidates;
  for (const TaskRow& task : tasks_) {
    if (Remaining(task) < 1) continue;
    // Targets stay grouped by task, so the pick is between tasks: one with five objects weighs no
    // more than one with a single object.
    if (auto targets = HintTargets(scene, task.hint, zone); !targets.empty()) candidates.push_back(std::move(targets));
  }
  if (!candidates.empty()) return platform.random.Pick(candidates);
  // Nothing can be hinted in the open zone, so the hint points at the button that closes it.
  // Outside a zone there is no hint.
  if (zone.empty()) return std::nullopt;

  const std::string close_button = "obj_int_frame_subroom_button_" + zone;
  return std::vector<HoHintTarget>{{close_button, Object(close_button).GamePos()}};
}

}  // namespace curio
