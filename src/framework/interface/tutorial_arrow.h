#pragma once

#include <string>

#include "platform/geometry.h"

namespace curio {

// An arrow of a tutorial page. It hangs on its target, or without one on the screen; at angle 0 it points up.
struct TutorialArrow {
  std::string target;
  Vec2 pos;
  double angle = 0;
};

}  // namespace curio
