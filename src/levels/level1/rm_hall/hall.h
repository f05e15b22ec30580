#pragma once

#include "levels/kit/story_location.h"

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

  void OpenStashOnce();
};

}  // namespace curio::level1
