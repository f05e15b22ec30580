#pragma once

#include "levels/kit/story_location.h"
#include "levels/level3/rm_backyard_3/hatch_cage.h"

namespace curio::level3 {

// The snowy yard behind Xiao's room. The barn's latch, the hatch with its cage, the snow car, a box frozen in ice and
// a ladder hold the drawer symbols, the stash emblem, the pot of snow and the battery that the room needs; the barn
// itself holds a search, whose pump moves the trolley off the hatch.
class Backyard : public StoryLocation {
 public:
  using StoryLocation::StoryLocation;

 private:
  void Declare() override;
  void DeclareEntry();
  void DeclareLatch();
  void DeclareHatch();
  void DeclareHatchPuzzle(Zone& hatch);
  void DeclareSnowCar();
  void DeclarePieceOfIce();
  void DeclareLadder();

  // Counts the openings since the chapter was loaded: the monster looks out at the second.
  void opn_backyard_3();

  int open_count_ = 0;
  HatchCage cage_{world};
};

}  // namespace curio::level3
