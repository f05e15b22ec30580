#pragma once

#include <cmath>
#include <optional>
#include <utility>

#include "platform/geometry.h"

namespace curio {

// A dial that the player turns by dragging round its centre. The dial itself stays put, so a puzzle drags an unseen
// handle in its stead and asks this how far the pointer has gone round.
class PointerTurn {
 public:
  // Of a point as seen from a dial's centre: 0 straight down, and growing the way an object's angle does.
  static double Bearing(Vec2 from_center) { return std::atan2(from_center.x, from_center.y); }

  // At the press.
  void Begin(Vec2 pointer, Vec2 center) {
    last_point_ = pointer;
    last_bearing_ = Bearing(pointer - center);
  }
  // At each drag event: the turn since the last one, or nothing if the pointer has not moved.
  std::optional<double> Follow(Vec2 pointer, Vec2 center) {
    if (pointer == std::exchange(last_point_, pointer)) return std::nullopt;
    const double bearing = Bearing(pointer - center);
    return bearing - std::exchange(last_bearing_, bearing);
  }

 private:
  Vec2 last_point_;
  double last_bearing_ = 0;
};

}  // namespace curio
