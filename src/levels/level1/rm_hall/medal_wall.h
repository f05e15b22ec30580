#pragma once

#include "levels/kit/puzzle_format.h"

namespace curio::level1 {

// Seventeen medals on seventeen points, each of which wants one kind of medal. The last four medals are twins of the
// fifth to the eighth, and serve as well as those.
struct MedalWall {
  static constexpr int POINTS = 17;
  static constexpr int KINDS = 13;
  static constexpr int NONE = 0;

  // One entry for each point.
  using Row = std::array<int, POINTS>;

  static constexpr Row wins{5, 1, 6, 2, 7, 8, 9, 10, 11, 3, 7, 4, 6, 12, 13, 8, 5};
  static Row KindsOf(Row medals);

  int PointOf(int medal) const { return PlaceOf(elements, medal); }
  bool Wallofhonor_CheckWin() const { return state == wins; }

  // The selection is spent.
  void SwapWithSelected(int medal);

  static void Describe(auto& io, auto& wall) {
    using namespace format;
    io("elements", wall.elements, PERMUTATION);
    io("state", wall.state, ArrayOf<Whole>{{1, KINDS}});
    io("flag", wall.flag, Whole{NONE, POINTS});
  }
  bool IsSound() const { return state == KindsOf(elements); }

  Row elements{3, 10, 8, 14, 1, 12, 16, 2, 5, 13, 9, 17, 4, 7, 15, 11, 6};  // the medals
  Row state = KindsOf(elements);
  int flag = NONE;  // the selected medal
};

}  // namespace curio::level1
