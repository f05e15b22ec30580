#pragma once

#include <string>
#include <string_view>

#include "devtools/walkthrough.h"
#include "framework/core/module.h"

namespace curio {

// Completes walkthrough steps without their actions, or takes them back.
class StepExecutor : public Module {
 public:
  explicit StepExecutor(World& world) : Module(world), walkthrough_(world) {}

  // Completes the open steps from first to last. With `last` before `first`, reopens the steps after `last` up to
  // `first` and reloads the chapter.
  void ProgressExecute(int firstevent_number, int lastevent_number);
  void ProgressStep();
  // Brings the chapter, forwards or backwards, to just before a step.
  void InsertFastExecuterFunc(std::string_view prg);

  bool IsExecuting() const { return is_progress_executing_now_; }

  std::string currentroom;  // whose reactions run at once

 private:
  void Execute(const Callback& change_steps);
  void Complete(const std::string& step);
  void TakeBack(const std::string& step);
  void ReloadChapter();
  void CatchUp();

  const Walkthrough walkthrough_;
  bool is_progress_executing_now_ = false;
};

}  // namespace curio
