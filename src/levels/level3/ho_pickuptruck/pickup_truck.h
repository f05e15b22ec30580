#pragma once

#include "levels/kit/strip_and_morph_scene.h"

namespace curio::level3 {

// The pickup truck in the garage: twelve objects from a strip of five pictures at a time, then four objects that keep
// turning into look-alikes, counted down on the panel.
class PickupTruck : public StripAndMorphScene {
 public:
  struct Variant {
    bool tutorial;
    bool logs_layout;       // names each picture that the strip lays out, in the debug log
    const char* win_music;  // plays once after the last find, or nothing
  };
  static constexpr Variant STORY{.tutorial = true, .logs_layout = false, .win_music = "common/audio/aud_danger1_mus"};
  static constexpr Variant REPLAY{.tutorial = false, .logs_layout = true, .win_music = nullptr};

  PickupTruck(World& world, std::string_view name, Variant variant);

  void Open() override;
  void HoComplete() override;

 private:
  Action Reward() const override;
  void ShowStrip() override;
  // A last task of an earlier layout of the scene: nothing calls it, and its objects are not in the scene.
  void ShowLastTask();

  const Variant variant_;
};

}  // namespace curio::level3
