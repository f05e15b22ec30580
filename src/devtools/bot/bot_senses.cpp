/*
 * Answers questions about the game's state without changing it: which step is next, where the bot
 * is, what is in hand and what can be touched.
 */
#include "devtools/bot/bot_senses.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/navigation.h"
#include "framework/interface/game_widgets.h"
#include "framework/rules/steps.h"

namespace curio {
namespace {

bool IsGate(std::string_view name) {
  return name.starts_with("gzz") || name.starts_with("grm") || name.starts_with("gho") || name.starts_with("gmg");
}

}  // namespace

std::optional<std::string> BotAgenda::BotGetNextProgresName() const {
  if (!world_.chapter.game) return std::nullopt;
  // A step without a record is passed by as if it were done.
  for (const std::string& step : world_.chapter.game->progress_names) {
    const StepRecord* record = world_.steps.Find(step);
    if (record && !record->done && !passed_over_.contains(step)) return step;
  }
  return std::nullopt;
}

std::string BotGetCurrentPlace(const World& world) {
  if (std::string view = world.game_widgets.GetCurrentInv(); !view.empty()) return view;
  return world.navigation.GetCurrentSubRoom().value_or(world.navigation.GetCurrentRoom().value_or(""));
}

bool HasInputOn(const ObjectRef& object) { return object && object->input; }

bool BotIsAnyObjDraging(Scene& scene) { return !scene.Find(CARRY_HOLDER)->children.empty(); }

bool BotIsObjDragNow(Scene& scene, const ObjectRef& obj, std::optional<ObjectRef> parent) {
  const ObjectRef holder = parent.value_or(scene.Find(CARRY_HOLDER));
  // The holder itself does not count as lying inside, and a missing object or holder answers
  // false.
  return obj && holder && obj != holder && obj->IsInside(*holder);
}

ObjectRef BotGetRealDragingObj(Scene& scene, ObjectRef obj) {
  // Climbs until the parent is the holder. An object that is not in hand runs out of parents, and
  // the result is empty.
  const ObjectRef holder = scene.Find(CARRY_HOLDER);
  while (obj && obj.Parent() != holder) obj = obj.Parent();
  return obj;
}

// The list is handed down and back, so one vector collects the whole tree. A child that takes
// input but has no press handler is not listed, yet its children are still searched.
std::vector<std::string> BotToucherGetObjs(const ObjectRef& root, std::vector<std::string> list) {
  for (const ObjectRef& child : root.Children()) {
    if (!child->input || IsGate(child->name)) continue;
    if (child.Handler(On::Press)) list.emplace_back(child->name);
    list = BotToucherGetObjs(child, std::move(list));
  }
  return list;
}

}  // namespace curio
