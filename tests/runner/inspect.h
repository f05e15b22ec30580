#pragma once

// The scene in words, for checks and for whoever is writing a script.

#include <string>
#include <string_view>

#include "platform/node.h"

namespace curio {

class Platform;

Value ReadProperty(const Node& node, std::string_view property);

// One line for each object.
std::string DescribeTree(const Node& root);
std::string DescribePressables(Platform& platform);

}  // namespace curio
