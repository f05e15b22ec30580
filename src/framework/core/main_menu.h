#pragma once

#include <optional>
#include <string>

#include "framework/core/module.h"

namespace curio {

// Loads the menu chapter, and holds what the main menu's buttons do.
class MainMenu : public Module {
 public:
  using Module::Module;

  void Init();

  // Loads all the menu chapter's rooms and enters the intro, or on a return the main menu or the replay selector.
  void MenuLoad(const std::optional<std::string>& is_fromgame);
  // Records the title and the version. The menu chapter calls it last.
  void ProjectSet();
  // True from the launch until the first level switch.
  bool MenuGetFirstPlay() const { return !is_fromgame_; }

  void MenuPlay();
  void MenuOptions();
  void MenuQuit();
  void MenuCredits();
  void MenuExtra();
  void MenuAchievements();
  void MenuProfile();
  void MenuSneakPeak();

 private:
  std::optional<std::string> is_fromgame_;
};

}  // namespace curio
