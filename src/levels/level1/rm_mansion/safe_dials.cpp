/*
 * Brings dial angles into a single turn and moves an angle within 0.2 radians of 0, from either
 * side, to exactly 0, so 6.2 becomes 0.
 */
#include "levels/level1/rm_mansion/safe_dials.h"

namespace curio::level1 {
namespace {

constexpr double WHOLE_TURN = 2 * PI;
constexpr double SNAP = 0.2;

}  // namespace

double SafeDials::NormalizeAngle(double angle) {
  while (angle > WHOLE_TURN) angle -= WHOLE_TURN;
  while (angle < 0) angle += WHOLE_TURN;
  return angle;
}

void SafeDials::Settle() {
  for (double& angle : state) {
    angle = NormalizeAngle(angle);
    if (angle < SNAP || angle > WHOLE_TURN - SNAP) angle = 0;
  }
}

}  // namespace curio::level1
