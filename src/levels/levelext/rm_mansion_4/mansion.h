#pragma once

#include "levels/kit/story_location.h"
#include "levels/levelext/rm_mansion_4/keypad.h"

namespace curio::levelext {

// The professor's mansion on the hill, on fire when the cable-way brings the player up. Sophie is trapped at a
// second-floor window until the mended stairs bring her down, and her fireman's badge opens the box of the extinguisher
// that puts out the front door, the way into the hall. The electric lock of the garden door takes two number keys and a
// code written in hidden ink; behind it the door's disc lock opens the way round to the greenhouse.
class Mansion : public StoryLocation {
 public:
  using StoryLocation::StoryLocation;

 private:
  void Declare() override;
  void DeclareEntry();
  void DeclareSophie();
  void DeclareEntrance();
  void DeclareElectrolock();
  void DeclareGardenDoor();
  void DeclareScaffolding();
  void DeclareScooter();

  ElectrolockKeypad keypad_{world};
};

}  // namespace curio::levelext
