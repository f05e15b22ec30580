#pragma once

#include <string>
#include <string_view>

#include "framework/interface/widget.h"

namespace curio {

// The small button beside the menu button that shows the current objective again.
class ButtonTask : public Widget {
 public:
  explicit ButtonTask(World& world) : Widget(world, "int_button_task") {}

  void Init(double z) override;
  void Update(bool enabled, std::string_view task);

 private:
  void MouseDown();

  std::string task_;
};

}  // namespace curio
