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
};

}  // namespace curio::level1
