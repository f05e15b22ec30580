#pragma once

#include "levels/kit/story_location.h"
#include "levels/level3/rm_home/entrance_door_lock.h"

namespace curio::level3 {

// The outside of the house, where the trip from the car park ends. The garage gate wants both of its handles; the
// garage gives the shard that frees the pond, and the pruner that clears the shrine's upper door. The fish from the
// garage opens the fence's first slot, whose symbol opens that door; behind it lies the card key that shows the lock
// of the house door. The entrance hall sends back the characters for the shrine's lower door, the car emblem for the
// pickup truck and the bird part for the fence's second slot.
class Home : public StoryLocation {
 public:
  using StoryLocation::StoryLocation;

 private:
  void Declare() override;
  void DeclareEntry();
  void DeclareEntranceDoor();
  void DeclareEntranceDoorLock(Zone& door);
  void DeclareTembrol();
  void DeclarePond();
  void DeclareGarage();
  void DeclareFence();

  EntranceDoorLock lock_{world};
};

}  // namespace curio::level3
