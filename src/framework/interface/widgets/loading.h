#pragma once

#include "framework/interface/widget.h"

namespace curio {

// A spinner for a loading screen. It is not one of the interface's widgets: whoever makes it attaches its root.
class Loading : public WidgetPart {
 public:
  explicit Loading(World& world) : WidgetPart(world, "int_loading") {}

  void Init();
};

}  // namespace curio
