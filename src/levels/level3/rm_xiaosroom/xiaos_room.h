#pragma once

#include "levels/kit/story_location.h"

namespace curio::level3 {

// Where the chapter begins, in the dark until the entry film. Sophie sends the player into the tablet's search and asks
// for the tube that reads the force field's lock; the mini-game behind it opens the door to the backyard. Once the
// device has its microchip and battery, she hands over the navigator, and the space-time place leads to the car park.
class XiaosRoom : public StoryLocation {
 public:
  using StoryLocation::StoryLocation;

 private:
  void Declare() override;
  void DeclareEntry();
  void DeclareSophie();
  void DeclareForceField();
  void DeclareDevice();
  void DeclareClock();
  void DeclareTile();
  void DeclareTallWardrobe();
};

// Gives the elf when he came along in chapter 1; without him, his two places of the chapter are pressed instead.
Action CarryOverCompanion();

}  // namespace curio::level3
