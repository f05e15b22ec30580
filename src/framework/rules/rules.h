#pragma once

#include <string_view>

#include "framework/core/module.h"
#include "framework/core/profile_state.h"

namespace curio {

// Starts the gameplay rules, and holds the hooks that the core calls at fixed points of its own work.
class Rules : public Module {
 public:
  using Module::Module;

  void Init();

  bool IsSubscribersIncluded() const { return true; }

  void ProfileInit();
  // `keeps_old_record`: the story is being replayed, as opposed to a new profile being made.
  void ProgressReset(ProgressType type, bool keeps_old_record);

  // Right before a location switch.
  void GotoRoom();
  // Right before the zone layer opens a zone.
  void GotoSubRoom(std::string_view zone);

  void UpdateGameMode(GameMode mode);
  void UpdatePerformanceMode();
  void ButtonGuide_Click();

  // This game has nothing to add at these points.
  void SaveInterfaceTimers() {}
  void CheaterKeyPress(int /*keycode*/) {}
  void Application_Closing() {}
  void Application_Unpaused() {}
  void GotoMainMenu() {}
  void FullHideWait() {}
  void FullBack() {}

  // The inventory bar was opened for a tutorial page and is to close with it.
  bool save_autohide = true;
  bool is_in_map = false;

 private:
  void InitServices();
  void RegisterJumpKeys();
  void AdaptDialogsToPhones();
  void CreateGameModeReactions();
  void UpdateSparkles(std::string_view location);

  bool game_mode_reactions_created_ = false;
};

}  // namespace curio
