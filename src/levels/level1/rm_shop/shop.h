#pragma once

#include "levels/kit/story_location.h"

namespace curio::level1 {

// The besieged shop. Driving the creatures off earns the key to the hatch, which leads to the roof.
class Shop : public StoryLocation {
 public:
  using StoryLocation::StoryLocation;

 private:
  void Declare() override;
  void DeclareCutscenes();
  void DeclareHatch();
  void DeclarePantry();
  void DeclareRetainedDoor();
  void DeclareShowcase();
  void DeclareCashbox();
};

// The two box elements, found here and at the cable-way stop, share one item.
extern const CountedItem BOX_ELEMENTS;

}  // namespace curio::level1
