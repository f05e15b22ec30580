#pragma once

#include "levels/kit/story_location.h"

namespace curio::level3 {

// Where the villain is met at last: the first visit shows the meeting in the dark and goes straight on into the fight.
// There is no way back into the house on the map from here.
class Workshop3 : public StoryLocation {
 public:
  using StoryLocation::StoryLocation;

 private:
  void Declare() override;
};

}  // namespace curio::level3
