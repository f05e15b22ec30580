#pragma once

#include "levels/kit/story_location.h"

namespace curio::level2 {

// Chapter 1's mansion yard, which the player may walk through at the start of the chapter.
class Mansion2 : public StoryLocation {
 public:
  using StoryLocation::StoryLocation;

 private:
  void Declare() override;
};

}  // namespace curio::level2
