#pragma once

// How objects are drawn while there is no art for them.

#include "window/canvas.h"

namespace curio {

// The shape with its icon and label. A place's label is left to DrawTitle.
void DrawStandIn(Canvas& canvas, const Pen& pen, const Node& node);
// For a hidden object that can still be pressed: its bare label stands in for what a painted backdrop would show there.
void DrawUnmarked(Canvas& canvas, const Pen& pen, const Node& node);
void DrawTitle(Canvas& canvas, const Pen& pen, const Node& place);
void DrawVideoCard(Canvas& canvas, const Pen& pen, const Node& video);
// Stars that come and go within an area. `seed` keeps two systems from twinkling in step.
void DrawTwinkle(Canvas& canvas, const Pen& pen, const Rect& area, uint32_t seed, double seconds);
void DrawNotice(Canvas& canvas, const std::string& text);

}  // namespace curio
