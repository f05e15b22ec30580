#pragma once

#include "levels/kit/story_location.h"
#include "levels/levelext/rm_xiaosstudy/safe_dial.h"

namespace curio::levelext {

// Xiao's study, behind the hall's bookcase. The desk is dark until its lamp has a bulb; then the techno-sign opens
// its drawer on the red folder. The computer wants a mouse and a keyboard before its game can be played, and once it
// is won plays Xiao's message and prints the diagram of the safe. The safe takes its knob and the diagram, and its
// dial then turns to three marks in turn.
class Study : public StoryLocation {
 public:
  using StoryLocation::StoryLocation;

 private:
  void Declare() override;
  void DeclareDesk();
  void DeclareComputer();
  void DeclareSafe();

  SafeDial dial_{world};
};

// Two halves of one pattern piece, one at the computer and one in the safe.
inline const CountedItem PATTERN_PIECE{.item = "inv_patternpiece_4_1",
                                       .counter = "txt_inv_patternpiece_4_1_count",
                                       .parts = {"get_patternpiece_4_1", "get_patternpiece_4_2"}};

}  // namespace curio::levelext
