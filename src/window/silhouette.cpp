/*
 * Measures how far a point lies from the outline of a shape centred on the origin, and tells how
 * much of an area a label may take. The constructor settles the corner radius, then stores polygon
 * corners already drawn in by it. Distance picks the polygon, ellipse, ring or box measure from
 * what was stored. LabelArea shares no state with the class and works from fixed proportions of
 * the area.
 */
#include "window/silhouette.h"

#include <algorithm>
#include <limits>

namespace curio {
namespace {

constexpr double ROUND_RADIUS = 12;
constexpr double POLYGON_RADIUS = 3;
constexpr double RING_THICKNESS = 0.24;  // of its radius
constexpr double LABEL_PADDING = 5;

double Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
double Length(Vec2 v) { return std::sqrt(Dot(v, v)); }

// `half_side` is half of the shorter side. At 20, a Pill gets 20 and so fully round ends, a Round
// gets min(12, 9) = 9 and a polygon min(3, 2) = 2.
double CornerRadius(Shape shape, double half_side) {
  switch (shape) {
    case Shape::Rect: return 0;
    case Shape::Pill: return half_side;
    case Shape::Round:
    case Shape::Card: return std::min(ROUND_RADIUS, half_side * 0.45);
    default: return std::min(POLYGON_RADIUS, half_side * 0.1);
  }
}

std::vector<Vec2> Star() {
  std::vector<Vec2> corners;
  for (int i = 0; i < 10; ++i) {
    const double reach = i % 2 == 0 ? 1.05 : 0.52;
    // Even corners are the tips. The first points straight up at y = 0.07 - 1.05 = -0.98, since y
    // grows downwards; the shift of 0.07 makes up for the lower tips reaching only to about 0.92.
    corners.push_back({std::sin(i * PI / 5) * reach, 0.07 - std::cos(i * PI / 5) * reach});
  }
  return corners;
}

// A signpost that points along one axis. Its tip keeps its angle however long the post is.
std::vector<Vec2> Arrow(Vec2 forward, Vec2 half) {
  // Swapping the components gives a perpendicular only because `forward` lies along an axis.
  const Vec2 side{forward.y, forward.x};
  // The head's length is tied to the post's half thickness, which keeps the tip's angle. For
  // halves of 100 by 40 the neck is at 1 - 0.7 * 0.4 = 0.72. The cap keeps it at 0.3 or more on
  // stubby posts.
  const double neck = 1 - std::min(0.7, 0.7 * std::abs(Dot(side, half) / Dot(forward, half)));
  return {forward, forward * neck + side, side - forward, Vec2{} - side - forward, forward * neck - side};
}

// Between -1 and 1 on both axes; none for the round shapes.
std::vector<Vec2> UnitCorners(Shape shape, Vec2 half) {
  switch (shape) {
    case Shape::Diamond: return {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    case Shape::Hexagon: return {{-0.5, -1}, {0.5, -1}, {1, 0}, {0.5, 1}, {-0.5, 1}, {-1, 0}};
    case Shape::Triangle: return {{0, -1}, {1, 1}, {-1, 1}};
    case Shape::Star: return Star();
    case Shape::ArrowLeft: return Arrow({-1, 0}, half);
    case Shape::ArrowRight: return Arrow({1, 0}, half);
    case Shape::ArrowUp: return Arrow({0, -1}, half);
    case Shape::ArrowDown: return Arrow({0, 1}, half);
    default: return {};
  }
}

}  // namespace

// Members are initialised in the order of their declaration, and `radius_` and `corners_` read
// those before them, so that order must stay.
Silhouette::Silhouette(Shape shape, Vec2 size)
    : shape_(shape),
      half_(size / 2),
      radius_(CornerRadius(shape, std::min(half_.x, half_.y))),
      corners_(UnitCorners(shape, half_)) {
  // Distance takes the radius off again, which pushes the outline back out and rounds it: a
  // diamond with halves of 50 has its corners at 47 and its tips at 50.
  for (Vec2& corner : corners_) corner = {corner.x * (half_.x - radius_), corner.y * (half_.y - radius_)};
}

double Silhouette::Distance(Vec2 point) const {
  if (!corners_.empty()) return PolygonDistance(point) - radius_;
  if (shape_ == Shape::Ellipse) return EllipseDistance(point);
  if (shape_ != Shape::Ring) return BoxDistance(point);
  const double half_band = std::min(half_.x, half_.y) * RING_THICKNESS / 2;
  // Folds the distance around the middle of the band, which lies wholly inside the ellipse. With a
  // half band of 6, ellipse distances of 0 and -12 both give 0, and -6 gives -6.
  return std::abs(EllipseDistance(point) + half_band) - half_band;
}

double Silhouette::BoxDistance(Vec2 point) const {
  const double x = std::abs(point.x) - half_.x + radius_;
  const double y = std::abs(point.y) - half_.y + radius_;
  // Both are positive only beyond a corner of the inner box, where the distance is taken round
  // that corner; elsewhere the nearer side decides.
  return (x > 0 && y > 0 ? Length({x, y}) : std::max(x, y)) - radius_;
}

// A first-order estimate, exact on the outline.
double Silhouette::EllipseDistance(Vec2 point) const {
  const Vec2 unit{point.x / half_.x, point.y / half_.y};
  const double reach = Length(unit);
  const double slope = Length({unit.x / half_.x, unit.y / half_.y});
  // The slope is zero only at the centre, where the division has no answer.
  return slope > 0 ? reach * (reach - 1) / slope : -std::min(half_.x, half_.y);
}

double Silhouette::PolygonDistance(Vec2 point) const {
  double nearest = std::numeric_limits<double>::max();
  bool inside = false;
  // Starting from the last corner brings in the edge that closes the polygon.
  Vec2 from = corners_.back();
  for (const Vec2 to : corners_) {
    const Vec2 edge = to - from;
    const Vec2 offset = point - from;
    const Vec2 gap = offset - edge * std::clamp(Dot(offset, edge) / Dot(edge, edge), 0.0, 1.0);
    nearest = std::min(nearest, Dot(gap, gap));
    // Each edge crossed on the way towards greater x flips the answer. The uneven comparison
    // counts a shared corner once and passes over level edges, so `edge.y` is never zero in the
    // division.
    if ((from.y > point.y) != (to.y > point.y) && offset.x < edge.x * offset.y / edge.y) inside = !inside;
    from = to;
  }
  return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

Rect LabelArea(Shape shape, const Rect& area) {
  const auto part = [&area](double width, double height, Vec2 shift = {}) {
    return Rect::Around(area.Center() + shift, {area.w * width, area.h * height});
  };
  const double side = std::min(area.w, area.h);
  const double padding = std::min(LABEL_PADDING, side / 12);
  const double width = 1 - 2 * padding / area.w;
  const double height = 1 - 2 * padding / area.h;
  const double tip = side * 0.2;
  switch (shape) {
    case Shape::Ellipse:
    case Shape::Hexagon:
    case Shape::Glow: return part(0.82, 0.72);
    case Shape::Ring: return part(0.66, 0.6);
    case Shape::Diamond: return part(0.66, 0.52);
    case Shape::Star: return part(0.56, 0.46, {0, area.h * 0.04});
    case Shape::Triangle: return part(0.52, 0.44, {0, area.h * 0.2});
    case Shape::Pill: return part(width - 0.2 * side / area.w, height);
    // Takes the room off the pointed end only. At 200 by 80 the tip is 16: the label is 190 - 16 =
    // 174 wide and moves 8 to the right, so its right edge stays put.
    case Shape::ArrowLeft: return part(width - tip / area.w, height, {tip / 2, 0});
    case Shape::ArrowRight: return part(width - tip / area.w, height, {-tip / 2, 0});
    case Shape::ArrowUp: return part(width, height - tip / area.h, {0, tip / 2});
    case Shape::ArrowDown: return part(width, height - tip / area.h, {0, -tip / 2});
    default: return part(width, height);
  }
}

}  // namespace curio
