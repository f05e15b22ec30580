#pragma once

#include "levels/kit/strip_and_morph_scene.h"

namespace curio::level1 {

// Inside the birdhouse: ten items from a strip of pictures, then four objects that keep changing.
class Nest : public StripAndMorphScene {
 public:
  struct Variant {
    bool times_itself;
  };
  static constexpr Variant STORY{.times_itself = true};
  static constexpr Variant REPLAY{.times_itself = false};

  Nest(World& world, std::string_view name, Variant variant);

  void Open() override;

 private:
  Action Reward() const override;

  void LizardAnm();
  void LizardPlay();

  int anmnumber_ = 1;  // the lizard whose turn it is
};

}  // namespace curio::level1
