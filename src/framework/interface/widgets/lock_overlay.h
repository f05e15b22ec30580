#pragma once

#include <string_view>

#include "framework/interface/widget.h"

namespace curio {

// Transparent overlays that catch all input: a main one, and one for each name. Each is a flag, not a counter.
class LockOverlay : public Widget {
 public:
  explicit LockOverlay(World& world) : Widget(world, "int_lock") {}

  void Init(double z) override { Attach(z); }

  void Show();
  void Hide();
  void CustomShow(std::string_view name);
  void CustomHide(std::string_view name);
  // Whether any of them catches input now.
  bool IsShown() const;
};

}  // namespace curio
