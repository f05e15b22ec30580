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
#include "runner/hand.h"
#include "runner/reach.h"
#include "runner/test_game.h"

namespace curio {
namespace {

constexpr Vec2 AWAY{-100, -100};
constexpr std::string_view OPENER = "_clk_open";

// What a restart may change on screen. Sparkles, morphing objects, hint glows and pulsing gate glows come and go by
// themselves, a zone's frame is made anew for each opening, and a tutorial page that was shown is not shown again.
// The creature in the third backyard peers round the barn at the second visit after each load of the chapter, so a
// restart takes it away until the player has come back twice.
bool IsFleeting(const Node& node) {
  constexpr std::string_view PARTS[] = {"_morph", "int_frame_subroom", "int_tutorial"};
  constexpr std::string_view ONCE_A_LOAD[] = {"anm_backyard_3_monster"};
  return node.kind == Kind::Particles || node.name.starts_with("obj_hint_") || node.name.ends_with("_focus") ||
         std::ranges::any_of(PARTS, [&](std::string_view part) { return Contains(node.name, part); }) ||
         std::ranges::find(ONCE_A_LOAD, node.name) != std::end(ONCE_A_LOAD);
}

void CollectUsable(const Node& node, std::set<std::string>& names) {
  for (const Node* child : node.children) {
    // A morphing object takes presses only half of the time, and a zone's frame is made anew for each opening.
    const bool comes_and_goes = Contains(child->name, "_morph") || Contains(child->name, "int_frame_subroom");
    if (comes_and_goes || !child->input || (!child->visible && !child->hit_when_hidden)) continue;
    const bool responds = child->draggable || child->handlers[static_cast<size_t>(On::Press)];
    if (responds && !child->HitArea().IsEmpty()) names.emplace(child->name);
    CollectUsable(*child, names);
  }
}

// What the window paints of a place, as it would look to the player. Effects and glows that come and go by themselves
// are left out, and so is what a restart is allowed to lay out anew.
void CollectDrawn(const Node& node, std::set<std::string>& names) {
  for (const Node* child : node.children) {
    if (!child->visible || child->alpha <= 0 || child->scale.x == 0 || child->scale.y == 0) continue;
    if (IsFleeting(*child)) continue;
    const bool hidden_while_off = child->look.when_off == WhenOff::Hide && !child->LooksUsable();
    const bool paints = !child->DrawnArea().IsEmpty() && (child->kind != Kind::Video || child->playing);
    if (paints && !hidden_while_off) {
      const bool dim = child->look.when_off == WhenOff::Dim && !child->LooksUsable();
      names.insert(Cat(child->name, dim ? " (dim)" : ""));
    }
    CollectDrawn(*child, names);
  }
}

void CollectItems(const Node& node, World& world, std::set<std::string>& names) {
  if (node.name.starts_with("inv_") && world.inventory.Holds(node.name)) {
    std::string description = Cat(node.name, node.draggable ? "" : " (not draggable)");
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

// A hovered object lights up, and the pointer stands elsewhere after a restart: both looks are taken with it away.
void RestartAudit::PointAway() {
  Hand(game_).Move(AWAY);
  game_.Settle();
}

void RestartAudit::Restart() {
  PointAway();
  steps_done_ = CountDoneSteps(game_);
  noted_ = UsableByPlace();
  noted_drawn_ = DrawnByPlace();
  noted_zones_ = game_.world().navigation.GetListSubRoom();
  const Names items = HeldItems();
  // A search is done at its last find, but gives its prize and frees its zone only when the dialog is closed. A restart
  // in between does both at once.
  const bool prize_is_due = IsPressable(game_.platform(), "obj_int_dialog_ho_button");

  game_.Restart();
  if (CountDoneSteps(game_) < steps_done_) throw PlayFailure("a restart lost steps that were done");
  if (prize_is_due) {
    noted_drawn_.clear();
    return noted_.clear();
  }
  if (CountDoneSteps(game_) == steps_done_) ExpectSame(items, HeldItems(), "the inventory");
}

void RestartAudit::Compare() {
  if (noted_.empty() && noted_drawn_.empty()) return;
  if (CountDoneSteps(game_) != steps_done_) {
    noted_drawn_.clear();
    return noted_.clear();
  }
  for (const auto& [place, usable] : UsableByPlace()) {
    if (!IsAsOpenAsNoted(place)) continue;
    if (const auto noted = noted_.extract(place)) {
      ExpectSame(noted.mapped(), Reopened(place, noted.mapped(), usable), "what can be pressed in " + place);
    }
  }
  PointAway();
  for (const auto& [place, drawn] : DrawnByPlace()) {
    if (!IsAsOpenAsNoted(place)) continue;
    if (const auto noted = noted_drawn_.extract(place)) ExpectSame(noted.mapped(), drawn, "what is drawn in " + place);
  }
}

// A zone opened inside another changes how the outer one looks (a box opened from a tent hides its small picture in
// the tent), so a zone is compared only once the zones that were open above it are open again.
bool RestartAudit::IsAsOpenAsNoted(const std::string& place) {
  const auto noted = std::ranges::find(noted_zones_, place);
  if (noted == noted_zones_.end()) return true;
  const std::vector<std::string>& open = game_.world().navigation.GetListSubRoom();
  return std::all_of(std::next(noted), noted_zones_.end(),
                     [&](const std::string& above) { return std::ranges::find(open, above) != open.end(); });
}

// A lid or panel that the player opened by a press, without a step, may be shown closed again after a restart, so long
// as one press on its opener gives back what there was.
RestartAudit::Names RestartAudit::Reopened(const std::string& place, const Names& noted, const Names& usable) {
  for (const std::string& name : usable) {
    if (!name.ends_with(OPENER) || noted.contains(name)) continue;
    Hand(game_).Click(name);
    game_.Settle();
    return UsableByPlace()[place];
  }
  return usable;
}

RestartAudit::Names RestartAudit::HeldItems() {
  Names items;
  CollectItems(*game_.Object(INTERFACE_ROOT), game_.world(), items);
  return items;
}

std::vector<std::string> RestartAudit::Places() {
  World& world = game_.world();
  std::vector<std::string> places = world.navigation.GetListSubRoom();
  places.push_back(world.room.GetCurrent());
  places.push_back(world.game_widgets.GetCurrentInv());
  return places;
}

std::map<std::string, RestartAudit::Names> RestartAudit::UsableByPlace() {
  std::map<std::string, Names> usable;
  for (const std::string& place : Places()) {
    if (const ObjectRef root = game_.Object(place)) CollectUsable(*root, usable[place]);
  }
  return usable;
}

std::map<std::string, RestartAudit::Names> RestartAudit::DrawnByPlace() {
  std::map<std::string, Names> drawn;
  for (const std::string& place : Places()) {
    if (const ObjectRef root = game_.Object(place)) CollectDrawn(*root, drawn[place]);
  }
  return drawn;
}

}  // namespace curio
