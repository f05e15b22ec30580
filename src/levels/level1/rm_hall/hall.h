#pragma once

#include "levels/kit/story_location.h"
#include "levels/level1/rm_hall/medal_case.h"

namespace curio::level1 {

// The mansion's hall, where the professor sits tied up and his stash holds the key to the greenhouse.
class Hall : public StoryLocation {
 public:
  using StoryLocation::StoryLocation;

  void Close() override;

 private:
  void Declare() override;
  void DeclareProfessor();
  void DeclareDevice();
  void DeclareStash();
  void DeclareWallOfHonor();
  void DeclareMedalCase(Zone& wall);

  MedalCase medal_case_{world};
};

}  // namespace curio::level1
