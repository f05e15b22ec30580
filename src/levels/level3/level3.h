#pragma once

// Chapter 3: from Xiao's room through the backyard and the car park to the house, its workshop and the end of the
// story.

#include "framework/core/chapter.h"
#include "framework/core/module_table.h"

namespace curio::level3 {

ChapterEntry Entry();
std::vector<WalkthroughRow> Walkthrough();

}  // namespace curio::level3
