#pragma once

#include "levels/level2/passage.h"

namespace curio::level2 {

// Chapter 1's hall, behind the mansion yard.
class Hall2 : public Passage {
 public:
  explicit Hall2(World& world, std::string_view name) : Passage(world, name) {}

 private:
  Action Ambience() const override;
};

}  // namespace curio::level2
