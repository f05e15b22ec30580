/*
 * Holds the rules and measures of the fight apart from the screen: tables for the lines, the arrow
 * and the gauge, the limits of the target's walk, and the changes of level and stage. BossFight
 * asks for the values and does the drawing and saving. Sides, directions and stages count from 1,
 * and Nth looks them up that way.
 */
#include "levels/level2/mg_bossfight/duel.h"

#include <algorithm>

namespace curio::level2 {
namespace {

constexpr double QUARTER_TURN = 1.57;
constexpr double SPEED = 250;

// Each end is the start plus or minus speed times seconds: the line from the right goes from 1521
// to 1521 - 750 = 771.
constexpr std::array<Duel::Sweep, Duel::SIDES> SWEEPS{{
    {{1521, 284}, 1.57, true, 3.0, 1521 - SPEED * 3.0},
    {{512, 1097}, 0, false, 7.2, 1097 - SPEED * 7.2},
    {{-487, 284}, 1.57, true, 3.0, -487 + SPEED * 3.0},
    {{512, -416}, 0, false, 7.5, -416 + SPEED * 7.5},
}};

constexpr std::array<double, Duel::SIDES> ARROW_ANGLES{0, -1.57, -3.14, -4.71};

// One entry more than there are stages, because the gauge is read at stage 6 after the fifth hit.
constexpr std::array<Duel::Gauge, Duel::STAGES + 1> GAUGES{{
    {0, 123},
    {1, 123},
    {2.4, 146},
    {3.8, 169},
    {5, 187},
    {7, 219},
}};

// Where the target may go about a mark, and how far back inside a step that left it lands.
constexpr Rect BOX{-150, -100, 400, 250};
constexpr Vec2 BACK_INSIDE{100, 80};

// For a mark at x 500 the box runs from 350 to 750: a step to 770 lands at 650, while 750 itself
// stays.
double BackInside(double value, double low, double high, double back) {
  if (value > high) return high - back;
  if (value < low) return low + back;
  return value;
}

}  // namespace

Duel::Sweep Duel::SweepFrom(int side) { return Nth(SWEEPS, side); }

double Duel::ArrowAngle(int direction) { return Nth(ARROW_ANGLES, direction); }

// From 4, at -4.71, to 1 the turn ends at -6.28, which looks the same as 0.
double Duel::TurnEnd(int from, int to, double present_angle) {
  if (from == SIDES && to == 1) return present_angle - QUARTER_TURN;
  if (from == 1 && to == SIDES) return present_angle + QUARTER_TURN;
  return ArrowAngle(to);
}

Duel::Gauge Duel::GaugeAt(int stage) { return Nth(GAUGES, stage); }

Vec2 Duel::TargetStep(Vec2 target, Vec2 mark, Vec2 step) {
  const Vec2 low{mark.x + BOX.x, mark.y + BOX.y};
  const Vec2 high{low.x + BOX.w, low.y + BOX.h};
  return {BackInside(target.x + step.x, low.x, high.x, BACK_INSIDE.x),
          BackInside(target.y + step.y, low.y, high.y, BACK_INSIDE.y)};
}

void Duel::ChangeLevel() {
  level = 2;
  stage = 1;
}

void Duel::RestartLevel() {
  if (level == 1) {
    stage = 1;
  } else {
    shot = 1;
  }
}

void Duel::ResumeAfterLoad() {
  if (level == 1) stage = std::min(stage, STAGES - 1);
}

}  // namespace curio::level2
