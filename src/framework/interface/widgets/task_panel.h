#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/events.h"
#include "framework/interface/task_rows.h"
#include "framework/interface/widget.h"
#include "framework/interface/widgets/task_panel_skin.h"

namespace curio {

// The task list along the bottom of a hidden-object scene. It chooses what a hint points at, and asks for the
// completion dialog when the animation of the last find has ended.
class TaskPanel : public Widget {
 public:
  explicit TaskPanel(World& world) : Widget(world, "int_taskpanel"), skin_(world) {}

  void Init(double z) override;

  void Show(const TaskRows& tasks);
  void Hide();
  // The same, but sliding with the task header.
  void ShowForTaskHeader(const TaskRows& tasks);
  void HideForTaskHeader();
  void Switch();

  // The object is faded out above the interface but not deleted.
  void CompleteTask(std::string_view task_id, std::string_view object, bool no_anim = false);
  void SetTaskMark(std::string_view task_id, bool marked);
  void StdFlyAnimation(const ObjectRef& item, const ObjectRef& task, Callback on_end, double reduced_time = 0);

  // The objects of one open task, chosen by chance; empty when there is none.
  std::vector<HoHintTarget> GetHoHint();
  void ShowHoHint();

  TaskPanelSkin& Skin() { return skin_; }

 private:
  void Fill(const TaskRows& tasks);
  bool DropTasks();
  std::optional<int> RowOf(std::string_view task_id) const;
  int RequireRow(std::string_view task_id) const;
  void EndCompletion(const std::string& task_id);
  void HotKey(int code);

  TaskPanelSkin skin_;
  std::optional<TaskRows> tasks_;  // while shown
  std::vector<TaskLook> rows_;     // kept after the hide, for animations that end later
};

}  // namespace curio
