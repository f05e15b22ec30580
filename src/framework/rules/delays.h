#pragma once

#include <string_view>

#include "framework/core/module.h"

namespace curio {

// Calls that wait for a timer object.
class Delays : public Module {
 public:
  using Module::Module;

  void Init();

  // Never calls back inside the call. The timer hangs on `attach_obj`, if given, and pauses and dies with it. Naming a
  // timer that still runs takes it over: the earlier function is never called.
  void DelayFunc(double seconds, Callback endfunc, std::string_view attach_obj = {}, std::string_view tmr_name = {});

  // The one shared timer: a second call replaces the first.
  void PlayTimer(Callback endfunc, double seconds = 0.3);
  void StopTimer();
  // The shared timer stands still while the map, the guide or a bonus room covers the game.
  void SetTimerActive(bool active);

  // Locks input and starts a clip after a delay. The end function is to unlock.
  void AnimDelay(std::string_view animation, double delay, Callback endfunc);

 private:
  int count_ = 0;
};

}  // namespace curio
