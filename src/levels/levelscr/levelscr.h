#pragma once

#include "framework/core/module_table.h"

namespace curio {

// The replay chapter: a small chapter around the one puzzle that the selector has chosen. Each chapter lists its own
// replays (level1::Replays()), and the module table hands them in here, also those of a chapter that the build lacks.
ChapterEntry LevelScrEntry(const std::vector<std::vector<LocationEntry>>& replays_of_each_chapter);

}  // namespace curio
