#pragma once

#include "levels/kit/story_location.h"

namespace curio::levelext {

// The greenhouse behind the mansion ruins, with four close-ups and nothing to solve: the cart, opened with the garden
// sign; the flowerbed, where the elf helps and the two pattern pieces open the stone; the figurine, whose gear is
// missing; and the lamp, cut open and then emptied with the mitten. What it gives is used elsewhere.
class Greenhouse : public StoryLocation {
 public:
  using StoryLocation::StoryLocation;

 private:
  void Declare() override;
  void DeclareCart();
  void DeclareFlowerbed();
  void DeclareFigurine();
  void DeclareLamp();
};

}  // namespace curio::levelext
