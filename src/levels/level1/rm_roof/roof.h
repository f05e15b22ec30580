#pragma once

#include "levels/kit/story_location.h"
#include "levels/level1/rm_roof/casket.h"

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
  void DeclareCasket(Zone& window);

  Casket casket_{world};
};

}  // namespace curio::level1
