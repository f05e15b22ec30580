/*
 * Runs a small chapter from a plan, and gives it simple replacements for places elsewhere: gifts
 * tied to steps, and script operations.
 */
#include "runner/fixture_chapter.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "framework/core/reactions.h"
#include "levels/kit/actions.h"

namespace curio {

void FixtureChapter::Start(const std::optional<std::string>& param) {
  plan_.add_widgets(world);
  world.chapter.SetWalkthrough(plan_.walkthrough);
  if (plan_.items) world.chapter.LoadItemModule(plan_.items(world));
  // A type in the plan wins over the module table's. Widgets, walkthrough and items are set up
  // before the load, and after_load sees the loaded level.
  const ProgressType type = plan_.type.value_or(world.game.modules.ProgressOf(world.chapter.Level()));
  world.chapter.LevelLoad(type, plan_.start_room, param, plan_.menu_rooms);
  if (plan_.after_load) plan_.after_load(world);
}

void GiveOnSteps(World& world, std::span<const FixtureGift> gifts) {
  for (const FixtureGift& gift : gifts) {
    const Action give = Sequence(gift.composite ? GiveComposite(gift.item, "", "") : Give(gift.item),
                                 gift.plus ? PlusOn(gift.plus) : Action{});
    // Runs long after the loop, so it holds its own copy of the action.
    world.reactions.AddSubscriber(gift.step, [&world, give] { give.Run(world); });
  }
}

void DefineGive(World& world, const std::string& name) {
  world.platform.scripts.Define(name + ".Give", [&world](const std::string& step) { Finish(step).Run(world); });
}

void DefineElsewhere(World& world, std::span<const char* const> operations) {
  for (const char* operation : operations) world.platform.scripts.Define(operation, [] {});
}

}  // namespace curio
