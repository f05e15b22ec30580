#include "runner/hand.h"

#include <cmath>

#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "framework/core/object_names.h"
#include "framework/core/world.h"
#include "platform/device.h"
#include "platform/format.h"
#include "platform/mover.h"
#include "platform/platform.h"
#include "platform/pointer.h"
#include "platform/scene.h"
#include "runner/reach.h"
#include "runner/test_game.h"

namespace curio {
namespace {

constexpr Vec2 TUG{0, -6};  // enough to count as a drag
constexpr int TICKS_PER_SKIPPED_LOOK = 60;
constexpr int CARRY_STEPS = 6;
constexpr double BAR_END = 300;  // items outside the bar's view wait beyond this

// What the inventory bar moves an item by; null for any other object.
const Node* BarHubOf(const Node* node) {
  while (node && !node->name.starts_with("hub_int_inventory_")) node = node->parent;
  return node;
}

// Where a press on the object would be bound: the code and the scene file of the location or item module that holds
// it, as the chapter's folders lay them out; empty outside them.
std::pair<std::string, std::string> WhereBound(TestGame& game, const Node* node) {
  if (!game.HasGame() || !game.game().CurrentWorld()) return {};
  const std::string& level = game.world().chapter.Level();
  const ModuleTable& modules = game.game().modules;
  const auto bound_in = [](std::string_view chapter, std::string_view module) {
    const ModuleFiles files = FilesOf(chapter, module);
    return std::pair{files.code, files.SceneFile()};
  };
  for (; node; node = node->parent) {
    if (node->name == Cat(level, "_inv")) return bound_in(level, node->name);
    for (const std::string_view chapter : {std::string_view(level), MENU_CHAPTER}) {
      const ChapterEntry* entry = modules.FindChapter(chapter);
      if (entry && entry->FindLocation(node->name)) return bound_in(chapter, node->name);
    }
  }
  return {};
}

std::string WhyNoDropTarget(Platform& platform, std::string_view name) {
  const ObjectRef target = platform.scene.Find(name);
  if (target && (target->visible || target->hit_when_hidden) && target.Parent().IsOnScreen()) return "";
  return WhyNotShown(platform, name);
}

// Why a drop would miss the target, which the game finds as Pointer::IsReleasedOver does; "" when it would not. With
// no carried object given, only the target is looked at.
std::string WhyNoDropOn(Platform& platform, const ObjectRef& carried, std::string_view name) {
  if (std::string why = WhyNoDropTarget(platform, name); !why.empty()) return why;
  const ObjectRef target = platform.scene.Find(name);
  for (const Node* node = target.Get(); node; node = node->parent) {
    if (node->active) continue;
    return node == target.Get() ? Cat(name, " is inactive") : Cat(name, " is in ", node->name, ", which is inactive");
  }
  if (!carried || platform.pointer.IsReleasedOver(carried, target)) return "";
  return Cat(carried->name, " does not lie over ", name);
}

}  // namespace

void Hand::Move(Vec2 pos) {
  if (game_.recording.is_open() && game_.platform().pointer.Pos() != pos) {
    game_.recording << "move " << std::lround(pos.x) << " " << std::lround(pos.y) << std::endl;
  }
  game_.Act([&] { game_.platform().pointer.Move(pos); });
}

void Hand::Down(Vec2 pos) {
  ++game_.inputs;
  if (game_.recording.is_open()) {
    const ObjectRef under = game_.platform().scene.HitTest(pos);
    game_.recording << "down " << std::lround(pos.x) << " " << std::lround(pos.y) << " "
                    << (under ? under->name : "nothing") << std::endl;
  }
  game_.Act([&] { game_.platform().pointer.Press(pos); });
}

void Hand::Up() {
  Platform& platform = game_.platform();
  // A drop says what it was released over, which the window waits for: a room that is still opening takes none.
  if (game_.recording.is_open()) {
    game_.recording << "up";
    if (const ObjectRef carried = platform.pointer.Dragged()) {
      const Vec2 pos = platform.pointer.Pos();
      const ObjectRef under = platform.scene.HitTest(pos, carried);
      game_.recording << " " << std::lround(pos.x) << " " << std::lround(pos.y) << " "
                      << (under ? under->name : "nothing");
    }
    game_.recording << std::endl;
  }
  game_.Act([&] {
    platform.pointer.Release(platform.pointer.Pos());
    if (platform.device.IsMobile()) platform.pointer.Leave();
  });
}

Vec2 Hand::Hover(std::string_view object) {
  Platform& platform = game_.platform();
  int ticks = 0;
  int next_look = 0;
  bool out_of_reach = false;
  bool gives_way = false;
  const auto looks_on = [&] {
    // The search is costly, so the looks grow rarer as the wait goes on.
    if (ticks++ < next_look) return out_of_reach;
    next_look = ticks + ticks / TICKS_PER_SKIPPED_LOOK;
    Vec2 point;
    gives_way = false;
    out_of_reach = !IsPressable(platform, object, point);
    if (out_of_reach) {
      BringIntoView(object);
      return true;
    }
    // Pointing at a thing may change what lies there.
    const ObjectRef surface = platform.scene.HitTest(point);
    Move(point);
    out_of_reach = gives_way = platform.scene.HitTest(point) != surface;
    return out_of_reach;
  };
  const auto reason = [&] {
    if (gives_way) return Cat(object, " gives way when it is pointed at");
    const std::string obstacle = game_.WhyNotPressable(object);
    return obstacle.empty() ? Cat(object, " was out of reach at the last look") : obstacle;
  };
  game_.WaitOut(looks_on, reason);
  return platform.pointer.Pos();
}

void Hand::Click(std::string_view object) {
  const Vec2 point = Hover(object);
  CheckPress(object, point);
  Tap(point);
}

void Hand::Drag(std::string_view object, std::string_view target) {
  Carry(object, target);
  CheckDrop(object, target);
  Up();
}

void Hand::Drag(std::string_view object, Vec2 target) {
  const Vec2 grip = Lift(object);
  CarryTo([&] { return target + grip; });
  CheckDrop(object, {});
  Up();
}

void Hand::Carry(std::string_view object, std::string_view target) {
  const Vec2 grip = Lift(object);
  game_.WaitOut([&] { return WhyNoDropTarget(game_.platform(), target); });
  const ObjectRef destination = game_.Object(target);
  CarryTo([&] { return destination ? Middle(*destination) + grip : game_.platform().pointer.Pos(); });
}

void Hand::Tap(Vec2 pos) {
  Down(pos);
  Up();
}

void Hand::BringIntoView(std::string_view object) {
  const Node* hub = BarHubOf(game_.Object(object).Get());
  if (!hub || game_.platform().mover.IsFlying()) return;
  const auto tap = [this](std::string_view control) {
    Vec2 point;
    const bool is_free = IsPressable(game_.platform(), control, point);
    // Scrolling the bar only makes ready for the command's own press.
    const int inputs = game_.inputs;
    if (is_free) Tap(point);
    game_.inputs = inputs;
    return is_free;
  };
  const double x = hub->pos.x;
  const bool is_bar_down = Middle(*hub).y >= FIELD_SIZE.y;
  if (is_bar_down && (tap("spr_int_inventory_over") || tap("spr_int_inventory"))) return;
  if (std::abs(x) > BAR_END) tap(x < 0 ? "obj_int_inventory_btn_left" : "obj_int_inventory_btn_right");
}

// Answers how far the pointer is from the object's middle while it carries it.
Vec2 Hand::Lift(std::string_view name) {
  const Vec2 point = Hover(name);
  const ObjectRef object = game_.Object(name);
  const bool from_bar = BarHubOf(object.Get()) != nullptr;
  const Vec2 grip = from_bar || !object->follows_pointer ? Vec2{} : point - Middle(*object);
  const bool needs_move = object->drag_needs_move;
  CheckPress(name, point);
  // A press on a list scrolls it as the pointer moves, and carries nothing.
  const ObjectRef pressed = game_.platform().scene.HitTest(point);
  const bool scrolls = pressed && pressed->kind == Kind::Scroll;
  Down(point);
  if (needs_move) Move(point + TUG);
  if (from_bar) game_.WaitOut([this] { return game_.platform().mover.IsFlying() ? "an item is still in flight" : ""; });
  if (!scrolls) CheckCarried(name);
  return needs_move && !from_bar ? grip + TUG : grip;
}

void Hand::CheckPress(std::string_view object, Vec2 pos) {
  Platform& platform = game_.platform();
  // A press while something is carried lets go of it.
  if (care_ == Care::Unchecked || platform.pointer.Dragged()) return;
  const ObjectRef hit = platform.scene.HitTest(pos);
  if (hit && (Responds(*hit) || hit->kind == Kind::Scroll)) return;
  const std::string failure = Cat("the press on ", object, " is not taken: ");
  const std::vector<std::string> locks = game_.Locks();
  if (hit && std::ranges::count(locks, hit->name) > 0) {
    throw PlayFailure(Cat(failure, "input is locked by ", Join(locks, ", ")));
  }
  if (!hit) throw PlayFailure(Cat(failure, "it lands on nothing"));
  // A piece of a puzzle left out where the others are bound answers nothing, and shows nothing wrong.
  const auto [code, scene_file] = WhereBound(game_, hit.Get());
  throw PlayFailure(Cat(failure, hit->name == object ? "" : Cat("it lands on ", hit->name, ", and "),
                        "nothing binds a press to ", hit->name, ", for neither its code (OnPress",
                        code.empty() ? "" : Cat(", in ", code),
                        ") nor its scene (press=", scene_file.empty() ? "" : Cat(", in ", scene_file),
                        ") gives it a handler, and it cannot be dragged"));
}

// A failure lets go first, so that a test that goes on finds the pointer free.
void Hand::CheckCarried(std::string_view object) {
  if (care_ == Care::Unchecked || game_.platform().pointer.Dragged()) return;
  Up();
  throw PlayFailure(Cat("the press on ", object, " picks nothing up: no drag began"));
}

void Hand::CheckDrop(std::string_view object, std::string_view target) {
  if (care_ == Care::Unchecked) return;
  Platform& platform = game_.platform();
  // What the game has taken out of the hand by itself, as a piece carried off its board, has been dealt with.
  const ObjectRef carried = platform.pointer.Dragged();
  if (!carried) return;
  const std::vector<std::string> locks = game_.Locks();
  std::string why;
  if (!locks.empty()) {
    why = Cat("input is locked by ", Join(locks, ", "));
  } else if (!target.empty()) {
    // A puzzle may carry a stand-in of its own, which it lays over the target by rules of its own.
    why = WhyNoDropOn(platform, carried->name == object ? carried : ObjectRef{}, target);
  }
  if (why.empty()) return;
  Up();
  throw PlayFailure(Cat("the drop is not taken: ", why));
}

// The destination is asked for at every step, since it may be moving.
void Hand::CarryTo(const std::function<Vec2()>& destination) {
  for (int steps_left = CARRY_STEPS; steps_left > 0; --steps_left) {
    game_.Wait(TICK_SECONDS);
    const Vec2 pos = game_.platform().pointer.Pos();
    Move(pos + (destination() - pos) / steps_left);
  }
}

}  // namespace curio
