#pragma once

// Chapter 2: from the professor's greenhouse across the river to the settlement and the enemy's hiding place.

#include "framework/core/chapter.h"
#include "framework/core/module_table.h"

namespace curio::level2 {

ChapterEntry Entry();
std::vector<WalkthroughRow> Walkthrough();

}  // namespace curio::level2
