/*
 * Brings a story chapter up and puts its interface together. Start adds the widgets first, then
 * hands over the walkthrough and the item module, and only then loads the level with the chapter's
 * progress. The calls after the load refresh performance mode, collectibles, tutorial, objectives
 * and music for the loaded chapter. The menu rooms are passed to the load as a fixed list.
 */
#include "levels/kit/story_chapter.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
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
  AddStoryWidgets(world);
  world.chapter.SetWalkthrough(Walkthrough());
  world.chapter.LoadItemModule(MakeItems());
  // Progress is looked up under the chapter's own name. An absent param is passed on as it is.
  world.chapter.LevelLoad(world.game.modules.ProgressOf(world.chapter.Level()), start_room_, param, StoryMenuRooms());

  world.rules.UpdatePerformanceMode();
  world.collectibles.Collectibles2Load();
  world.collectibles.SetCollectEventDone();
  world.collectibles.SetMorphEventDone();
  world.tutorial.TutorialSetParams();
  world.objectives.KeyUpdate();
  world.audio.PlayMusEnv();
}

std::vector<std::string> StoryMenuRooms() {
  return {"rm_credits", "rm_collectibles2", "rm_collectibles", "rm_achievements"};
}

// The order counts: a widget without a layer gets its running number, and some sit inside earlier ones.
void AddStoryWidgets(World& world) {
  using enum InterfaceWidget;
  Interface& interface = world.interface;
  GameWidgets& widgets = world.game_widgets;

  interface.WidgetAdd(Pause, 10000000);
  interface.WidgetAdd(BtnMenu, 12);
  interface.WidgetAdd(BtnGuide, 13);
  interface.WidgetAdd(BtnHint, 12);
  interface.WidgetAdd(BtnSkip, 13);
  interface.WidgetAdd(BtnInfo, 12);
  interface.WidgetAdd(BtnReset, 12);
  interface.WidgetAdd(Inventory, 12);
  interface.WidgetAdd(TaskPanel, 10);
  interface.WidgetAdd(Effects, 11);
  interface.WidgetAdd(BtnMap, 14);
  interface.WidgetAdd(DialogHo, 16);
  world.hud.ButtonLockAdd();
  widgets.LockAdd();
  interface.WidgetAdd(FrameSubroom, 8);
  // Has no layer of its own, as Dialog, StrategyGuide, Window and Tutorial below have none, so
  // adding or moving a widget above can change the number that each of them gets.
  interface.WidgetAdd(Popup);
  interface.WidgetAdd(BlackBarText, 1500);
  interface.WidgetAdd(Dialog);
  interface.WidgetAdd(DialogVideo, 26);
  interface.WidgetAdd(DialogCharacter, 8);
  interface.WidgetAdd(StrategyGuide);
  interface.WidgetAdd(Window);
  interface.WidgetAdd(Tutorial);
  interface.WidgetAdd(Map, 26);
  widgets.ChangeDifficultAdd(0);
  world.hud.PanelNotificationAdd();
  widgets.DialogHintAdd();
  world.objectives.ButtonTaskAdd(1);
  world.objectives.DialogTaskAdd(20);
  widgets.DeployInvAdd(10);
  widgets.PuzzleHelpAdd(13);
  widgets.BtnMiniHOAdd(14);
  widgets.HideNSeekAdd(10);
  widgets.DeployMiniHOAdd(8);
  // The zone searches show their tasks in the mini panel and attach their picture strip to it.
  widgets.WidgetTaskMiniPanelAdd(10);
  widgets.BtnCollectibles2Add(25);
  widgets.BtnCollectiblesAdd(25);
  widgets.AchievementsAdd(25);
  widgets.BtnMorphAdd(25);
}

}  // namespace curio
