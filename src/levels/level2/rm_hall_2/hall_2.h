#pragma once

#include "levels/kit/story_location.h"

namespace curio::level2 {

// Chapter 1's hall, behind the mansion yard.
class Hall2 : public StoryLocation {
 public:
  using StoryLocation::StoryLocation;

 private:
  void Declare() override;
};

}  // namespace curio::level2
