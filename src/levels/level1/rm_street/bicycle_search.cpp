#include "levels/level1/rm_street/bicycle_search.h"

#include "framework/core/events.h"
#include "framework/core/reactions.h"
#include "framework/interface/game_widgets.h"
#include "framework/rules/locks.h"
#include "framework/rules/searches.h"
#include "levels/kit/actions.h"
#include "levels/kit/zone.h"
#include "platform/format.h"

namespace curio::level1 {
namespace {

constexpr int OBJECT_COUNT = 6;
constexpr double TASKPANEL_UP = -110;
constexpr double TASKPANEL_DIFF = 110;
constexpr int TASKPANEL_COUNT = 3;

std::string TaskName(int number) { return Cat("obj_", number); }
std::string ObjectName(int number) { return Cat("spr_bicycle_ho_obj_", number); }
std::string PictureName(int number) { return Cat("spr_bicycle_ho_taskpanel_obj_", number); }

}  // namespace

BicycleSearch::BicycleSearch(World& world, Zone& zone) : Module(world) {
  for (int i = 1; i <= OBJECT_COUNT; ++i) {
    Object(PictureName(i)).Y(TASKPANEL_UP + (i - 1) * TASKPANEL_DIFF);
    Object(ObjectName(i)).Input(i <= TASKPANEL_COUNT).OnPress([this, i] { TaskComplete(i); });
  }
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
  Locked(Animate(PictureName(number), Property::Alpha, {{0, 1}, {0.4, 1}, {0.6, 0}}), [this, number] {
    TaskPanelUpdate(number);
  }).Run(world);
}

void BicycleSearch::TaskPanelUpdate(int number) {
  Delete(PictureName(number));
  for (int i = number; i <= OBJECT_COUNT; ++i) {
    if (const ObjectRef picture = Object(PictureName(i))) {
      picture.AnimateTo(Property::Y, picture->pos.y - TASKPANEL_DIFF, 0.4, Curve::EaseInOut,
                        [this, i] { UnlockIfInView(i); });
    }
  }
}

void BicycleSearch::RemoveFound() {
  int row = 0;
  for (int i = 1; i <= OBJECT_COUNT; ++i) {
    if (world.searches.HoTaskIsFound("bicycle", ObjectName(i))) {
      Delete(PictureName(i), ObjectName(i));
    } else {
      Object(PictureName(i)).Y(TASKPANEL_UP + row++ * TASKPANEL_DIFF);
      UnlockIfInView(i);
    }
  }
}

void BicycleSearch::UnlockIfInView(int number) {
  const bool in_view = Object(PictureName(number))->pos.y < TASKPANEL_UP + TASKPANEL_COUNT * TASKPANEL_DIFF;
  if (in_view && !world.searches.HoTaskIsFound("bicycle", ObjectName(number))) Object(ObjectName(number)).Input(true);
}

void BicycleSearch::BicycleHoHide() {
  world.game_widgets.TaskMiniPanelHide("zz_bicycle");
  Unsubscribe<msg::Event_DialogHo_Hide>();
  world.reactions.CallEventHandler("win_bicycle_loc");  // runs the location's reaction, which the win left queued
}

}  // namespace curio::level1
