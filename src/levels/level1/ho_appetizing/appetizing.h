#pragma once

#include <map>

#include "levels/kit/hidden_object_scene.h"

namespace curio::level1 {

// What the snack bar keeps beside its finds: how far each of the groups below has got, and whether the box is open.
struct AppetizingState {
  static constexpr int GROUP_COUNT = 3;
  using ByGroup = std::array<bool, GROUP_COUNT>;

  ByGroup used_obj{};         // the bottle is placed
  ByGroup opened{};           // its plate is gone
  ByGroup opened_taskpart{};  // the part is free
  ByGroup used_taskpart{};    // and in its slot
  bool anim = false;          // the box is open
  std::map<std::string, bool> events;

  static void Describe(auto& io, auto& state) {
    constexpr format::ArrayOf<format::Flag> FLAGS{};
    io("used_obj", state.used_obj, FLAGS);
    io("opened", state.opened, FLAGS);
    io("opened_taskpart", state.opened_taskpart, FLAGS);
    io("used_taskpart", state.used_taskpart, FLAGS);
    io("anim", state.anim, format::FLAG);
    io("events", state.events, format::MapOf<format::Flag>{});
  }
  bool IsSound() const { return used_obj == opened; }
};

// The snack bar's twelve tasks come in three groups, counted from 1. A group's bottle takes the plate off its names,
// and its four finds free a part of the amulet. The three parts open the box with the last task.
class Appetizing : public HiddenObjectSceneWith<AppetizingState> {
 public:
  struct Variant {
    bool tutorial;
    bool times_itself;
    bool logs_entry;
  };
  static constexpr Variant STORY{.tutorial = true, .times_itself = true, .logs_entry = false};
  static constexpr Variant REPLAY{.tutorial = false, .times_itself = false, .logs_entry = true};

  Appetizing(World& world, std::string_view name, Variant variant);

  void PreOpen() override;
  void Open() override;
  void Close() override;

 private:
  using State = AppetizingState;
  static constexpr int GROUP_COUNT = State::GROUP_COUNT;

  void SetUp() override;
  TaskRows Tasks() const override;
  Action Reward() const override;
  void Restore() override;
  void Present(const TaskRows& rows) override;
  bool IsSound() const override { return saved.Read() && !IsFound("task_13"); }

  void SetTask(int row, const TaskRow& task);
  void TaskComplete(int task);
  bool IsComplete(int group) const;

  void StartDrag(const ObjectRef& object);
  void TryUseCoericon(int group, Vec2 home);
  void UseBoxAmulet(int group);

  // Saves a group's advance, and shows it.
  Action Reach(State::ByGroup State::*stage, int group);
  void SetCurrentState();
  void CheckTasksInputByPlate(int group);
  void OpenBox(bool opened_before);

  const Variant variant_;
};

}  // namespace curio::level1
