#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "framework/core/module.h"

namespace curio {

enum class NoticeKind { NewTask, DoneTask, CurrentTask };

// What the task dialog tells, and what happens once the player has closed it.
struct TaskNotice {
  std::string task;
  NoticeKind state = NoticeKind::CurrentTask;
  Callback func_end = {};
};

// The story's current objective: announces it, reports it done, and keeps it in the profile and on the task button.
//
//   world.objectives.KeyTaskDone("see_signs", true, [this] { world.objectives.KeyTaskAdd("see_forces"); });
class Objectives : public Module {
 public:
  using Module::Module;

  void Init();

  // The button sits inside the menu button, which is added first.
  void ButtonTaskAdd(double depth);
  void DialogTaskAdd(double depth);

  void KeyTaskAdd(std::string_view task, Callback on_end = {});
  // Without `runtime` the objective is only cleared: no notice shows and `on_end` never runs.
  void KeyTaskDone(std::string_view task, bool runtime = true, Callback on_end = {});
  // Restores the button from the profile, after a chapter has loaded.
  void KeyUpdate();

  // An open dialog closes. A notice that brings news or an end callback then waits its turn, so none is ever lost.
  void DialogTaskShow(std::string_view task, NoticeKind state, Callback on_end = {});
  void DialogTaskHide();

 private:
  void SetCurrent(std::string_view task);
  void ShowNextNotice();

  std::deque<TaskNotice> waiting_;
};

}  // namespace curio
