#pragma once

#include "levels/kit/hidden_object_scene.h"

namespace curio::level1 {

// How far the dictaphone has got.
struct BackseatState {
  int task_count = 1;  // the number of the current task; one past the last at the win
  bool clk_dictaphone = false;

  static void Describe(auto& io, auto& state) {
    io("task_count", state.task_count, format::Whole{1, 13});
    io("clk_dictaphone", state.clk_dictaphone, format::FLAG);
  }
};

// In the jeep, a dictaphone asks for one item after another. Only the item that it has named can be pressed.
class Backseat : public HiddenObjectSceneWith<BackseatState> {
 public:
  Backseat(World& world, std::string_view name);

  void Close() override;

 private:
  void SetUp() override;
  TaskRows Tasks() const override;
  Action Reward() const override;
  void Restore() override;
  void Present(const TaskRows& rows) override;
  bool IsSound() const override;

  void TaskComplete(std::string_view task);
  void ClkDictaphone();
  void ShowTask();
  void ShowLastTask();
  void SetTask();
  void Display(std::string_view task);
  int TaskCount() const { return saved.Load().task_count; }
};

}  // namespace curio::level1
