#pragma once

#include "levels/kit/story_location.h"

namespace curio::levelext {

// The order's staff office, where the bonus chapter ends. A man sits cuffed to a chair; the desk, the window, the
// force field and the emblem give up, one after another, what opens the iron door to the laboratory and, at last, the
// cuffs. The teleportator then takes everybody home: the outro and the credits.
class Office : public StoryLocation {
 public:
  using StoryLocation::StoryLocation;

  void PreClose() override;

 private:
  void Declare() override;
  void DeclareArrival();
  void DeclareSitting();
  void DeclareForceField();
  void DeclareIronDoor();
  void DeclareWindow();
  void DeclareWritingDesk();
  void DeclareEmblem();
  void DeclareEnding();
};

}  // namespace curio::levelext
