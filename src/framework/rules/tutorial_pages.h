#pragma once

// Where each page of the tutorial stands and what it points at. Its text is "str_" followed by its name.

#include <string_view>
#include <vector>

#include "framework/interface/tutorial_arrow.h"

namespace curio {

struct TutorialPage {
  std::string_view name;
  Vec2 pos;
  bool noskip = false;  // shows even to a player who declined the tutorial
  std::vector<TutorialArrow> arrows;
};

std::vector<TutorialPage> TutorialPages();

}  // namespace curio
