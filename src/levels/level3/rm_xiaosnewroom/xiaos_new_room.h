#pragma once

#include "levels/kit/story_location.h"

namespace curio::level3 {

// The last room of the story: Xiao's thanks, a word with him, the outro, and then the credits. Each part follows the
// one before by itself, and an entry goes on from the first that is not yet done.
class XiaosNewRoom : public StoryLocation {
 public:
  using StoryLocation::StoryLocation;

 private:
  void Declare() override;
};

}  // namespace curio::level3
