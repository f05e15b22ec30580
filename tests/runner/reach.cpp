/*
 * Finds where on screen an object can be pressed, and puts into words why it is hidden or out of
 * reach. To tell whether an object can be pressed, a walk up through its parents first looks for a
 * fault in the tree; then sample points are hit-tested until the scene answers with the expected
 * node. Nothing is kept between calls, so a point found holds only while the scene stays as it is.
 */
#include "runner/reach.h"

#include <algorithm>

#include "platform/display.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "platform/scene.h"

namespace curio {
namespace {

// Across an area, from its middle outwards.
constexpr double SAMPLES[] = {0.5, 0.35, 0.65, 0.2, 0.8, 0.1, 0.9, 0.02, 0.98};

Rect View(const Platform& platform) {
  return Rect::Around(FIELD_CENTER, {1.0 * platform.display.AppWidth(), FIELD_SIZE.y});
}

bool IsPassable(const Node& node) { return node.input && (node.visible || node.hit_when_hidden); }

// The object itself, or else the outermost things inside it that have an area.
void CollectSurfaces(const Node& node, std::vector<const Node*>& surfaces) {
  // An area of its own ends the descent, so nothing inside such a node is collected; without one,
  // its passable children are searched in their order.
  if (!node.HitArea().IsEmpty()) return surfaces.push_back(&node);
  for (const Node* child : node.children) {
    if (IsPassable(*child)) CollectSurfaces(*child, surfaces);
  }
}

// An input lock or the like, around which there is no point in looking.
bool IsVeil(const Node& node) {
  const Rect area = node.HitArea();
  return node.kind == Kind::Group && node.children.empty() && area.w >= FIELD_SIZE.x && area.h >= FIELD_SIZE.y;
}

// A point of the surface's area where `wanted` is topmost.
std::optional<Vec2> FindTopmostPoint(Platform& platform, const Node& surface, const Node& wanted) {
  const Rect area = surface.HitArea();
  const Transform transform = surface.GameTransform();
  // Up to 81 points, the middle row first: an area 100 wide and 40 high at 0, 0 is tried at 50,
  // 20, then 35, 20 and 65, 20.
  for (const double v : SAMPLES) {
    for (const double u : SAMPLES) {
      const Vec2 point = transform.Apply({area.x + area.w * u, area.y + area.h * v});
      if (!View(platform).Contains(point)) continue;
      const Node* hit = platform.scene.HitTest(point).Get();
      if (hit == &wanted) return point;
      // A veil ends the whole search, while another cover costs only this point. `wanted` is
      // compared first, so a veil can itself be found.
      if (hit && IsVeil(*hit)) return std::nullopt;
    }
  }
  return std::nullopt;
}

std::optional<Vec2> FindTopmostPoint(Platform& platform, const Node& surface) {
  return FindTopmostPoint(platform, surface, surface);
}

// What `check` finds wrong with an object or what it is in, before it is put in words, which costs more.
struct ChainFault {
  const Node* object = nullptr;  // null when it does not exist
  const Node* at = nullptr;      // the innermost that has `what`
  const char* what = nullptr;
  const Node* top = nullptr;  // the outermost, a layer when it is on screen
  bool is_on_screen = false;

