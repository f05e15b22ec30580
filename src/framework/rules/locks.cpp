#include "framework/rules/locks.h"

#include "framework/interface/game_widgets.h"
#include "framework/interface/hud.h"

namespace curio {

void Locks::Init() {
  for (const std::string hub : {"common_impl.", "cmn."}) {
    Expose(hub + "Lock", [this](std::optional<bool> locked) { Lock(locked.value_or(false)); });
    Expose(hub + "CustomLock", [this](bool locked, const std::string& name) { CustomLock(locked, name); });
  }
}

void Locks::Lock(bool locked) {
  relock_ = false;
  locked ? world.game_widgets.LockShow() : world.game_widgets.LockHide();
  world.hud.CheaterLock(locked);
}

void Locks::GameResumed() {
  if (relock_) Lock(true);
}

void Locks::CustomLock(bool locked, std::string_view name) {
  locked ? world.game_widgets.CustomLockShow(name) : world.game_widgets.CustomLockHide(name);
  world.hud.CheaterLock(locked);
}

}  // namespace curio
