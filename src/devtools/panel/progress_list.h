#pragma once

#include "devtools/panel/record_list.h"

namespace curio {

class StepExecutor;

// The steps of the chapter, coloured by kind. A press runs the walkthrough forwards or back to that step.
class ProgressList : public RecordList {
 public:
  ProgressList(World& world, StepExecutor& executor) : RecordList(world, "progress", 0), executor_(executor) {}

  // Switches the done steps on or off.
  void ProgressCheckDown();

 private:
  std::vector<Record> Records() override;
  void Hover(int row, bool over) override;

  StepExecutor& executor_;
  bool is_show_done_ = false;
};

}  // namespace curio
