#pragma once

#include "levels/kit/puzzle_format.h"
#include "platform/geometry.h"

namespace curio::level1 {

// The angles of the safe's three dials. Where they are right is a matter of their marks, which lie in the scene.
struct SafeDials {
  static constexpr int DIALS = 3;

  // Into the range 0 to 2 pi.
  static double NormalizeAngle(double angle);

  // Takes the whole turns out of every angle, and lets a dial that is nearly at 0 click in.
  void Settle();

  static void Describe(auto& io, auto& dials) {
    constexpr double MOST = 10000;  // the winning turn is saved as it was made, whole turns and all
    io("state", dials.state, format::ArrayOf<format::Real>{{-MOST, MOST}});
  }

  std::array<double, DIALS> state{2.1, 4.4, 3.2};
};

}  // namespace curio::level1
