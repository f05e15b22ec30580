#pragma once

#include "framework/core/module_table.h"

namespace curio {

// The replay chapter: a small chapter around the one puzzle that the selector has chosen.
ChapterEntry LevelScrEntry();

}  // namespace curio
