/*
 * Runs a six-object search inside a zone while win_bicycle is under way. Pressing an object
 * reports the find and fades its picture out of the strip, and RemoveFound rebuilds both from the
 * step's record. The panel is shown by Begin or when the zone opens again, and put away when the
 * zone closes or the search dialog hides. That last event also sets off the location's reaction to
 * the win.
 */
#include "levels/level1/rm_street/bicycle_search.h"

#include "framework/core/events.h"
#include "framework/core/profile_state.h"
#include "framework/core/reactions.h"
#include "framework/interface/game_widgets.h"
#include "framework/rules/searches.h"
#include "framework/rules/steps.h"
#include "levels/kit/actions.h"
#include "levels/kit/zone.h"
#include "platform/format.h"

namespace curio::level1 {
namespace {

constexpr int OBJECT_COUNT = 6;
// With a first slot at -110 and a pitch of 110, the three pictures stand at Y -110, 0 and 110.
constexpr double TASKPANEL_UP = -110;
constexpr double TASKPANEL_DIFF = 110;
constexpr int TASKPANEL_COUNT = 3;
constexpr double PICTURE_LINGERS = 0.4;

std::string TaskName(int number) { return Cat("obj_", number); }
std::string ObjectName(int number) { return Cat("spr_bicycle_ho_obj_", number); }

}  // namespace

BicycleSearch::BicycleSearch(World& world, Zone& zone)
    : Module(world),
      strip_(world, {.axis = Property::Y, .first = TASKPANEL_UP, .pitch = TASKPANEL_DIFF, .shown = TASKPANEL_COUNT}) {
  for (int i = 1; i <= OBJECT_COUNT; ++i) {
    strip_.Add({TaskName(i), ObjectName(i), Cat("spr_bicycle_ho_taskpanel_obj_", i)});
    Object(ObjectName(i)).OnPress([this, i] { TaskComplete(i); });
  }
  strip_.SetTaskPanel();
  // Each handler tests the step, so the zone opens and closes without the panel before and after
  // the search. Closing also undoes what ShowPanel did to the mini panel: the task list is visible
  // again and the strip is detached.
  zone.OnOpen(If(UnderWay("win_bicycle"), [this] { ShowPanel(); }))
      .OnPreClose(If(UnderWay("win_bicycle"), [this] { this->world.game_widgets.TaskMiniPanelHide("zz_bicycle"); }))
      .OnClose(If(UnderWay("win_bicycle"), Visible("obj_int_taskminipanel_tasks"),
                  [this] { Object("obj_bicycle_ho_taskpanel").Detach(); }));
}

void BicycleSearch::Begin() {
  world.searches.InitHo("bicycle");
  ShowPanel();
}

void BicycleSearch::ShowPanel() {
  TaskRows tasks;
  for (int i = 1; i <= OBJECT_COUNT; ++i) tasks.Add({.name = TaskName(i), .hint = {{{ObjectName(i)}, "zz_bicycle"}}});
  Object("obj_int_taskminipanel_tasks").Visible(false);
  Object("obj_bicycle_ho_taskpanel").AttachTo("obj_int_taskminipanel");
  world.game_widgets.TaskMiniPanelShow(tasks, "zz_bicycle", Vec2{-200, -20});
  Subscribe<msg::Event_DialogHo_Hide>([this] { BicycleHoHide(); });
}

void BicycleSearch::TaskComplete(int number) {
  world.searches.MiniHoTaskFind(ObjectName(number), TaskName(number), "zz_bicycle");
  strip_.Fade(TaskName(number), PICTURE_LINGERS).Run(world);
}

void BicycleSearch::RemoveFound() {
  // The search is started before the strip drops the pictures of the objects recorded as found.
  world.searches.ProcessHoStart("bicycle");
  strip_.Restore(world.steps.Record("win_bicycle").found);
}

void BicycleSearch::BicycleHoHide() {
  world.game_widgets.TaskMiniPanelHide("zz_bicycle");
  Unsubscribe<msg::Event_DialogHo_Hide>();
  world.reactions.CallEventHandler("win_bicycle_loc");  // runs the location's reaction, which the win left queued
}

}  // namespace curio::level1
