#include "framework/rules/map_rules.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/object_names.h"
#include "framework/interface/interface.h"
#include "framework/interface/widgets/map_screen.h"
#include "framework/rules/hints.h"
#include "framework/rules/steps.h"
#include "platform/format.h"

namespace curio {

void MapRules::Init() {
  using Name = const std::string&;
  Expose("common_impl.VisitMapRoom", [this](Name location) { VisitMapRoom(location); });
  Expose("common_impl.LockMapRoom", [this](Name location, bool locked) { LockMapRoom(location, locked); });
  Expose("common_impl.UpdateMapTime", [this](Name part) { UpdateMapTime(part); });
}

void MapRules::VisitMapRoom(std::string_view location) {
  if (auto* map = world.interface.Find<MapScreen>()) map->VisitMapRoom(location);
}

void MapRules::LockMapRoom(std::string_view location, bool locked) {
  if (auto* map = world.interface.Find<MapScreen>()) map->LockMapRoom(location, locked);
}

void MapRules::UpdateMapTime(std::string_view part) {
  if (auto* map = world.interface.Find<MapScreen>()) map->UpdateMapTime(part);
}

void MapRules::MapSetTask() {
  auto* map = world.interface.Find<MapScreen>();
  if (!map) return;
  const Marks marks = FindMarks();
  for (const auto& [location, open] : marks.tasks) map->ActiveTaskRoom(location, open);
  for (const auto& [location, left] : marks.coins) map->ActiveCollectRoom(location, left);
}

MapRules::Marks MapRules::FindMarks() const {
  Marks marks;
  if (!world.chapter.game) return marks;

  // In hardcore mode it is the map that hides the lights.
  const bool show_tasks = !world.profile_state.CustomOff(&CustomMode::tasks);
  for (const WalkthroughRow& row : world.chapter.game->progress_names_room) {
    const std::string location = BareName(row.location.value_or(""));
    if (location.empty()) continue;
    if (Contains(row.step, "get_collect2_obj_")) marks.coins[location] |= !world.steps.IsEventDone(row.step);
    if (row.prerequisites && world.hints.Find(row.step))
      marks.tasks[location] |= show_tasks && world.steps.CanBeDone(row);
  }
  return marks;
}

}  // namespace curio
