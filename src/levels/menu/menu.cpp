/*
 * Puts the menu chapter together and lists its rooms for the module table. On start the widgets
 * are added first, then the menu is loaded with the given parameter, and the performance mode and
 * project setup follow. Each room is entered in the table as a class paired with the name by which
 * it is reached.
 */
#include "levels/menu/menu.h"

#include "framework/core/chapter.h"
#include "framework/core/main_menu.h"
#include "framework/interface/game_widgets.h"
#include "framework/interface/interface.h"
#include "framework/rules/rules.h"
#include "levels/menu/rm_achievements.h"
#include "levels/menu/rm_collectibles.h"
#include "levels/menu/rm_collectibles2.h"
#include "levels/menu/rm_credits.h"
#include "levels/menu/rm_extra.h"
#include "levels/menu/rm_intro.h"
#include "levels/menu/rm_menu.h"
#include "levels/menu/rm_moregames.h"
#include "levels/menu/rm_obb.h"
#include "levels/menu/rm_sequel.h"
#include "levels/menu/rm_vantrelroom.h"

namespace curio {
namespace {

class MenuChapter : public Chapter {
 public:
  using Chapter::Chapter;

  void Start(const std::optional<std::string>& param) override {
    AddWidgets();
    world.main_menu.MenuLoad(param);
    world.rules.UpdatePerformanceMode();
    world.main_menu.ProjectSet();
  }

 private:
  // The order counts: a widget without a layer gets its running number.
  void AddWidgets() {
    Interface& interface = world.interface;
    // Only Pause and FrameSubroom pass a layer in this list. The other WidgetAdd calls depend on
    // their place in it, so a new one without a layer belongs where its number should fall.
    interface.WidgetAdd(InterfaceWidget::Window);
    interface.WidgetAdd(InterfaceWidget::Pause, 666);
    interface.WidgetAdd(InterfaceWidget::DialogVideo);
    interface.WidgetAdd(InterfaceWidget::Effects);
    interface.WidgetAdd(InterfaceWidget::StrategyGuide);
    interface.WidgetAdd(InterfaceWidget::Popup);
    interface.WidgetAdd(InterfaceWidget::FrameSubroom, 8);
    world.game_widgets.LockAdd();
  }
};

}  // namespace

// The names are used as plain strings elsewhere: the replay chapter loads with "rm_vantrelroom"
// and "rm_credits", and collection rooms fall back to "rm_extra". Renaming a room here means
// changing those too.
ChapterEntry MenuEntry() {
  return {std::string(MENU_CHAPTER),
          FactoryOf<MenuChapter>(),
          {
              LocationOf<menu::Intro>("rm_intro"),
              LocationOf<menu::ExpansionRoom>("rm_obb"),
              LocationOf<menu::MainMenuRoom>("rm_menu"),
              LocationOf<menu::Showcase>("rm_moregames"),
              LocationOf<menu::Credits>("rm_credits"),
              LocationOf<menu::SneakPeek>("rm_sequel"),
              LocationOf<menu::ExtrasRoom>("rm_extra"),
              LocationOf<menu::AchievementsRoom>("rm_achievements"),
              LocationOf<menu::CoinAlbum>("rm_collectibles2"),
              LocationOf<menu::CollectiblesRoom>("rm_collectibles"),
              LocationOf<menu::ReplaySelector>("rm_vantrelroom"),
          }};
}

}  // namespace curio
