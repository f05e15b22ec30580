#pragma once

#include "levels/kit/hidden_object_scene.h"

namespace curio::level3 {

// Twelve objects in the backyard's barn, from the task panel's list. The gloves, the axe and the gas mask are in
// pieces: each loose part is dragged onto its place first, which puts the object together and lets it be found.
class Barn : public HiddenObjectScene {
 public:
  struct Variant {
    const char* win_music;  // plays once after the last find, or nothing
  };
  static constexpr Variant STORY{.win_music = "common/audio/aud_danger2_mus"};
  static constexpr Variant REPLAY{.win_music = nullptr};

  Barn(World& world, std::string_view name, Variant variant);

  void HoComplete() override;

 private:
  void SetUp() override;
  TaskRows Tasks() const override;
  Action Reward() const override;
  void Begin() override;
  void Restore() override;

  void StartDrag(const std::string& task);
  void UseObjects(const std::string& task);
  // The object is whole and can be found.
  void Assembled(const std::string& task);

  const Variant variant_;
};

}  // namespace curio::level3