  bool IsFound() const { return !object || !is_on_screen || what; }
};

// Keeps the first fault met, the innermost, but walks on to the outermost parent, because only
// that one tells whether the object hangs under a layer of the scene. On one node, scale 0 goes
// before `check`.
ChainFault CheckChain(Platform& platform, const Node* object, const char* (*check)(const Node&)) {
  ChainFault fault{.object = object};
  if (!object) return fault;
  for (const Node* node = object; node; node = node->parent) {
    const char* found = node->scale.x == 0 || node->scale.y == 0 ? "has scale 0" : check(*node);
    if (found && !fault.what) {
      fault.at = node;
      fault.what = found;
    }
    fault.top = node;
  }
  fault.is_on_screen = std::ranges::count(platform.scene.Layers(), fault.top) > 0;
  return fault;
}

// Being off screen is told before `what`. On screen, a `door` inside a hidden `room` gives "door
// is in room, which is hidden".
std::string Word(const ChainFault& fault, std::string_view name) {
  if (!fault.object) return Cat(name, " does not exist");
  if (!fault.is_on_screen) {
    return Cat(name, " is not on screen: it is ",
               fault.top == fault.object ? "detached" : Cat("under ", fault.top->name));
  }
  if (!fault.what) return "";
  return Cat(name, fault.at == fault.object ? " " : Cat(" is in ", fault.at->name, ", which "), fault.what);
}

const char* Unseen(const Node& node) { return !node.visible ? "is hidden" : node.alpha <= 0 ? "has alpha 0" : nullptr; }

// WithoutInput compares against the words "takes no input", so a change to them has to be made
// there too.
const char* Impassable(const Node& node) {
  return IsPassable(node) ? nullptr : node.input ? "is hidden" : "takes no input";
}

void CollectPressables(Platform& platform, const Node& node, std::vector<ObjectRef>& found) {
  // An impassable node keeps everything inside it off the list. A node fully covered by its own
  // child is passed over as well, but the child may still be listed.
  if (!IsPassable(node)) return;
  if (Responds(node) && !node.HitArea().IsEmpty() && FindTopmostPoint(platform, node)) {
    found.push_back(platform.scene.Ref(node));
  }
  for (const Node* child : node.DrawOrder()) CollectPressables(platform, *child, found);
}

}  // namespace

bool Responds(const Node& node) {
  const auto has = [&](On event) { return static_cast<bool>(node.handlers[static_cast<size_t>(event)]); };
  return has(On::Press) || has(On::Release) || node.draggable || node.kind == Kind::TextField;
}

std::optional<Vec2> FindPressPoint(Platform& platform, const ObjectRef& object) {
  if (!object) return std::nullopt;
  std::vector<const Node*> surfaces;
  CollectSurfaces(*object, surfaces);
  // Surfaces that respond are tried first and the others remain as a fallback; each group keeps
  // the order in which it was collected.
  std::ranges::stable_partition(surfaces, [](const Node* surface) { return Responds(*surface); });
  for (const Node* surface : surfaces) {
    if (const std::optional<Vec2> point = FindTopmostPoint(platform, *surface)) return point;
  }
  return std::nullopt;
}

std::optional<Vec2> FindPressPointWithin(Platform& platform, const ObjectRef& area, const ObjectRef& object) {
  if (!area || !object) return std::nullopt;
  return FindTopmostPoint(platform, *area, *object);
}

std::string WhyNotShown(Platform& platform, std::string_view name) {
  const Node* object = platform.scene.Find(name).Get();
  // A missing object counts as a fault, so past this line `object` is not null.
  if (const ChainFault fault = CheckChain(platform, object, Unseen); fault.IsFound()) return Word(fault, name);
  // As the window draws it: a look that hides while the object is off.
  if (object->look.when_off == WhenOff::Hide && !object->LooksUsable()) return Cat(name, " is hidden while it is off");
  return "";
}

bool IsPressable(Platform& platform, std::string_view name) {
  Vec2 press_point;
  return IsPressable(platform, name, press_point);
}

bool IsPressable(Platform& platform, std::string_view name, Vec2& press_point) {
  const ObjectRef object = platform.scene.Find(name);
  if (CheckChain(platform, object.Get(), Impassable).IsFound()) return false;
  const std::optional<Vec2> point = FindPressPoint(platform, object);
  if (point) press_point = *point;
  return point.has_value();
}

std::string WhyNotPressable(Platform& platform, std::string_view name) {
  if (IsPressable(platform, name)) return "";
  const ObjectRef object = platform.scene.Find(name);
  if (const ChainFault fault = CheckChain(platform, object.Get(), Impassable); fault.IsFound()) {
    return Word(fault, name);
  }
  std::vector<const Node*> surfaces;
  CollectSurfaces(*object, surfaces);
  if (surfaces.empty()) return Cat(name, " has no area to press");
  // Only the middle of the first surface is explained, though the search tried more points: what
  // covers a second surface is not named.
  const Vec2 middle = Middle(*surfaces.front());
  const std::string where = Cat(" at ", std::lround(middle.x), " ", std::lround(middle.y));
  if (!View(platform).Contains(middle)) return Cat(name, " is outside the screen,", where);
  const ObjectRef cover = platform.scene.HitTest(middle);
  return Cat(name, cover ? Cat(" is covered by ", cover->name) : " is cropped away", where);
}

std::string WithoutInput(Platform& platform, std::string_view name) {
  const ChainFault fault = CheckChain(platform, platform.scene.Find(name).Get(), Impassable);
  // Only the innermost fault counts: a hidden object that has input, inside a group without input,
  // gives an empty name.
  const bool inputless =
      fault.is_on_screen && fault.at && fault.what && std::string_view(fault.what) == "takes no input";
  return inputless ? std::string(fault.at->name) : "";
}

ObjectRef Cover(Platform& platform, std::string_view name) {
  const ObjectRef object = platform.scene.Find(name);
  // Empty both for an object that can be pressed and for one with a fault in its chain, which no
  // cover explains.
  if (CheckChain(platform, object.Get(), Impassable).IsFound() || FindPressPoint(platform, object)) return {};
  std::vector<const Node*> surfaces;
  CollectSurfaces(*object, surfaces);
  if (surfaces.empty()) return {};
  const Vec2 middle = Middle(*surfaces.front());
  if (!View(platform).Contains(middle)) return {};
  return platform.scene.HitTest(middle);
}

std::vector<ObjectRef> Pressables(Platform& platform) {
  std::vector<ObjectRef> found;
  for (const Node* layer : platform.scene.Layers()) CollectPressables(platform, *layer, found);
  return found;
}

Vec2 Middle(const Node& node) {
  // A node without a hit area, such as a bare group, is measured by what it draws.
  const Rect area = node.HitArea().IsEmpty() ? node.DrawnArea() : node.HitArea();
  return node.GameTransform().Apply(area.Center());
}

}  // namespace curio
