#pragma once

#include "levels/kit/story_location.h"
#include "levels/level3/rm_carparkbybar/picture_tiles.h"

namespace curio::level3 {

// The car park by the bar, where the space-time place sets the player down. An old cabriolet waits there without its
// navigator; the newspaper machine, the first-aid kit and the sign hold the symbol base, its pieces and the screwdriver
// box, and the picture on the sign frees the caduceus and the box key. Once the cabriolet runs, the navigation game
// drives it to the house.
class CarPark : public StoryLocation {
 public:
  using StoryLocation::StoryLocation;

 private:
  void Declare() override;
  void DeclareEntry();
  void DeclareLights();
  void DeclareCabriolet();
  void DeclareNewspaperMachine();
  void DeclareFirstAidKit();
  void DeclareSign();
  void DeclareSignPuzzle(Zone& sign);
  void DeclareDrive();

  PictureTiles tiles_{world};
};

}  // namespace curio::level3
