#pragma once

// Chapter 1: from the street to the professor's greenhouse.

#include "framework/core/chapter.h"
#include "framework/core/module_table.h"

namespace curio::level1 {

ChapterEntry Entry();
std::vector<WalkthroughRow> Walkthrough();

}  // namespace curio::level1
