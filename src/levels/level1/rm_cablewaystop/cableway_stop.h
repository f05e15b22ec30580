#pragma once

#include "levels/kit/story_location.h"

namespace curio::level1 {

// The cable-way stop. Its remote control, once repaired, carries the player up to the mansion.
class CablewayStop : public StoryLocation {
 public:
  using StoryLocation::StoryLocation;

 private:
  void Declare() override;
  void DeclareEntry();
  void DeclareRemoteControl();
  void DeclareKiosk();
  void DeclareSnackBar();
  void DeclareCabin();

  Step& PickUpSignPart(std::string_view step, const Zone& zone, std::string from);
  // Counts this entry, and answers whether the zoom is due: at the second entry, and then until it has been seen.
  bool CountEntry();
};

}  // namespace curio::level1
