#pragma once

#include "levels/kit/hidden_object_scene.h"
#include "levels/kit/morph_tasks.h"
#include "levels/kit/picture_strip.h"

namespace curio::levelext {

// The inside of the van at the cable-way stop: ten objects from a strip of five pictures at a time, then four objects
// that keep turning into look-alikes, counted down on the panel. The story and its replay differ only in their names.
class Van : public HiddenObjectScene {
 public:
  Van(World& world, std::string_view name);

 private:
  void SetUp() override;
  TaskRows Tasks() const override;
  Action Reward() const override;
  void Begin() override { morphs_.Begin(); }
  void Restore() override;
  void Present(const TaskRows& rows) override;
  bool IsSound() const override { return morphs_.IsSound(); }

  void TaskComplete(const std::string& task);
  bool IsPhaseTwo() const;

  ShrinkingStrip strip_;
  MorphTasks morphs_;
};

}  // namespace curio::levelext
