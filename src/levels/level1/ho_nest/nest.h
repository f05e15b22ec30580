#pragma once

#include "levels/kit/hidden_object_scene.h"
#include "levels/kit/morph_tasks.h"
#include "levels/kit/picture_strip.h"

namespace curio::level1 {

// Inside the birdhouse: ten items from a strip of pictures, then four objects that keep changing.
class Nest : public HiddenObjectScene {
 public:
  struct Variant {
    bool times_itself;
  };
  static constexpr Variant STORY{.times_itself = true};
  static constexpr Variant REPLAY{.times_itself = false};

  Nest(World& world, std::string_view name, Variant variant);

  void Open() override;

 private:
  void SetUp() override;
  TaskRows Tasks() const override;
  Action Reward() const override;
  void Begin() override { morphs_.Begin(); }
  void Restore() override;
  void Present(const TaskRows& rows) override;
  bool IsSound() const override { return morphs_.IsSound(); }

  void TaskComplete(const std::string& item);
  bool HasAllItems() const;
  void LizardAnm();
  void LizardPlay();

  ShrinkingStrip strip_;
  MorphTasks morphs_;
  int anmnumber_ = 1;  // the lizard whose turn it is
};

}  // namespace curio::level1
