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
  for (const double v : SAMPLES) {
    for (const double u : SAMPLES) {
      const Vec2 point = transform.Apply({area.x + area.w * u, area.y + area.h * v});
      if (!View(platform).Contains(point)) continue;
      const Node* hit = platform.scene.HitTest(point).Get();
      if (hit == &wanted) return point;
      if (hit && IsVeil(*hit)) return std::nullopt;
    }
  }
  return std::nullopt;
}

std::optional<Vec2> FindTopmostPoint(Platform& platform, const Node& surface) {
  return FindTopmostPoint(platform, surface, surface);
}

// The first fault that `check` finds in the object or what it is in.
std::string CheckChain(Platform& platform, std::string_view name, const char* (*check)(const Node&)) {
  const Node* object = platform.scene.Find(name).Get();
  if (!object) return Cat(name, " does not exist");
  const Node* top = object;
  std::string fault;
  for (const Node* node = object; node; node = node->parent) {
    const char* found = node->scale.x == 0 || node->scale.y == 0 ? "has scale 0" : check(*node);
    if (found && fault.empty()) fault = Cat(name, node == object ? " " : Cat(" is in ", node->name, ", which "), found);
    top = node;
  }
  if (std::ranges::count(platform.scene.Layers(), top) > 0) return fault;
  return Cat(name, " is not on screen: it is ", top == object ? "detached" : Cat("under ", top->name));
}

bool Responds(const Node& node) {
  const auto has = [&](On event) { return static_cast<bool>(node.handlers[static_cast<size_t>(event)]); };
  return has(On::Press) || has(On::Release) || node.draggable || node.kind == Kind::TextField;
}

void CollectPressables(Platform& platform, const Node& node, std::vector<ObjectRef>& found) {
  if (!IsPassable(node)) return;
  if (Responds(node) && !node.HitArea().IsEmpty() && FindTopmostPoint(platform, node)) {
    found.push_back(platform.scene.Ref(node));
  }
  for (const Node* child : node.DrawOrder()) CollectPressables(platform, *child, found);
}

}  // namespace

std::optional<Vec2> FindPressPoint(Platform& platform, const ObjectRef& object) {
  if (!object) return std::nullopt;
  std::vector<const Node*> surfaces;
  CollectSurfaces(*object, surfaces);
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
  const std::string fault = CheckChain(platform, name, [](const Node& node) {
    return !node.visible ? "is hidden" : node.alpha <= 0 ? "has alpha 0" : nullptr;
  });
  if (!fault.empty()) return fault;
  // As the window draws it: a look that hides while the object is off.
  const Node& object = *platform.scene.Find(name).Get();
  if (object.look.when_off == WhenOff::Hide && !object.LooksUsable()) return Cat(name, " is hidden while it is off");
  return fault;
}

std::string WhyNotPressable(Platform& platform, std::string_view name) {
  Vec2 press_point;
  return WhyNotPressable(platform, name, press_point);
}

std::string WhyNotPressable(Platform& platform, std::string_view name, Vec2& press_point) {
  const std::string fault = CheckChain(platform, name, [](const Node& node) {
    return IsPassable(node) ? nullptr : node.input ? "is hidden" : "takes no input";
  });
  if (!fault.empty()) return fault;
  const ObjectRef object = platform.scene.Find(name);
  if (const std::optional<Vec2> point = FindPressPoint(platform, object)) {
    press_point = *point;
    return fault;
  }

  std::vector<const Node*> surfaces;
  CollectSurfaces(*object, surfaces);
  if (surfaces.empty()) return Cat(name, " has no area to press");
  const Vec2 middle = Middle(*surfaces.front());
  const std::string where = Cat(" at ", std::lround(middle.x), " ", std::lround(middle.y));
  if (!View(platform).Contains(middle)) return Cat(name, " is outside the screen,", where);
  const ObjectRef cover = platform.scene.HitTest(middle);
  return Cat(name, cover ? Cat(" is covered by ", cover->name) : " is cropped away", where);
}

std::vector<ObjectRef> Pressables(Platform& platform) {
  std::vector<ObjectRef> found;
  for (const Node* layer : platform.scene.Layers()) CollectPressables(platform, *layer, found);
  return found;
}

Vec2 Middle(const Node& node) {
  const Rect area = node.HitArea().IsEmpty() ? node.DrawnArea() : node.HitArea();
  return node.GameTransform().Apply(area.Center());
}

}  // namespace curio
