#pragma once

#include "framework/core/module.h"

namespace curio {

// The walkthrough bot, which plays the loaded chapter by itself along the hint records. The cheat panel makes one with
// `world.Add<Bot>()`.
class Bot : public Module {
 public:
  using Module::Module;

  // Reads the settings, and starts by itself if they say so.
  void BotInit();
  // Ends a run quietly: no screenshot, no quitting.
  void Destroy();

  // Starts a stopped bot and stops a running one.
  void Toggle();
  // Does what the hint of a hidden-object scene would point at, whether the bot runs or not.
  void BotStepHo();
};

}  // namespace curio
