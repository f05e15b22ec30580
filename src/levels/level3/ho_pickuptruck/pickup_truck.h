#pragma once

#include "levels/kit/hidden_object_scene.h"
#include "levels/kit/morph_tasks.h"
#include "levels/kit/picture_strip.h"

namespace curio::level3 {

// The pickup truck in the garage: twelve objects from a strip of five pictures at a time, then four objects that keep
// turning into look-alikes, counted down on the panel.
class PickupTruck : public HiddenObjectScene {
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
  void SetUp() override;
  TaskRows Tasks() const override;
  Action Reward() const override;
  void Begin() override { morphs_.Begin(); }
  void Restore() override;
  void Present(const TaskRows& rows) override;
  bool IsSound() const override { return morphs_.IsSound(); }

  void TaskComplete(const std::string& task);
  bool IsPhaseTwo() const;
  void SetTaskPanel();
  // A last task of an earlier layout of the scene: nothing calls it, and its objects are not in the scene.
  void ShowLastTask();

  const Variant variant_;
  ShrinkingStrip strip_;
  MorphTasks morphs_;
};

}  // namespace curio::level3
