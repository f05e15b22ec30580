#pragma once

#include "framework/core/world.h"

namespace curio {

// A chapter needs a profile to keep its steps in. Where there is none, this makes "Cheater" the current one.
void EnsureCheaterProfile(World& world);

}  // namespace curio
