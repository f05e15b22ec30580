#pragma once

#include "levels/kit/story_location.h"

namespace curio::level2 {

// The river bank where the kidnappers' trail ends. The motor boat must be fuelled, given its screw and started; its
// crossing takes the player to the settlement gate. The travel bag found in the boat holds the trailer key and the
// nippers, which the bag's close-up view releases through the video diary (`rm_riverside.see_videodiary`).
class Riverside : public StoryLocation {
 public:
  using StoryLocation::StoryLocation;

 private:
  void Declare() override;
  void DeclareEntry();
  void DeclareCutscenes();
  void DeclareMotorboat();
  void DeclareBarrels();
  void DeclareCoil();
  void DeclareTrailer();

  // A click whose only reaction happens wherever the player is, under the step's own name and under its "_end".
  Step& ClickWithEnd(std::string_view step, const Zone& zone, std::string_view place, Action end);
};

}  // namespace curio::level2
