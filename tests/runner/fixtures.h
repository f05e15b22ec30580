#pragma once

#include "framework/core/module_table.h"

namespace curio {

// Adds the chapters of tests/fixtures, each with its own folder in the place of assets/levels/NAME.
void AddFixtures(ModuleTable& modules, Platform& platform);

}  // namespace curio
