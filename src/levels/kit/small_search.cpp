#include "levels/kit/small_search.h"

#include "framework/core/events.h"
#include "framework/core/navigation.h"
#include "framework/core/profile_state.h"
#include "framework/core/reactions.h"
#include "framework/interface/game_widgets.h"
#include "framework/rules/close_ups.h"
#include "framework/rules/searches.h"
#include "framework/rules/steps.h"
#include "levels/kit/actions.h"
#include "levels/kit/zone.h"
#include "platform/format.h"

namespace curio {
namespace {

constexpr double PICTURE_LINGERS = 0.4;
constexpr const char* PANEL_ROWS = "obj_int_taskminipanel_tasks";

}  // namespace

SearchInZone::SearchInZone(World& world, Zone& zone, SearchInZoneOf of)
    : Module(world),
      win_step("win_" + of.search),
      of_(std::move(of)),
      zone_(zone.name),
      strip_group_(Cat("obj_", of_.search, "_ho_taskpanel")),
      strip_(world, of_.slots) {
  for (int i = 1; i <= of_.objects; ++i) {
    strip_.Add({TaskName(i), ObjectName(i), Cat("spr_", of_.search, "_ho_taskpanel_obj_", i)});
    Object(ObjectName(i)).OnPress([this, i] { TaskComplete(i); });
  }
  strip_.SetTaskPanel();
  world.reactions.AddSubscriber(
      win_step, [this] { RemoveFound(); }, zone_);
  zone.OnOpen(If(UnderWay(win_step), [this] { ShowPanel(); }))
      .OnPreClose(If(UnderWay(win_step), [this] { this->world.game_widgets.TaskMiniPanelHide(zone_); }))
      .OnClose(If(UnderWay(win_step), [this] { GivePanelBack(); }));
}

Action SearchInZone::Begin() {
  return [this] {
    world.searches.InitHo(of_.search);
    // The zone may have been left while the step that opens the search played; its next opening shows the panel.
    if (world.navigation.GetCurrentSubRoom() == zone_) ShowPanel();
  };
}

std::string SearchInZone::TaskName(int number) const { return Cat("obj_", number); }

std::string SearchInZone::ObjectName(int number) const { return Cat("spr_", of_.search, "_ho_obj_", number); }

void SearchInZone::ShowPanel() {
  TaskRows tasks;
  for (int i = 1; i <= of_.objects; ++i) tasks.Add({.name = TaskName(i), .hint = {{{ObjectName(i)}, zone_}}});
  Object(PANEL_ROWS).Visible(false);
  Object(strip_group_).AttachTo("obj_int_taskminipanel");
  world.game_widgets.TaskMiniPanelShow(tasks, zone_, of_.panel);
  // The bus keeps one subscription of a kind for each owner, and drops it with the chapter.
  Subscribe<msg::Event_DialogHo_Hide>([this] { HoHide(); });
}

void SearchInZone::TaskComplete(int number) {
  world.searches.MiniHoTaskFind(ObjectName(number), TaskName(number), zone_);
  strip_.Fade(TaskName(number), PICTURE_LINGERS).Run(world);
}

void SearchInZone::RemoveFound() {
  world.searches.ProcessHoStart(of_.search);
  strip_.Restore(world.steps.Record(win_step).found);
}

// The panel's own rows come back for the searches that use them.
void SearchInZone::GivePanelBack() const {
  Object(PANEL_ROWS).Visible(true);
  Object(strip_group_).Detach();
}

void SearchInZone::HoHide() {
  world.game_widgets.TaskMiniPanelHide(zone_);
  GivePanelBack();
  Unsubscribe<msg::Event_DialogHo_Hide>();
  world.reactions.CallEventHandler(win_step + "_loc");  // runs the location's reaction, which the win left queued
}

SearchInView::SearchInView(World& world, std::string item, int objects)
    : Module(world),
      win_step("win_mini_ho_" + item),
      item_(std::move(item)),
      inventory_item_("inv_" + item_),
      objects_(objects) {
  for (int i = 1; i <= objects_; ++i) {
    Object(Cat("spr_", item_, "_mini_ho_", TaskName(i))).OnPress([this, i] { TaskComplete(i); });
  }
  const auto remove_found = [this] {
    if (this->world.steps.IsEventStart(win_step)) this->world.searches.ProcessMiniHoStart(item_);
  };
  world.reactions.AddSubscriber(win_step, remove_found, inventory_item_);
}

Action SearchInView::Begin() const {
  return [this] {
    world.searches.InitMiniHo(item_);
    ShowList();
  };
}

Action SearchInView::Open(Condition ready) const {
  const Action list = If(std::move(ready) && NotDone(win_step), [this] { ShowList(); });
  return Action::Instant([this, list](World& world) {
    if (world.close_ups.ShowDeployInv(inventory_item_)) list.Run(world);
  });
}

std::string SearchInView::TaskName(int number) const { return Cat("obj", number); }

void SearchInView::ShowList() const {
  std::vector<MiniHoRow> list;
  for (int i = 1; i <= objects_; ++i) Searches::MiniHoTaskPanelTaskAdd(list, TaskName(i), 1);
  world.searches.MiniHoTaskPanelShow(std::move(list), inventory_item_);
}

void SearchInView::TaskComplete(int number) const {
  // The view's things still take presses while it fades out; found then, the last thing would end the search with no
  // view to end it in.
  if (world.close_ups.ShownItem() != item_) return;
  const std::string object = Cat("spr_", item_, "_mini_ho_", TaskName(number));
  Object(object).Input(false);
  world.searches.MiniHoDeployTaskFind(object, TaskName(number), inventory_item_);
}

}  // namespace curio
