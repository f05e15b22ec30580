#include "levels/kit/story_chapter.h"

#include "framework/core/chapter_loader.h"
#include "framework/interface/game_widgets.h"
#include "framework/interface/hud.h"
#include "framework/interface/interface.h"
#include "framework/interface/objectives.h"
#include "framework/rules/audio.h"
#include "framework/rules/collectibles.h"
#include "framework/rules/rules.h"
#include "framework/rules/tutorial.h"

namespace curio {

void StoryChapter::Start(const std::optional<std::string>& param) {
  AddWidgets();
  world.chapter.SetWalkthrough(Walkthrough());
  world.chapter.LoadItemModule(MakeItems());
  world.chapter.LevelLoad(type_, start_room_, param,
                          {"rm_credits", "rm_collectibles2", "rm_collectibles", "rm_achievements"});

  world.rules.UpdatePerformanceMode();
  world.collectibles.Collectibles2Load();
  world.collectibles.SetCollectEventDone();
  world.collectibles.SetMorphEventDone();
  world.tutorial.TutorialSetParams();
  world.objectives.KeyUpdate();
  world.audio.PlayMusEnv();
}

// The order counts: a widget without a layer gets its running number, and some sit inside earlier ones.
void StoryChapter::AddWidgets() {
  Interface& interface = world.interface;
  GameWidgets& game_widgets = world.game_widgets;

  interface.WidgetAdd(InterfaceWidget::Pause, 10000000);
  interface.WidgetAdd(InterfaceWidget::BtnMenu, 12);
  interface.WidgetAdd(InterfaceWidget::BtnGuide, 13);
  interface.WidgetAdd(InterfaceWidget::BtnHint, 12);
  interface.WidgetAdd(InterfaceWidget::BtnSkip, 13);
  interface.WidgetAdd(InterfaceWidget::BtnInfo, 12);
  interface.WidgetAdd(InterfaceWidget::BtnReset, 12);
  interface.WidgetAdd(InterfaceWidget::Inventory, 12);
  interface.WidgetAdd(InterfaceWidget::TaskPanel, 10);
  interface.WidgetAdd(InterfaceWidget::Effects, 11);
  interface.WidgetAdd(InterfaceWidget::BtnMap, 14);
  interface.WidgetAdd(InterfaceWidget::DialogHo, 16);
  world.hud.ButtonLockAdd();
  game_widgets.LockAdd();
  interface.WidgetAdd(InterfaceWidget::FrameSubroom, 8);
  interface.WidgetAdd(InterfaceWidget::Popup);
  interface.WidgetAdd(InterfaceWidget::BlackBarText, 1500);
  interface.WidgetAdd(InterfaceWidget::Dialog);
  interface.WidgetAdd(InterfaceWidget::DialogVideo, 26);
  interface.WidgetAdd(InterfaceWidget::DialogCharacter, 8);
  interface.WidgetAdd(InterfaceWidget::StrategyGuide);
  interface.WidgetAdd(InterfaceWidget::Window);
  interface.WidgetAdd(InterfaceWidget::Tutorial);
  interface.WidgetAdd(InterfaceWidget::Map, 26);
  game_widgets.ChangeDifficultAdd(0);
  world.hud.PanelNotificationAdd();
  game_widgets.DialogHintAdd();
  world.objectives.ButtonTaskAdd(1);
  world.objectives.DialogTaskAdd(20);
  game_widgets.DeployInvAdd(10);
  game_widgets.PuzzleHelpAdd(13);
  game_widgets.BtnMiniHOAdd(14);
  game_widgets.HideNSeekAdd(10);
  game_widgets.DeployMiniHOAdd(8);
  game_widgets.WidgetTaskMiniPanelAdd(10);
  game_widgets.BtnCollectibles2Add(25);
  game_widgets.BtnCollectiblesAdd(25);
  game_widgets.AchievementsAdd(25);
  game_widgets.BtnMorphAdd(25);
}

}  // namespace curio
