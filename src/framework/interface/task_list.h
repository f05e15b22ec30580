#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/events.h"
#include "framework/core/module.h"
#include "framework/interface/task_rows.h"

namespace curio {

class TaskPanel;

// Runs the task list of the hidden-object scene on screen, counts the objects left and decides when the scene is won.
// A scene's `name` is here always the one without its prefix: "pantry" for "ho_pantry".
class TaskList : public Module {
 public:
  using Module::Module;

  static void TaskPanelTaskAdd(TaskRows& tasks, std::string_view task, int count, bool marked, HintPath hint);
  // Applies the saved finds to the rows and replaces their names by task ids. The scene has been through InitHo.
  void TaskPanelShow(const TaskRows& tasks);
  void TaskPanelHide();
  void TaskPanelTaskComplete(std::string_view name, std::string_view task, std::string_view object,
                             bool no_anim = false);

  // The text id that labels the row. A replay scene has those of its story scene.
  std::string TaskPanelGetTaskId(std::string_view name, std::string_view task) const;
  void TaskPanelTaskMark(std::string_view name, std::string_view task);
  void TaskPanelTaskUnmark(std::string_view name, std::string_view task);

  void TaskPanelHoHintShow();
  // Empty without a target.
  std::vector<HoHintTarget> TaskPanelGetHoHint();

  // Exchange the text list for the scene's own "obj_" + name + "_taskpanel", and back. That group is centred on the
  // panel and has 600 x 110 units to fill.
  void TaskPanelHideTextPanel(std::string_view name);
  void TaskPanelShowTextPanel(std::string_view name);
  void TaskPanelShowTitle();
  void TaskPanelHideTitle();

 private:
  TaskPanel* Panel() const;
  std::string ShownScene() const;
  void ApplySavedFinds(const TaskRows& tasks);
  void Win();

  int countdown_ = 0;
};

}  // namespace curio
