#pragma once

// The bonus chapter: from the cable-way stop below the mansion through the greenhouse, the hall and Xiao's study to
// the dark gate, the order's staff office and its laboratory, where Xiao is freed.

#include "framework/core/chapter.h"
#include "framework/core/module_table.h"

namespace curio::levelext {

ChapterEntry Entry();
std::vector<WalkthroughRow> Walkthrough();

}  // namespace curio::levelext
