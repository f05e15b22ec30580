#pragma once

#include "framework/core/module_table.h"

namespace curio {

// The game's modules with the developer tools.
ModuleTable DeveloperModules();

}  // namespace curio
