#pragma once

#include "framework/core/module_table.h"

namespace curio {

// The replay chapter: a small chapter around the one puzzle that the selector has chosen. Its locations are the
// replays that the other chapters declare in their entries, which the game gathers from the module table.
ChapterEntry LevelScrEntry();

}  // namespace curio
