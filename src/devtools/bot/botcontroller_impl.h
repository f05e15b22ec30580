#pragma once

// This game's own handlers for the bot.

#include "framework/core/world.h"

namespace curio {

class BotHandlers;

namespace botcontroller_impl {

void Init(World& world, BotHandlers& handlers);

}  // namespace botcontroller_impl
}  // namespace curio
