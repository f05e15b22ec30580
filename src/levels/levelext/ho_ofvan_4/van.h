#pragma once

#include "levels/kit/strip_and_morph_scene.h"

namespace curio::levelext {

// The inside of the van at the cable-way stop: ten objects from a strip of five pictures at a time, then four objects
// that keep turning into look-alikes, counted down on the panel. The story and its replay differ only in their names.
class Van : public StripAndMorphScene {
 public:
  Van(World& world, std::string_view name);

 private:
  Action Reward() const override;
};

}  // namespace curio::levelext
