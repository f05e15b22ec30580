#pragma once

#include "levels/kit/hidden_object_scene.h"

namespace curio::level2 {

// Whether the jaw has dropped into the carriage, which it does once.
struct CarriageState {
  bool anim = false;

  static void Describe(auto& io, auto& state) { io("anim", state.anim, format::FLAG); }
};

// Thirteen objects in the carriage at the settlement gate. Three lie covered until a tool that lies about is dragged
// onto them: the chalk, the column piece and the rag. After the twelfth find the jaw drops in, and it is the last.
class Carriage : public HiddenObjectSceneWith<CarriageState> {
 public:
  struct Variant {
    bool names_last_task_by_id;  // else it writes the words themselves
    bool jaw_sounds;
    bool tidies_mirror;  // the dusty glass goes once the mirror is found, and hides for the jaw
    bool has_headphones_over;
    bool ends_in_danger;  // the music after the last find
  };
  static constexpr Variant STORY{.names_last_task_by_id = true,
                                 .jaw_sounds = true,
                                 .tidies_mirror = true,
                                 .has_headphones_over = true,
                                 .ends_in_danger = true};
  static constexpr Variant REPLAY{};

  Carriage(World& world, std::string_view name, Variant variant);

  void Close() override;
  void HoComplete() override;

 private:
  struct Tool;

  void SetUp() override;
  TaskRows Tasks() const override;
  Action Reward() const override;
  void Begin() override;
  void Restore() override;
  void Present(const TaskRows& rows) override;
  bool IsSound() const override { return saved.Read().has_value(); }

  std::vector<Tool> Tools() const;
  std::string ItemOf(std::string_view task) const;
  void TaskComplete(const std::string& task);
  void ShowLastTask();
  void DragTool(const Tool& tool);
  void DropTool(const Tool& tool, Vec2 home);
  void UseBegin(const Tool& tool);
  void UseEnd(const Tool& tool);

  const Variant variant_;
};

}  // namespace curio::level2
