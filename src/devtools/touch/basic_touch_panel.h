#pragma once

#include "devtools/touch/touch_panel.h"

namespace curio {

// The smaller tap panel. Its example button stands in for the back key.
class BasicTouchPanel : public TouchPanel {
 public:
  explicit BasicTouchPanel(World& world) : TouchPanel(world, "assets/levels/common/") {}

  void Init() override;

 private:
  void RunExample() override;
};

}  // namespace curio
