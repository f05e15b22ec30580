#include "framework/interface/widgets/map_route.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "framework/core/object_names.h"
#include "framework/core/profile_state.h"
#include "framework/rules/locks.h"
#include "framework/rules/steps.h"
#include "platform/format.h"

namespace curio {
namespace {

constexpr double CLOUDS_DELAY = 0.6;
constexpr std::string_view MAP_ROOT = "int_map";

}  // namespace

void MapRoute::AnmRouteRoom(int screen) {
  const auto& steps = world.chapter.game.value().progress_names;
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    if (!HasPrefix(*step, "opn")) continue;
    const ObjectRef clouds = Object(Cat("anm_map_screen_", screen, "_", BareName(*step), "_clouds"));
    if (clouds) UpdateClouds(clouds, *step);
  }
  const ChapterEntry* chapter = world.game.modules.FindChapter(world.profile_state.Progress().common.chapter);
  const ObjectRef cover = Object(Cat("obj_map_screen_", screen, "_clouds"));
  if (cover && (!chapter || !chapter->keeps_map_cover)) cover.Alpha(0);
}

void MapRoute::UpdateClouds(const ObjectRef& clouds, std::string_view step) {
  clouds.Stop().Visible(true);
  if (!world.steps.IsEventDone(step)) return;
  StepRecord& record = world.profile_state.Progress().Step(step);
  if (record.anm_map) {
    clouds.Visible(false);
  } else {
    record.anm_map = true;
    AnimDelay(clouds, CLOUDS_DELAY);
  }
}

void MapRoute::AnimDelay(const ObjectRef& animation, double delay) {
  world.locks.Lock(true);
  // The timer runs beside the map, not in the clouds' view: the view the map does not show is inactive, and a timer
  // there would never end and free the input. Clouds started there play once their view is shown.
  const ObjectRef timer = scene.Create(Kind::Timer, Cat("tmr_", BareName(animation->name)), MAP_ROOT);
  timer.StartTimer(delay, [this, animation, timer] {
    world.locks.Lock(false);
    animation.Visible(true).Playing(true).OnEnd([animation] { animation.Visible(false); });
    timer.Delete();
  });
}

}  // namespace curio
