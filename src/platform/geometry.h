#pragma once

// Points, rectangles, colours and transforms, in game units. y points down.

#include <cmath>
#include <optional>

namespace curio {

inline constexpr double PI = 3.14159265358979323846;

struct Vec2 {
  double x = 0;
  double y = 0;

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, double k) { return {a.x * k, a.y * k}; }
  friend constexpr Vec2 operator/(Vec2 a, double k) { return {a.x / k, a.y / k}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

inline double Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The game field. Wider screens show more at both sides of it.
inline constexpr Vec2 FIELD_SIZE{1024, 768};
inline constexpr Vec2 FIELD_CENTER{512, 384};

struct Rect {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;

  static constexpr Rect Around(Vec2 center, Vec2 size) {
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
  }
  constexpr Vec2 Center() const { return {x + w / 2, y + h / 2}; }
  constexpr bool IsEmpty() const { return w <= 0 || h <= 0; }
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  constexpr bool Intersects(const Rect& o) const {
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Components run from 0 to 1.
struct Color {
  double r = 1;
  double g = 1;
  double b = 1;
  double a = 1;

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

// An affine map from an object's space to an outer one.
struct Transform {
  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};
  Vec2 origin;

  // A positive angle turns counter-clockwise on screen.
  static Transform Of(Vec2 pos, Vec2 scale, double angle) {
    if (angle == 0) return {{scale.x, 0}, {0, scale.y}, pos};
    const double c = std::cos(angle), s = std::sin(angle);
    return {Vec2{c, -s} * scale.x, Vec2{s, c} * scale.y, pos};
  }
  constexpr Vec2 Turn(Vec2 v) const { return x_axis * v.x + y_axis * v.y; }
  // How long a unit along the object's own x axis is drawn.
  double ScaleX() const { return std::hypot(x_axis.x, x_axis.y); }
  constexpr Vec2 Apply(Vec2 p) const { return Turn(p) + origin; }
  // Nothing when the object is scaled to zero.
  constexpr std::optional<Vec2> Unapply(Vec2 p) const {
    const double det = x_axis.x * y_axis.y - x_axis.y * y_axis.x;
    if (det == 0) return std::nullopt;
    const Vec2 d = p - origin;
    return Vec2{(d.x * y_axis.y - d.y * y_axis.x) / det, (d.y * x_axis.x - d.x * x_axis.y) / det};
  }
  friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
    return {outer.Turn(inner.x_axis), outer.Turn(inner.y_axis), outer.Apply(inner.origin)};
  }
};

}  // namespace curio
