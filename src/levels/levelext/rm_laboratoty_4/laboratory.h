#pragma once

#include "levels/kit/story_location.h"

namespace curio::levelext {

// The laboratory behind the office's iron door: a case that two symbols open, with the search for the handcuffs key
// behind it, and a portrait behind glass that the signature and the missing piece open for the wings symbol.
class Laboratory : public StoryLocation {
 public:
  using StoryLocation::StoryLocation;

 private:
  void Declare() override;
  void DeclareCase();
  void DeclarePortrait();
};

}  // namespace curio::levelext
