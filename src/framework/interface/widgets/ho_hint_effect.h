#pragma once

#include "framework/core/events.h"
#include "framework/interface/widget.h"

namespace curio {

// Plays the ring of one target for three seconds, from the start again when it is asked for while it runs.
class HoHintEffectSkin : public WidgetSkin {
 public:
  explicit HoHintEffectSkin(World& world) : WidgetSkin(world, "int_effects_impl") {}

  void HoHintShowAnim(const HoHintTarget& target);
};

// Rings the objects that a hint points at in hidden-object scenes and small searches.
class HoHintEffect : public Widget {
 public:
  explicit HoHintEffect(World& world) : Widget(world, "int_effects"), skin_(world) {}

  void Init(double z) override;

 private:
  HoHintEffectSkin skin_;
};

}  // namespace curio
