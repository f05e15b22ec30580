#pragma once

#include "levels/kit/story_location.h"
#include "levels/level2/rm_settlement/camper.h"

namespace curio::level2 {

// Sam's settlement, between the gate and the hiding place. Sam gives the amulet base and walks off; the car's front,
// the porch, the graveyard and the camper each hold a part of the way on, and the amulet with its skull opens the
// way to the hiding place.
class Settlement : public StoryLocation {
 public:
  using StoryLocation::StoryLocation;

 private:
  void Declare() override;
  void DeclareEntry();
  void DeclareSam();
  void DeclareFrontOfCar();
  void DeclarePorch();
  void DeclareGraveyard();
  void DeclareCamper();
  void DeclareCamperPuzzle(Zone& camper);

  Camper camper_{world};
};

}  // namespace curio::level2
