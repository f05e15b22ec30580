#pragma once

#include "levels/kit/story_location.h"

namespace curio::level2 {

// Beyond the river: Sam at the door sends the player on, the barrier leads to the grim glade once its two keys are in
// and its puzzle is solved, and Sam's gladness at Marta's rescue opens the way to the settlement.
class SettlementGate : public StoryLocation {
 public:
  using StoryLocation::StoryLocation;

 private:
  void Declare() override;
  void DeclareEntry();
  void DeclareSam();
  const Zone& DeclareDoor();
  void DeclareGladSam(const Zone& door);
  void DeclareBarrier();
  void DeclareCarriage();
  void DeclareTent();
  void DeclareStatue();
};

}  // namespace curio::level2
