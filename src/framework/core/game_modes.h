#pragma once

#include "framework/core/module.h"
#include "framework/core/profile_state.h"

namespace curio {

// Tells the rules and the widgets the game mode, and keeps the buttons' recharge in the profile.
class GameModes : public Module {
 public:
  using Module::Module;

  GameMode GetGameMode() const { return world.profile_state.gamemode; }
  void UpdateGameMode(GameMode gamemode);
  void UpdatePerformanceMode();

  // Writes the hint and skip recharge into profile_state. Saves nothing.
  void SaveInterfaceTimers();
  // What must happen before the player leaves a level for good.
  void ApplicationClose();
};

}  // namespace curio
