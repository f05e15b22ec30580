#pragma once

#include "platform/node.h"

namespace curio {

// Whether the hit areas of two objects share any surface, measured in the space of their nearest common ancestor.
bool Overlap(const Node& a, const Node& b);

}  // namespace curio
