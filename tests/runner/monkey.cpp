#include "runner/monkey.h"

#include <algorithm>

#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "framework/core/module_table.h"
#include "framework/core/profile_state.h"
#include "framework/core/room_switcher.h"
#include "platform/format.h"
#include "platform/keyboard.h"
#include "platform/pointer.h"
#include "runner/reach.h"
#include "runner/test_game.h"

namespace curio {
namespace {

// Another game mode could take the hints away, and then nothing could show that the game can still be finished.
bool IsTaboo(const ObjectRef& object) { return object && Contains(object->name, "dialog_options_button_gamemode"); }

// The puzzles that can be played again are chosen in a room that the replays borrow from the menu; a careless player
// goes back and forth between it and the puzzles. Anywhere else in the menu it could delete the profile.
constexpr std::string_view REPLAY_SELECTOR = "rm_vantrelroom";

void CollectDropPoints(const Node& node, std::vector<Vec2>& points) {
  if (!node.visible) return;
  if (Contains(node.name, "_use_") || node.name.starts_with("gzz_")) points.push_back(Middle(node));
  for (const Node* child : node.children) CollectDropPoints(*child, points);
}

}  // namespace

Monkey::Monkey(TestGame& game) : game_(game), hand_(game), random_(game.options.seed) {}

void Monkey::Play(int actions) {
  const std::string level = game_.world().chapter.Level();
  // The chapter is over once it has handed over to the next, or once the story is won.
  const auto is_over = [&] {
    const CommonRecord& record = game_.game().profile_state.Progress().common;
    return record.chapter != level || record.gamewin;
  };
  // The menu could delete the profile, so the monkey is only let through it.
  const bool replays = game_.game().profile_state.IsReplay();
  const auto strayed = [&] {
    if (is_over() || game_.world().chapter.Level() != MENU_CHAPTER) return false;
    return !replays || !game_.game().profile_state.IsReplay() || game_.world().room.GetCurrent() != REPLAY_SELECTOR;
  };
  for (int done = 0; done < actions && !is_over(); ++done) {
    try {
      Act();
      if (strayed()) game_.Restart();
    } catch (const PlayFailure& failure) {
      throw PlayFailure(Cat("action ", done + 1, " of seed ", game_.options.seed, "\n  ", failure.what()));
    }
  }
  if (is_over()) return;
  // Something may still stick to the pointer.
  if (game_.platform().pointer.Dragged()) PressAt(game_.platform().pointer.Pos());
  game_.Settle();
  if (strayed()) game_.Restart();
}

void Monkey::Act() {
  const int roll = random_.Int(1, 100);
  if (roll <= 52) {
    PressSomething();
  } else if (roll <= 74) {
    DragSomething();
  } else if (roll <= 79) {
    PressAt(AnyPoint());
  } else if (roll <= 82) {
    PressIfThere("obj_int_button_map_button");
  } else if (roll <= 86) {
    PressIfThere("obj_int_button_skip_button");
  } else if (roll <= 91) {
    game_.Act([this] { game_.platform().keyboard.PressKey(KEY_ESCAPE); });
  } else {
    game_.Wait(random_.Real(0.5, 4));
  }
  if (random_.Int(0, 3) > 0) game_.Wait(random_.Real(0, 0.45));
  // Careless play reaches screens that no walkthrough shows; with lettering checks on, read them too when at rest. A
  // level paused behind a window is held wherever its motion was, and is not read.
  if (!game_.platform().scene.IsLevelPaused()) game_.CheckLettering(false);
}

// The interface has so many buttons that an even choice would hardly ever touch the scene.
std::vector<ObjectRef> Monkey::Choices(bool draggable_only) {
  std::vector<ObjectRef> all = Pressables(game_.platform());
  std::erase_if(all, [&](const ObjectRef& it) { return draggable_only && !it->draggable; });
  std::vector<ObjectRef> of_the_story = all;
  std::erase_if(of_the_story, [](const ObjectRef& it) { return Contains(it->name, "_int_"); });
  return of_the_story.empty() || random_.Int(0, 3) == 0 ? all : of_the_story;
}

void Monkey::PressAt(Vec2 point) {
  hand_.Move(point);
  if (IsTaboo(game_.platform().scene.HitTest(point))) return;
  hand_.Down(point);
  hand_.Up();
}

void Monkey::PressSomething() {
  const std::vector<ObjectRef> choices = Choices(false);
  if (!choices.empty()) PressIfThere(std::string(random_.Pick(choices)->name));
}

void Monkey::PressIfThere(std::string_view control) {
  const ObjectRef object = game_.Object(control);
  if (!object) return;
  if (const std::optional<Vec2> point = FindPressPoint(game_.platform(), object)) PressAt(*point);
}

void Monkey::DragSomething() {
  std::vector<ObjectRef> choices = Choices(true);
  if (choices.empty() || random_.Int(0, 4) == 0) choices = Choices(false);
  if (choices.empty()) return;
  const std::optional<Vec2> from = FindPressPoint(game_.platform(), random_.Pick(choices));
  if (!from || IsTaboo(game_.platform().scene.HitTest(*from))) return;

  const Vec2 to = SomeDropPoint();
  hand_.Down(*from);
  hand_.Move((*from + to) / 2);
  game_.Wait(random_.Real(0, 0.3));
  if (random_.Int(0, 19) == 0) game_.Act([this] { game_.platform().keyboard.PressKey(KEY_ESCAPE); });
  hand_.Move(to);
  hand_.Up();
}

Vec2 Monkey::SomeDropPoint() {
  std::vector<Vec2> points;
  for (const Node* layer : game_.platform().scene.Layers()) CollectDropPoints(*layer, points);
  return points.empty() || random_.Int(0, 3) == 0 ? AnyPoint() : random_.Pick(points);
}

Vec2 Monkey::AnyPoint() { return {random_.Real(0, FIELD_SIZE.x), random_.Real(0, FIELD_SIZE.y)}; }

}  // namespace curio
