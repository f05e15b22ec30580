/*
 * Answers each hint command by playing a short ring animation at every target in it. The widget
 * only listens; its skin clones the ring from a template, one per object name, and deletes it by a
 * timer.
 */
#include "framework/interface/widgets/ho_hint_effect.h"

#include "platform/format.h"

namespace curio {
namespace {

constexpr double EFFECT_TIME = 3;
constexpr double EFFECT_SCALE = 1.4;

}  // namespace

void HoHintEffect::Init(double z) {
  LoadImplementation(skin_);
  Attach(z);
  Subscribe<msg::Command_Effect_ShowHoHint>([this](const msg::Command_Effect_ShowHoHint& command) {
    for (const HoHintTarget& target : command.hint) skin_.HoHintShowAnim(target);
  });
}

// An effect that still runs starts over where it is.
void HoHintEffectSkin::HoHintShowAnim(const HoHintTarget& target) {
  const std::string name = Cat("anm_int_effects_ho_hint_", target.obj_name);
  // The name carries the target's, so rings on different objects run side by side, while a second
  // hint for the same object finds the ring already there.
  ObjectRef effect = Object(name);
  if (!effect) {
    effect = Object("anm_int_effects_ho_hint").CloneAs(name);
    effect.AttachTo("obj_int_effects_impl").Pos(target.pos).Scale(EFFECT_SCALE).Visible(true).Active(true);
  }
  effect.Play("DoAnim");
  // The callback holds its own copy of the reference, since the local one is gone when the timer
  // ends.
  scene.Create(Kind::Timer, Cat("tmr_int_effects_ho_hint_", target.obj_name), name).StartTimer(EFFECT_TIME, [effect] {
    effect.Delete();
  });
}

}  // namespace curio
