#pragma once

#include "framework/core/location.h"
#include "levels/kit/actions.h"

namespace curio::level2 {

// A location that the player only walks through: nothing is done there, so its opening is never marked and has no
// hint. Each entry plays its ambience and moves the map's marker there.
class Passage : public Location {
 public:
  using Location::Location;

  void Init() override;
  void Open() override;

 private:
  virtual Action Ambience() const = 0;
};

}  // namespace curio::level2
