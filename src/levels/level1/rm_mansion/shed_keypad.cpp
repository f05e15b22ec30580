/*
 * Turns presses on the door's keys into a code, and runs the given action when the code is
 * complete. SheddoorInit has to come first, as it binds the keys and stores that action.
 */
#include "levels/level1/rm_mansion/shed_keypad.h"

#include "framework/rules/audio.h"
#include "framework/rules/cursors.h"
#include "framework/rules/narration.h"
#include "framework/rules/steps.h"
#include "platform/format.h"

namespace curio::level1 {

void ShedKeypad::SheddoorInit(Action on_solved) {
  on_solved_ = std::move(on_solved);
  for (int key = 1; key <= DoorCode::KEYS; ++key) {
    world.cursors.HintOver(KeyObject(key).OnPress([=, this] { SheddoorKeyClick(key); }), CURSOR_HAND);
  }
}

void ShedKeypad::MarkNextKey() const { Object("obj_shed_hnt_code").Pos(KeyObject(code_.NextKey())->pos); }

// The click sound and the flash of light come with each press, even before use_code is done.
void ShedKeypad::SheddoorKeyClick(int key) {
  if (world.steps.IsEventDone("use_code")) {
    code_.Press(key);
    SheddoorIsWin();
  } else {
    world.narration.ShowBbt("bbt_shed_mmg_key");
  }
  world.audio.PlaySfx("common/audio/level1/aud_clk_button1");
  const ObjectRef light = Object(Cat("spr_shed_mmg_key_", key));
  // Starts from the present alpha, so a second press during the flash does not make the light
  // jump.
  light.Animate(Property::Alpha, {{0, light->alpha}, {0.2, 1}, {0.4, 0}});
}

void ShedKeypad::SheddoorIsWin() const { code_.IsComplete() ? on_solved_.Run(world) : MarkNextKey(); }

ObjectRef ShedKeypad::KeyObject(int key) const { return Object(Cat("obj_shed_mmg_key_", key)); }

}  // namespace curio::level1
