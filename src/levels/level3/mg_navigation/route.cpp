/*
 * Holds the roads' waypoints and works out views from positions: the view that follows the car to
 * a waypoint, and the one that a pointer on the mini-map asks for. Frame and big map run in
 * opposite directions, because KO_X and KO_Y are negative.
 */
#include "levels/level3/mg_navigation/route.h"

#include <algorithm>
#include <map>

namespace curio::level3 {
namespace {

constexpr double FOLLOW_X = 7.75;
constexpr double FOLLOW_Y = 10.1;

// Where the decoys stand: at the roads' corners and halfway along some of them.
const std::map<int, Vec2>& Decoys() {
  static const std::map<int, Vec2> decoys{
      {1, {-741, 180}},   {2, {-400, 180}},    {4, {-400, 0}},     {5, {-250, 0}},     {6, {200, -330}},
      {8, {200, -200}},   {9, {380, -200}},    {10, {380, 120}},   {12, {200, 120}},   {13, {450, 250}},
      {14, {100, 370}},   {16, {-150, 370}},   {17, {-330, 240}},  {19, {-330, 330}},  {20, {-900, 330}},
      {21, {-900, 60}},   {23, {-1000, -150}}, {24, {-800, -150}}, {25, {-800, -330}}, {27, {-650, 180}},
      {28, {-125, -150}}, {29, {0, -240}},     {31, {290, -200}},  {32, {290, 120}},   {33, {325, 250}},
      {35, {275, 370}},   {36, {-465, 330}},   {37, {-1000, -40}}, {38, {-900, 195}},
  };
  return decoys;
}

}  // namespace

// When a road's end is moved, the next road's start must move with it, or the car jumps between
// stages; PointAt moves the stage's point along by itself.
const std::array<std::vector<Vec2>, Route::STAGES>& Route::Roads() {
  static const std::array<std::vector<Vec2>, STAGES> roads{{
      {{-741, 331}, {-741, 180}, {-560, 180}},
      {{-560, 180}, {-400, 180}, {-400, 0}, {-250, 0}, {-250, -150}},
      {{-250, -150}, {0, -150}, {0, -330}},
      {{0, -330}, {200, -330}, {200, -200}, {380, -200}, {380, -40}},
      {{380, -40}, {380, 120}, {200, 120}, {200, 250}},
      {{200, 250}, {450, 250}, {450, 370}},
      {{450, 370}, {100, 370}, {-150, 370}, {-150, 240}},
      {{-150, 240}, {-330, 240}, {-330, 330}, {-600, 330}},
      {{-600, 330}, {-900, 330}, {-900, 60}, {-1000, 60}},
      {{-1000, 60}, {-1000, -150}, {-800, -150}, {-800, -330}, {-1100, -330}},
  }};
  return roads;
}

Vec2 Route::PointAt(int point) {
  for (int stage = 1; stage <= STAGES; ++stage) {
    // Targets have no entry among the decoys, so the roads come first: point 15 is the target of
    // stage 2 and lies at (-250, -150). A number found in neither throws from at().
    if (TargetOf(stage) == point) return RoadOf(stage).back();
  }
  return Decoys().at(point);
}

Route::Focus Route::GetNewFocusX(double x) {
  const double frame = x / FOLLOW_X;
  // The limit is 66 * 7.75 = 511.5 to either side. A waypoint at x 380 gives a frame of 49.0 and a
  // map of 175.5; one at -560 gives -72.3, so both values stay empty.
  if (frame < -MapScale::BORDER_X || frame > MapScale::BORDER_X) return {};
  return {frame, frame * MapScale::KO_X + 683};
}

Route::Focus Route::GetNewFocusY(double y) {
  const double frame = y / FOLLOW_Y;
  if (frame < -MapScale::BORDER_Y || frame > MapScale::BORDER_Y) return {};
  return {frame, frame * MapScale::KO_Y + 384};
}

Vec2 MapScale::FrameFor(Vec2 pointer) {
  const Vec2 frame = pointer - MINI_MAP_CENTRE;
  // A pointer at (300, 162) is 160 to the right of the middle and is held at 66.
  return {std::clamp(frame.x, -BORDER_X, BORDER_X), std::clamp(frame.y, -BORDER_Y, BORDER_Y)};
}

Vec2 MapScale::MapFor(Vec2 frame, double screen) { return {frame.x * KO_X + 683 + screen, frame.y * KO_Y + 384}; }

}  // namespace curio::level3
