#pragma once

#include "framework/interface/objectives.h"
#include "framework/interface/widget.h"

namespace curio {

// The panel that tells an objective. Its description is typed; a press ends the typing, the next closes the panel.
class DialogTask : public Widget {
 public:
  enum class State { Closed, Opening, Typing, Open, Closing };

  explicit DialogTask(World& world) : Widget(world, "int_dialog_task") {}

  void Init(double z) override;

  // For a closed dialog. Objectives keeps further notices waiting.
  void Show(TaskNotice notice);
  // Does nothing until the description is complete.
  void Hide();
  void StopTypeAnim();
  // What a press does: ends the typing, or else closes.
  void Advance();

  State GetState() const { return state_; }

 private:
  void StartTyping();
  void Closed();

  State state_ = State::Closed;
  TaskNotice notice_;
};

}  // namespace curio
