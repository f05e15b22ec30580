#include "runner/fixture_chapter.h"

#include "framework/core/chapter_loader.h"

namespace curio {

void FixtureChapter::Start(const std::optional<std::string>& param) {
  plan_.add_widgets(world);
  world.chapter.SetWalkthrough(plan_.walkthrough);
  if (plan_.items) world.chapter.LoadItemModule(plan_.items(world));
  world.chapter.LevelLoad(plan_.type, plan_.start_room, param, plan_.menu_rooms);
  if (plan_.after_load) plan_.after_load(world);
}

}  // namespace curio
