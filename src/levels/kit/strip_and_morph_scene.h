#pragma once

#include "levels/kit/hidden_object_scene.h"
#include "levels/kit/morph_tasks.h"
#include "levels/kit/picture_strip.h"

namespace curio {

// A scene in two phases: first the objects of a strip of pictures in "obj_<scene>_taskpanel", each picture shrinking
// away as its object is found, then the four objects that keep turning into look-alikes.
class StripAndMorphScene : public HiddenObjectScene {
 public:
  StripAndMorphScene(World& world, std::string_view name, SceneSetting setting, std::vector<std::string> strip_tasks);

 protected:
  // Lays out the pictures still to find.
  virtual void ShowStrip() { strip_.SetTaskPanel(); }

  const std::vector<std::string>& StripTasks() const { return strip_tasks_; }

 private:
  void SetUp() final;
  TaskRows Tasks() const final;
  void Begin() final { morphs_.Begin(); }
  void Restore() final;
  void Present(const TaskRows& rows) final;
  bool IsSound() const final { return morphs_.IsSound(); }

  void TaskComplete(const std::string& task);
  // The last phase starts once every picture has shrunk away.
  bool IsStripDone() const;

  const std::vector<std::string> strip_tasks_;
  ShrinkingStrip strip_;
  MorphTasks morphs_;
};

}  // namespace curio
