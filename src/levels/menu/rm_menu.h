#pragma once

#include <optional>

#include "levels/menu/menu_room.h"
#include "levels/menu/menu_scenery.h"

namespace curio::menu {

// The main menu: its buttons, the gear with its sub-menu, and the notices of what has been unlocked.
class MainMenuRoom : public MenuRoom {
 public:
  MainMenuRoom(World& world, std::string_view name) : MenuRoom(world, name), scenery_(world) {}

  void Init() override;
  void PreOpen() override;
  void Open() override;
  void PreClose() override;

  void openGearSubMenu() { SwitchSubMenu("menu_but_gear", true); }
  void closeGearSubMenu() override { SwitchSubMenu("spr_menu_but_back_button", false); }
  bool IsSubMenuActive() const override { return sub_menu_active_; }
  void gearOverAngle();

  // The menu shows nothing personal, so it has nothing to forget.
  void GDPRDeleteData() {}

 private:
  void BindButtons();
  void ExposeOperations();
  void ComposeTexts();
  void ShowButtonGroups();

  void ButtonDown(std::string_view button);
  void PressThen(std::string_view button, Callback action);
  void SwitchSubMenu(std::string_view button, bool open);
  void ShowSubMenu(bool open);
  void OpenMoreGames();
  void OpenPromotion();
  void AnnounceUnlock();

  void HoverButton(const std::string& button, const std::optional<std::string>& kind, bool over);
  void PollSneakPeek();

  MenuScenery scenery_;
  bool sub_menu_active_ = false;
  bool gear_waits_ = false;
  bool has_opened_ = false;
};

}  // namespace curio::menu
