#pragma once

#include <string>
#include <string_view>

#include "framework/interface/widget.h"

namespace curio {

// What a row of the task panel shows.
struct TaskLook {
  std::string name;  // a text id
  int count = 0;
  bool marked = false;
};

// Draws the task list and dissolves found objects. Rows count from 1; those beyond the twelfth are not drawn.
class TaskPanelSkin : public WidgetSkin {
 public:
  explicit TaskPanelSkin(World& world) : WidgetSkin(world, "int_taskpanel_impl") {}

  void Init() override;

  void ShowAnim(Callback on_end);
  void HideAnim(Callback on_end);
  void TaskHeaderShowAnim(Callback on_end);
  void TaskHeaderHideAnim(Callback on_end);
  void ClearTasks();
  void SetTask(int row, const TaskLook& task);
  void CompleteTaskAnim(const ObjectRef& object, int row, Callback on_end);
  void MarkTaskAnim(int row);
  void UnmarkTaskAnim(int row);

  void HideTextPanel(std::string_view ho_name);
  void ShowTextPanel(std::string_view ho_name);
  void ShowTitle();
  void HideTitle();
  void SetFreeze(bool frozen);

  bool sound_play = true;
  bool sound_clk_play = false;

 private:
  ObjectRef RowPart(std::string_view prefix, int row) const;
  void Recolor(int row, Color color);
  void PlayFoundSounds();
};

}  // namespace curio
