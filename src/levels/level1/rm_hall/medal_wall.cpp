/*
 * Keeps the order of medals and the row of kinds derived from it in step.
 */
#include "levels/level1/rm_hall/medal_wall.h"

namespace curio::level1 {
namespace {

constexpr MedalWall::Row KIND_OF_MEDAL{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 5, 6, 7, 8};

}  // namespace

MedalWall::Row MedalWall::KindsOf(Row medals) {
  for (int& medal : medals) medal = Nth(KIND_OF_MEDAL, medal);
  return medals;
}

void MedalWall::SwapWithSelected(int medal) {
  // The flag must name a medal here, and is cleared last because the swap looks it up.
  std::swap(Nth(elements, PointOf(medal)), Nth(elements, PointOf(flag)));
  state = KindsOf(elements);
  flag = NONE;
}

}  // namespace curio::level1
