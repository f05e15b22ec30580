#include "runner/restart_audit.h"

#include <algorithm>

#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "framework/core/navigation.h"
#include "framework/core/profile_state.h"
#include "framework/core/room_switcher.h"
#include "framework/interface/game_widgets.h"
#include "framework/interface/inventory.h"
#include "platform/format.h"
#include "runner/reach.h"
#include "runner/test_game.h"

namespace curio {
namespace {

void CollectUsable(const Node& node, std::set<std::string>& names) {
  for (const Node* child : node.children) {
    // A morphing object takes presses only half of the time, and a zone's frame is made anew for each opening.
    const bool comes_and_goes = Contains(child->name, "_morph") || Contains(child->name, "int_frame_subroom");
    if (comes_and_goes || !child->input || (!child->visible && !child->hit_when_hidden)) continue;
    const bool responds = child->draggable || child->handlers[static_cast<size_t>(On::Press)];
    if (responds && !child->HitArea().IsEmpty()) names.insert(child->name);
    CollectUsable(*child, names);
  }
}

void CollectItems(const Node& node, World& world, std::set<std::string>& names) {
  if (node.name.starts_with("inv_") && world.inventory.Holds(node.name)) {
    std::string description = node.name + (node.draggable ? "" : " (not draggable)");
    for (const Node* badge : node.children) description += Cat(" ", badge->text.shown);
    names.insert(description);
  }
  for (const Node* child : node.children) CollectItems(*child, world, names);
}

void ExpectSame(const std::set<std::string>& before, const std::set<std::string>& after, std::string_view what) {
  if (before == after) return;
  std::vector<std::string> lost, gained;
  std::ranges::set_difference(before, after, std::back_inserter(lost));
  std::ranges::set_difference(after, before, std::back_inserter(gained));
  throw PlayFailure(
      Cat("a restart changed ", what, ": lost [", Join(lost, ", "), "], gained [", Join(gained, ", "), "]"));
}

}  // namespace

int CountDoneSteps(TestGame& game) {
  const ByName<StepRecord>& steps = game.game().profile_state.Progress().steps;
  return static_cast<int>(std::ranges::count_if(steps, [](const auto& step) { return step.second.done; }));
}

void RestartAudit::Restart() {
  steps_done_ = CountDoneSteps(game_);
  noted_ = UsableByPlace();
  const Names items = HeldItems();
  // A search is done at its last find, but gives its prize and frees its zone only when the dialog is closed. A restart
  // in between does both at once.
  const bool prize_is_due = WhyNotPressable(game_.platform(), "obj_int_dialog_ho_button").empty();

  game_.Restart();
  if (CountDoneSteps(game_) < steps_done_) throw PlayFailure("a restart lost steps that were done");
  if (prize_is_due) return noted_.clear();
  if (CountDoneSteps(game_) == steps_done_) ExpectSame(items, HeldItems(), "the inventory");
}

void RestartAudit::Compare() {
  if (noted_.empty()) return;
  if (CountDoneSteps(game_) != steps_done_) return noted_.clear();
  for (const auto& [place, usable] : UsableByPlace()) {
    if (const auto noted = noted_.extract(place)) ExpectSame(noted.mapped(), usable, "what can be pressed in " + place);
  }
}

RestartAudit::Names RestartAudit::HeldItems() {
  Names items;
  CollectItems(*game_.Object(INTERFACE_ROOT), game_.world(), items);
  return items;
}

std::map<std::string, RestartAudit::Names> RestartAudit::UsableByPlace() {
  World& world = game_.world();
  std::vector<std::string> places = world.navigation.GetListSubRoom();
  places.push_back(world.room.GetCurrent());
  places.push_back(world.game_widgets.GetCurrentInv());

  std::map<std::string, Names> usable;
  for (const std::string& place : places) {
    if (const ObjectRef root = game_.Object(place)) CollectUsable(*root, usable[place]);
  }
  return usable;
}

}  // namespace curio
