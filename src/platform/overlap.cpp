/*
 * Turns two hit areas into four-cornered shapes in one common space and looks for an edge along
 * which they lie apart; if there is none, they overlap.
 */
#include "platform/overlap.h"

#include <algorithm>
#include <array>

namespace curio {
namespace {

using Quad = std::array<Vec2, 4>;

double Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

std::optional<Quad> Corners(const Node& node, const Node* space) {
  const Rect area = node.HitArea();
  Transform transform;
  for (const Node* link = &node; link != space; link = link->parent) transform = link->LocalTransform() * transform;
  // An empty area, or one that its transform flattens to a line, has no surface to share.
  if (area.IsEmpty() || Cross(transform.x_axis, transform.y_axis) == 0) return std::nullopt;
  return Quad{transform.Apply({area.x, area.y}), transform.Apply({area.x + area.w, area.y}),
              transform.Apply({area.x + area.w, area.y + area.h}), transform.Apply({area.x, area.y + area.h})};
}

bool SeparatedAlong(Vec2 edge, const Quad& a, const Quad& b) {
  const auto span = [edge](const Quad& quad) {
    return std::minmax({Cross(edge, quad[0]), Cross(edge, quad[1]), Cross(edge, quad[2]), Cross(edge, quad[3])});
  };
  const auto [a_min, a_max] = span(a);
  const auto [b_min, b_max] = span(b);
  // Spans that only touch count as apart: 0 to 2 and 2 to 5 do not overlap.
  return a_max <= b_min || b_max <= a_min;
}

}  // namespace

bool Overlap(const Node& a, const Node& b) {
  // With no common ancestor, space ends as null and both chains are followed to their roots.
  const Node* space = &a;
  while (space && !b.IsInside(*space)) space = space->parent;

  const std::optional<Quad> p = Corners(a, space), q = Corners(b, space);
  if (!p || !q) return false;
  for (const Quad& quad : {*p, *q}) {
    // Two edges of each shape are enough, as opposite sides stay parallel under the transforms.
    if (SeparatedAlong(quad[1] - quad[0], *p, *q) || SeparatedAlong(quad[3] - quad[0], *p, *q)) return false;
  }
  return true;
}

}  // namespace curio
