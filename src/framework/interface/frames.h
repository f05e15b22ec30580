#pragma once

// Nine-slice frames: their corners keep their size while the edges and the middle stretch.

#include <string_view>

#include "platform/geometry.h"

namespace curio {

class Scene;

// The cells of a frame's picture. No frame is smaller than two corners and a middle.
struct FrameCells {
  Vec2 corner;
  Vec2 mid;
};

// How one side of a frame follows its content. A fixed size or a bound of 0 is none.
struct FrameSide {
  double fixed = 0;
  double border = 0;
  double min = 0;
  double max = 0;
};

struct FrameLimits {
  FrameSide w;
  FrameSide h;
};

// Lays out "grd_" + name around its origin, and those of the nine anchors "pnt_" + name + "_mid", "_top", "_rgt_top"
// and so on that the scene has.
void FrameGridSet(Scene& scene, std::string_view name, Vec2 size, const FrameCells& cells);

// The size of a frame around a content.
Vec2 GetParamsForGrid(const FrameLimits& limits, Vec2 content);

}  // namespace curio
