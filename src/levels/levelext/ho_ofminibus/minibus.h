#pragma once

#include <array>
#include <map>

#include "levels/kit/hidden_object_scene.h"

namespace curio::levelext {

inline constexpr int MINIBUS_GROUPS = 3;

// Indexed by logo, plate or amulet part less one.
struct MinibusState {
  std::array<bool, MINIBUS_GROUPS> used_obj{};         // logo k has opened a plate
  std::array<bool, MINIBUS_GROUPS> opened{};           // plate p is open, so that its group can be played
  std::array<bool, MINIBUS_GROUPS> opened_taskpart{};  // the cover over part k has slid away
  std::array<bool, MINIBUS_GROUPS> used_taskpart{};    // part k sits in socket k
  bool anim = false;                                   // the case has opened
  Value events;

  static void Describe(auto& io, auto& state) {
    constexpr format::ArrayOf<format::Flag> FLAGS{};
    io("used_obj", state.used_obj, FLAGS);
    io("opened", state.opened, FLAGS);
    io("opened_taskpart", state.opened_taskpart, FLAGS);
    io("used_taskpart", state.used_taskpart, FLAGS);
    io("anim", state.anim, format::FLAG);
    io("events", state.events, format::ANY_TABLE);
  }
};

// Inside the minibus at the dark gate: thirteen tasks. Three groups of four lie under plates of the scene's own panel,
// and any of three logos dragged onto a plate opens it. A finished group uncovers a part of an amulet; the three parts
// in their sockets open a case that holds the last object.
class Minibus : public HiddenObjectSceneWith<MinibusState> {
 public:
  Minibus(World& world, std::string_view name);

  void Close() override;

 private:
  void SetUp() override;
  TaskRows Tasks() const override;
  Action Reward() const override;
  void Begin() override;
  void Restore() override;
  void Present(const TaskRows& rows) override;

  void ShowTask();
  void SetTask(int index, const std::string& text_id, int count);
  void SetCurrentState();
  void UpdateHintLogos();
  void CheckTasksInputByPlate(int plate);
  void CheckObjInputByPlate();
  bool IsGroupFound(int group) const;
  void ShowOpenCase();

  void TaskComplete(const std::string& task, int group);
  void CompleteTask(int index);
  void StartDrag(const std::string& piece);
  void TryUseCoericon(int logo);
  void UseBoxAmulet(int part);
  void BoxClick();

  bool is_done_amulet_ = false;
  bool is_done_anim_ = false;
  bool first_entry_ = false;
  std::map<std::string, int, std::less<>> task_id_;
};

}  // namespace curio::levelext
