#pragma once

#include <vector>

#include "platform/scene_file/attributes.h"

namespace curio {

struct LayoutEntry {
  Node* node;
  Placement placement;
};

// Finds a position for every object of one scene file, in file order, that was not given one. What cannot be placed is
// a script error.
void LayOut(const std::vector<LayoutEntry>& entries);

}  // namespace curio
