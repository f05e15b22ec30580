#pragma once

#include <string_view>

#include "framework/core/module.h"

namespace curio {

// Overlays that catch all input. They are not counted: the last call decides.
class Locks : public Module {
 public:
  using Module::Module;

  void Init();

  void Lock(bool locked);
  // The back key lifts the lock to open the options over a locked game. Whatever the lock held back is paused with
  // the game, so the lock comes back as the game goes on, unless it was set or lifted meanwhile.
  void LiftedForOptions() { relock_ = true; }
  void GameResumed();
  // Each name has an overlay of its own, independent of the others and of the general one.
  void CustomLock(bool locked, std::string_view name);

 private:
  bool relock_ = false;
};

}  // namespace curio
