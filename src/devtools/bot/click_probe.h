#pragma once

#include "framework/core/world.h"
#include "platform/object.h"

namespace curio {

class BotMouse;

// Tries a grid of points around the object and, at the next tick, clicks the first at which a press would reach it.
// The trying itself presses nothing. An object without a width or a height is not probed.
void BotTryObjClick_FindClickablePoint(World& world, const BotMouse& mouse, const ObjectRef& object);

}  // namespace curio
