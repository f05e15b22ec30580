#pragma once

#include <vector>

#include "platform/look.h"

namespace curio {

// The outline of a stand-in shape around the origin, as a distance field.
class Silhouette {
 public:
  Silhouette(Shape shape, Vec2 size);

  // To the outline: negative inside.
  double Distance(Vec2 point) const;

 private:
  double BoxDistance(Vec2 point) const;
  double EllipseDistance(Vec2 point) const;
  double PolygonDistance(Vec2 point) const;

  Shape shape_;
  Vec2 half_;
  double radius_;  // of the corners
  std::vector<Vec2> corners_;
};

// The part of a shape's area that its label may cover.
Rect LabelArea(Shape shape, const Rect& area);

}  // namespace curio
