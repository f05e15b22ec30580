#pragma once

#include "framework/core/module_table.h"

namespace curio {

// The menu chapter and its rooms, some of which the other chapters borrow.
ChapterEntry MenuEntry();

}  // namespace curio
