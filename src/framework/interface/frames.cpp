/*
 * Computes the sizes and vertex positions of nine-slice frames. GetParamsForGrid turns a content
 * size into a frame size, which a caller can hand to FrameGridSet to lay out the grid and its
 * anchors; nothing is kept between calls.
 */
#include "framework/interface/frames.h"

#include <algorithm>

#include "platform/format.h"
#include "platform/scene.h"

namespace curio {
namespace {

struct Anchor {
  std::string_view suffix;
  Vec2 side;
};

constexpr Anchor ANCHORS[] = {
    {"_lft_top", {-1, -1}}, {"_top", {0, -1}}, {"_rgt_top", {1, -1}},  //
    {"_lft", {-1, 0}},      {"_mid", {0, 0}},  {"_rgt", {1, 0}},       //
    {"_lft_bot", {-1, 1}},  {"_bot", {0, 1}},  {"_rgt_bot", {1, 1}},
};

// On whole units, so that the picture's seams stay sharp.
std::array<double, 4> GridLines(double size, double corner) {
  // An odd size loses a unit: size 101 with corner 20 gives half 50 and the lines -50, -30, 30,
  // 50.
  const double half = std::floor(size / 2);
  return {-half, -half + corner, half - corner, half};
}

double FitSide(const FrameSide& side, double content) {
  // A fixed size ignores content, border and bounds. Otherwise max is applied last, so it wins
  // where it is smaller than min.
  if (side.fixed > 0) return side.fixed;
  double size = content + side.border;
  if (side.min > 0) size = std::max(size, side.min);
  if (side.max > 0) size = std::min(size, side.max);
  return size;
}

}  // namespace

void FrameGridSet(Scene& scene, std::string_view name, Vec2 size, const FrameCells& cells) {
  // Below this size the inner grid lines would come closer than the middle cell, or even cross.
  const Vec2 least = cells.corner * 2 + cells.mid;
  size = {std::max(size.x, least.x), std::max(size.y, least.y)};

  std::vector<Vec2> vertices;
  for (const double y : GridLines(size.y, cells.corner.y)) {
    for (const double x : GridLines(size.x, cells.corner.x)) vertices.push_back({x, y});
  }
  scene.Find(Cat("grd_", name)).Vertices(std::move(vertices)).InputRect(Rect::Around({}, size));

  for (const auto& [suffix, side] : ANCHORS) {
    if (const ObjectRef anchor = scene.Find(Cat("pnt_", name, suffix))) {
      anchor.Pos(side.x * size.x / 2, side.y * size.y / 2);
    }
  }
}

Vec2 GetParamsForGrid(const FrameLimits& limits, Vec2 content) {
  return {FitSide(limits.w, content.x), FitSide(limits.h, content.y)};
}

}  // namespace curio
