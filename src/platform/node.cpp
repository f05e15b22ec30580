/*
 * Answers questions about a node from its own fields and its chain of parents: draw order, areas,
 * transforms, anchors and usability. Nothing here changes the scene; only the cached draw order is
 * written, and it is rebuilt when marked stale.
 */
#include "platform/node.h"

#include <algorithm>

namespace curio {
namespace {

double CenterOffset(Align align, double extent) {
  return align == Align::Start ? extent / 2 : align == Align::End ? -extent / 2 : 0;
}

}  // namespace

const std::vector<Node*>& Node::SortDrawOrder() const {
  draw_order_ = children;
  // The sort must be stable, so that children of equal z keep their attach order.
  std::stable_sort(draw_order_.begin(), draw_order_.end(), [](const Node* a, const Node* b) { return a->z < b->z; });
  draw_order_stale_ = false;
  return draw_order_;
}

Rect Node::DrawnArea() const {
  if (kind != Kind::Text) return Rect::Around(draw_offset, size);
  // A text's origin lies on its aligned edge, so its centre is half an extent away: with Start and
  // a width of 80 it is at 40.
  const Vec2 center{CenterOffset(text.style.align_x, size.x), CenterOffset(text.style.align_y, size.y)};
  return Rect::Around(draw_offset + center, size);
}

Vec2 Node::Placement() const {
  if (!parent) return pos;
  Vec2 placed{pos.x, pos.y - parent->scroll * parent->scroll_step};
  if (!anchor.empty()) {
    // An anchor the parent lacks is ignored, and the position counts from the parent's origin.
    if (const std::optional<Vec2> point = parent->AnchorPoint(anchor)) placed = placed + *point;
  }
  return placed;
}

std::optional<Vec2> Node::AnchorPoint(std::string_view name) const {
  const auto found = std::ranges::find(anchors, name, &ClipAnchor::name);
  if (found == anchors.end() || found->points.empty()) return std::nullopt;
  const std::vector<Vec2>& points = found->points;
  const double length = Duration();
  // With three points, a track of 2 seconds and a time of 0.5, progress is 0.5: halfway from the
  // first point to the second.
  const double progress = length > 0 ? std::clamp(time / length, 0.0, 1.0) * double(points.size() - 1) : 0;
  const size_t from = std::min(size_t(progress), points.size() - 1);
  if (from + 1 == points.size()) return points.back();
  const double t = progress - double(from);
  return points[from] * (1 - t) + points[from + 1] * t;
}

Transform Node::LocalTransform() const { return Transform::Of(Placement(), scale, angle); }

Transform Node::GameTransform() const { return parent ? parent->GameTransform() * LocalTransform() : LocalTransform(); }

double Node::Duration() const {
  for (const Track& candidate : tracks) {
    if (candidate.name == track) return candidate.duration;
  }
  return 0;
}

bool Node::LooksUsable() const {
  // A place loses its input during every transition, which must not make its contents flicker.
  for (const Node* node = this; node && !node->look.is_place; node = node->parent) {
    if (!node->input) return false;
  }
  return true;
}

bool Node::IsInside(const Node& ancestor) const {
  for (const Node* node = this; node; node = node->parent) {
    if (node == &ancestor) return true;
  }
  return false;
}

}  // namespace curio
