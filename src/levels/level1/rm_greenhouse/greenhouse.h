#pragma once

#include "levels/kit/story_location.h"

namespace curio::level1 {

// The chapter's last place: entering it plays the outro.
class Greenhouse : public StoryLocation {
 public:
  using StoryLocation::StoryLocation;

 private:
  void Declare() override;
};

}  // namespace curio::level1
