#pragma once

#include "levels/kit/story_location.h"

namespace curio::level1 {

// The shop's roof. Cutting the chain at its edge opens the way to the cable-way stop.
class Roof : public StoryLocation {
 public:
  using StoryLocation::StoryLocation;

 private:
  void Declare() override;
  void DeclareEdge();
  void DeclareBirdhouse();
  void DeclareWeathervane();
  void DeclareWindow();
};

}  // namespace curio::level1
