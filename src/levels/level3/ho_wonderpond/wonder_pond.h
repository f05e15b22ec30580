#pragma once

#include "levels/kit/hidden_object_scene.h"
#include "levels/kit/picture_strip.h"

namespace curio::level3 {

// At the pond by the house: thirteen objects, twelve of them from a strip of five pictures at a time. The tenth and
// the twelfth lie covered until the cap and the fish are dragged onto them; after the twelfth find the key opens the
// cap over the thirteenth.
class WonderPond : public HiddenObjectScene {
 public:
  struct Variant {
    bool refuses_cap_press;  // a press on the closed cap shakes it
    bool shows_opening;      // the opening cap shows as it plays, not only once it is open
    bool gives_reward;
  };
  static constexpr Variant STORY{.refuses_cap_press = true, .shows_opening = true, .gives_reward = true};
  static constexpr Variant REPLAY{.refuses_cap_press = false, .shows_opening = false, .gives_reward = false};

  WonderPond(World& world, std::string_view name, Variant variant);

 private:
  struct Tool;

  void SetUp() override;
  TaskRows Tasks() const override;
  Action Reward() const override;
  void Begin() override;
  void Restore() override;
  void Present(const TaskRows& rows) override;

  std::vector<Tool> Tools() const;
  void TaskComplete(const std::string& task);
  void GetObj(const Tool& tool);
  void UnMarkObj(const Tool& tool, Vec2 home);
  void ToolPlaced(const Tool& tool);
  void GetLastTask();
  void DropKey();
  void ClkUseKey();
  void CapOpened();

  const Variant variant_;
  ShrinkingStrip strip_;
};

}  // namespace curio::level3
