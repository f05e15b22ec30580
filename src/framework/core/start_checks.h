#pragma once

#include "framework/core/module.h"

namespace curio {

// What is checked when the main menu first opens: whether another game holds the saves, the screen mode, the sound
// device, then the profile. A check that has something to say shows a notice, and closing that notice runs the next.
class StartChecks : public Module {
 public:
  using Module::Module;

  void MenuCheckStart();
  // The rest of the checks, once the player has chosen to play on without saving.
  void PlayOnWithoutSaving();
  void SoundDeviceCheck();
  bool IsSoundDeviceChecked() const { return is_sounddevicechecked_; }

  // The frame-rate check runs once a level, a second after the profile has loaded, and has no verdict.
  void StartFpsCheck();
  void FpsCheck();
  bool IsFpsCheckDone() const { return is_checkdone_; }

  // Whether a refused change of the screen mode may show its notice.
  bool is_enabled_show_window = true;

 private:
  void CheckForceFullScreen();

  bool is_sounddevicechecked_ = false;
  bool is_checkdone_ = false;
};

}  // namespace curio
