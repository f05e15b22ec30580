#pragma once

#include "framework/core/module_table.h"

namespace curio {

enum class Build { Release, Developer };

// Reads the command line and plays the game in a window. Answers the exit status.
int RunProgram(int argc, char** argv, Build build, ModuleTable modules);

}  // namespace curio
