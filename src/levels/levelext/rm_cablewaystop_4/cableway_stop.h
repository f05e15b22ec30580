#pragma once

#include "levels/kit/story_location.h"

namespace curio::levelext {

// Where the bonus chapter begins, in the dark until its intro. The smoke over the hill sets the first objective; then
// the toolbox's wrench opens the box in the truck, whose magnet, mitten and valve put out the fire that hides the van's
// handle. The van's search gives the plank that bridges the gap on the way up to the mansion.
class CablewayStop : public StoryLocation {
 public:
  using StoryLocation::StoryLocation;

 private:
  void Declare() override;
  void DeclareEntry();
  void DeclareGap();
  void DeclareTruck();
  void DeclareBurnt();
  void DeclareThicket();
};

}  // namespace curio::levelext
