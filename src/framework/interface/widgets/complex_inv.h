#pragma once

#include <string>
#include <string_view>

#include "framework/interface/widget.h"

namespace curio {

// Shows one composite inventory object on a panel of its own.
class ComplexInv : public Widget {
 public:
  explicit ComplexInv(World& world) : Widget(world, "int_complex_inv") {}

  void Init(double z) override { Attach(z); }

  // Both are ignored while the panel fades.
  void Show(std::string_view inv_obj);
  void Hide();

  // The object shown last, also after the panel has gone.
  const std::string& GetCurrentName() const { return current_object_; }
  bool IsOnScreen() const { return state_ == Presence::Shown; }

 private:
  Presence state_ = Presence::Hidden;
  std::string current_object_;
};

}  // namespace curio
