#pragma once

#include "levels/kit/story_location.h"
#include "levels/level1/rm_mansion/shed_keypad.h"
#include "levels/level1/rm_mansion/shed_safe.h"

namespace curio::level1 {

// The yard of the professor's mansion, from which the hall and at last the greenhouse open.
class Mansion : public StoryLocation {
 public:
  using StoryLocation::StoryLocation;

 private:
  void Declare() override;
  void DeclareCutscenes();
  void DeclareSpotlight();
  void DeclareDoors();
  void DeclareShed();
  void DeclareKeypad(Zone& shed);
  void DeclareSafe(Zone& shed);
  void DeclareSprinkler();
  void DeclareJeep();
  // From the moment the water starts, a little before the turn of the valve is done.
  Condition WaterRuns() const;

  ShedKeypad keypad_{world};
  ShedSafe safe_{world};
  bool water_started_ = false;
};

}  // namespace curio::level1
