#pragma once

#include "levels/kit/story_location.h"

namespace curio::level2 {

// Where the chapter begins: the bar is filled, the elf comes along or stays behind, and after the intro the wounded
// professor sends the player down to the river.
class Greenhouse2 : public StoryLocation {
 public:
  using StoryLocation::StoryLocation;

 private:
  void Declare() override;
  void DeclareStart();
  void DeclareIntro();
  void DeclareWounded();
};

// Gives the elf when he came along in chapter 1; without him, his three places of the chapter are pressed instead.
Action CarryOverCompanion();

}  // namespace curio::level2
