#pragma once

#include "levels/kit/story_location.h"
#include "levels/levelext/rm_darkgate/sign_plate_tiles.h"

namespace curio::levelext {

// The gate in the dark where the hall's teleporter sets the player down. The vacuum cleaner clears the wood's thorns
// for the elf, who finds one half of the postal badge; the fretsaw from the sign plate cuts the branch that springs
// the trap, whose wire opens the minibus to its search. Three parts from the postbox, the minibus and the head bring up
// the sign plate's tiles, and the whole plate gives the badge's other half, which opens the postbox. The card key from
// the minibus's purse wakes the head, and the gate opens on the way to the office.
class DarkGate : public StoryLocation {
 public:
  using StoryLocation::StoryLocation;

 private:
  void Declare() override;
  void DeclareEntry();
  void DeclarePostbox();
  void DeclareSignPlate();
  void DeclareSignPlatePuzzle(Zone& plate);
  void DeclareMinibus();
  void DeclareHead();
  void DeclareWood();
  void DeclareTrap();

  SignPlateTiles tiles_{world};
};

}  // namespace curio::levelext
