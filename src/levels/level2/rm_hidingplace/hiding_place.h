#pragma once

#include "levels/kit/story_location.h"
#include "levels/level2/rm_hidingplace/plate_fragments.h"

namespace curio::level2 {

// The enemy's hiding place, the last location of the chapter. Behind its iron door lies the screen that opens the
// way on; the vice, the wall box, the small cabinet and the sign plate hold what the door and the settlement need.
// Once the screen is solved the door opens, and its exit hands the game over to chapter 3.
class HidingPlace : public StoryLocation {
 public:
  using StoryLocation::StoryLocation;

  // Where its exit leads, which the module table takes for chapter 3's way in.
  static std::string LeadsInto() { return "level3"; }

 private:
  void Declare() override;
  void DeclareEntry();
  void DeclareVice();
  void DeclareSignPlate();
  void DeclareSignPlateParts(const Zone& plate);
  void DeclareSignPlatePuzzle(Zone& plate);
  void DeclareWallBox();
  void DeclareIronDoor();
  void DeclareSmallCabinet();
  void DeclareWayOut();

  PlateFragments fragments_{world};
};

}  // namespace curio::level2
