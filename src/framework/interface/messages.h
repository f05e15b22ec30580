#pragma once

// The messages that widgets send each other.

#include <string>
#include <vector>

#include "platform/geometry.h"

namespace curio {

// An object that a hint points at, and where it is in game coordinates.
struct HintTarget {
  std::string obj_name;
  Vec2 pos;
};

namespace msg {

struct CommandEffectShowHoHint {
  std::vector<HintTarget> hint;
};

// From the task header.
struct CommandTaskPanelDecreaseZ {};
struct CommandTaskPanelIncreaseZ {};
struct CommandInventoryDecreaseZ {};
struct CommandInventoryIncreaseZ {};

}  // namespace msg
}  // namespace curio
