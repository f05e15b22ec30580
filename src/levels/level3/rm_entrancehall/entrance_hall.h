#pragma once

#include "levels/kit/story_location.h"

namespace curio::level3 {

// The house's entrance hall. The first look through the sliding door shows what goes on in the workshop; the door's
// lock gives way to acid from the chest of drawers, whose three chemical symbols come from the house, the pickup truck
// and the fireplace.
class EntranceHall : public StoryLocation {
 public:
  using StoryLocation::StoryLocation;

 private:
  void Declare() override;
  void DeclareEntry();
  void DeclareCloakroom();
  void DeclareFireplace();
  void DeclareSlidingDoor();
  void DeclareChestOfDrawers();
  void DeclareCeilingDecoration();
};

}  // namespace curio::level3
