#pragma once

#include "levels/kit/hidden_object_scene.h"
#include "levels/kit/picture_strip.h"

namespace curio::level2 {

// Behind the hiding place's small cabinet: thirteen objects from a strip of five pictures at a time. Two of them lie
// in tins whose lids are clicked open first.
class SmallCabinet : public HiddenObjectScene {
 public:
  SmallCabinet(World& world, std::string_view name);

 private:
  void SetUp() override;
  TaskRows Tasks() const override;
  Action Reward() const override;
  void Begin() override;
  void Restore() override;
  void Present(const TaskRows& rows) override;

  void TaskComplete(const std::string& task);
  void ClkTask(int cap);
  // The lid is gone and the tin stays open.
  void ShowOpened(int cap);

  ShrinkingStrip strip_;
};

}  // namespace curio::level2
