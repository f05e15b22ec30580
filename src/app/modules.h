#pragma once

#include "framework/core/module_table.h"

namespace curio {

// The chapters and layers that the game is made of.
ModuleTable GameModules();

}  // namespace curio
