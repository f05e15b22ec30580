#pragma once

// Turns the shape of a look into smooth pixels: fill, stroke and shadow.

#include "platform/look.h"
#include "window/sdl.h"

namespace curio {

// The room that a shape's picture keeps on every side for its shadow, in game units.
double ShadowMargin(const Look& look);

// `density` is in pixels for each game unit.
SurfaceHandle RasteriseShape(const Look& look, Vec2 size, double density);

}  // namespace curio
