#pragma once

#include "levels/level2/passage.h"

namespace curio::level2 {

// Chapter 1's mansion yard, which the player may walk through at the start of the chapter.
class Mansion2 : public Passage {
 public:
  explicit Mansion2(World& world, std::string_view name) : Passage(world, name) {}

 private:
  Action Ambience() const override;
};

}  // namespace curio::level2
