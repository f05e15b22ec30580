#pragma once

#include "levels/kit/story_location.h"

namespace curio::level1 {

// The yard of the professor's mansion, from which the hall and at last the greenhouse open.
class Mansion : public StoryLocation {
 public:
  using StoryLocation::StoryLocation;

 private:
  void Declare() override;
  void DeclareCutscenes();
  void DeclareSpotlight();
  void DeclareDoors();
  void DeclareShed();
  void DeclareSprinkler();
  void DeclareJeep();
};

}  // namespace curio::level1
