/*
 * Runs the chapter that replays a single puzzle. Start builds the interface, hands over the
 * walkthrough rows and only then loads the level, so that widgets and walkthrough are in place by
 * that time. The hint button depends on the current room and therefore comes after the load. The
 * rows are drawn from the module table, not from the puzzle being played.
 */
#include "levels/levelscr/levelscr.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "framework/core/object_names.h"
#include "framework/interface/game_widgets.h"
#include "framework/interface/hud.h"
#include "framework/interface/interface.h"
#include "framework/rules/rules.h"
#include "framework/rules/touch.h"
#include "levels/kit/replay_list.h"
#include "platform/format.h"

namespace curio {
namespace {

// The steps of every replay of the game, also of one that the build lacks.
std::vector<WalkthroughRow> ReplaySteps(const ModuleTable& modules) {
  std::vector<WalkthroughRow> rows;
  const std::vector<std::string> searches = SearchReplays(modules);
  // Rows are grouped by phase, not by puzzle: searches a and b give opn_a, opn_b, win_a, win_b.
  // Mini-games follow with a win row alone.
  for (const std::string& search : searches) rows.push_back({"opn_" + BareName(search)});
  for (const std::string& search : searches) rows.push_back({"win_" + BareName(search)});
  for (const std::string& mini_game : MiniGameReplays(modules)) rows.push_back({"win_" + BareName(mini_game)});
  return rows;
}

// Matches anywhere in the room's name, not just at its start.
bool OffersHints(std::string_view room) { return Contains(room, "ho_") || Contains(room, "decorationmg"); }

class ReplayChapter : public Chapter {
 public:
  using Chapter::Chapter;

  void Start(const std::optional<std::string>& param) override {
    AddWidgets();
    world.chapter.SetWalkthrough(Walkthrough());
    world.chapter.LevelLoad(ProgressType::Scr, "rm_vantrelroom", param, {"rm_credits", "rm_vantrelroom"});
    world.rules.UpdatePerformanceMode();
    // The room is read from the saved progress, so this has to stay below LevelLoad.
    if (OffersHints(world.profile_state.Progress().common.currentroom.value_or(""))) {
      world.interface.WidgetAdd(InterfaceWidget::BtnHint, 12);
    }
    world.port.fixUI();
  }
  std::vector<WalkthroughRow> Walkthrough() const override { return ReplaySteps(world.game.modules); }

 private:
  // The order counts: a widget without a layer gets its running number.
  void AddWidgets() {
    Interface& interface = world.interface;
    interface.WidgetAdd(InterfaceWidget::Pause, 10000000);
    interface.WidgetAdd(InterfaceWidget::BtnInfo, 12);
    interface.WidgetAdd(InterfaceWidget::BtnReset, 12);
    interface.WidgetAdd(InterfaceWidget::TaskPanel, 11);
    interface.WidgetAdd(InterfaceWidget::Effects, 13);
    interface.WidgetAdd(InterfaceWidget::DialogHo, 16);
    world.hud.ButtonLockAdd();
    world.game_widgets.LockAdd();
    interface.WidgetAdd(InterfaceWidget::FrameSubroom, 8);
    interface.WidgetAdd(InterfaceWidget::Popup, 12);
    // Dialog here and Window below pass no layer, so moving either among the other calls can
    // change the number it gets.
    interface.WidgetAdd(InterfaceWidget::Dialog);
    interface.WidgetAdd(InterfaceWidget::BlackBarText, 1500);
    interface.WidgetAdd(InterfaceWidget::Window);
    world.hud.PanelNotificationAdd();
    world.game_widgets.ChangeDifficultAdd(0);
    world.game_widgets.AchievementsAdd(25);
  }
};

}  // namespace

// The progress type here is the same one that Start passes to LevelLoad; change them together.
ChapterEntry LevelScrEntry() {
  return {.name = std::string(REPLAY_CHAPTER),
          .make = FactoryOf<ReplayChapter>(),
          .starts = ProgressType::Scr,
          .music_tracks = 11};
}

}  // namespace curio
