#pragma once

#include "framework/core/events.h"
#include "framework/interface/widget.h"

namespace curio {

// Rings the objects that a hint points at in hidden-object scenes and small searches, for three seconds each.
class HoHintEffect : public Widget {
 public:
  explicit HoHintEffect(World& world) : Widget(world, "int_effects") {}

  void Init(double z) override;

 private:
  void HoHintShowAnim(const HoHintTarget& target);
};

}  // namespace curio
