/*
 * Draws the latch in one of two states and passes presses on. The state is not toggled here: the
 * click message goes out, its handler answers through `SetLock`, and the bar is then opened or
 * closed to match.
 */
#include "framework/interface/widgets/button_lock.h"

#include "framework/core/events.h"
#include "framework/interface/inventory.h"
#include "platform/format.h"

namespace curio {
namespace {

constexpr std::string_view LOCK_PICTURES = "assets/interface/resources/button_lock/lock_";

}  // namespace

ButtonLockSkin::ButtonLockSkin(World& world, Callback press)
    : WidgetSkin(world, "int_button_lock_impl"), press_(std::move(press)) {}

void ButtonLockSkin::Init() {
  Object("obj_int_button_lock").Pos(0, 0);
  BindButton("obj_int_button_lock", press_, {.glow = "spr_int_button_lock_focus", .desktop_only = true});
}

void ButtonLockSkin::LockAnim(bool lock) const {
  // Locked shows "lock_on" with the glow "lock_on_act", unlocked "lock_off" with "lock_off_act",
  // so both change together.
  Object("spr_int_button_lock").Resource(Cat(LOCK_PICTURES, lock ? "on" : "off"));
  Object("spr_int_button_lock_focus").Resource(Cat(LOCK_PICTURES, lock ? "on_act" : "off_act"));
}

ButtonLock::ButtonLock(World& world) : Widget(world, "int_button_lock"), skin_(world, [this] { MouseDown(); }) {}

void ButtonLock::Init(double z) {
  LoadImplementation(skin_);
  FollowLayout(skin_);
  // A chapter without the bar has nowhere to show it.
  if (Object("obj_int_inventory_lock")) Attach(z, "obj_int_inventory_lock");
}

void ButtonLock::SetLock(bool lock) {
  skin_.LockAnim(lock);
  state_lock_ = lock;
}

void ButtonLock::MouseDown() {
  // The handler toggles the auto-hide, which comes back through SetLock before Send returns.
  Send(msg::Event_ButtonLock_Click{});
  // This is the state after the press. If it was false, the handler has made it true by now, and
  // the bar closes.
  if (state_lock_) {
    world.inventory.InventoryClose();
  } else {
    world.inventory.InventoryOpen();
  }
}

}  // namespace curio
