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
  std::stable_sort(draw_order_.begin(), draw_order_.end(), [](const Node* a, const Node* b) { return a->z < b->z; });
  draw_order_stale_ = false;
  return draw_order_;
}

Rect Node::DrawnArea() const {
  if (kind != Kind::Text) return Rect::Around(draw_offset, size);
  const Vec2 center{CenterOffset(text.style.align_x, size.x), CenterOffset(text.style.align_y, size.y)};
  return Rect::Around(draw_offset + center, size);
}

Transform Node::LocalTransform() const {
  const double scrolled = parent ? parent->scroll * parent->scroll_step : 0;
  return Transform::Of({pos.x, pos.y - scrolled}, scale, angle);
}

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
