#pragma once

#include "levels/kit/hidden_object_scene.h"

namespace curio::levelext {

// Which way the lever stands, and which pieces sit in their sockets.
struct CaseState {
  int state = 1;  // 1: the side compartments are in view; 2: they are away and the bottom one has risen
  bool use_button = false;
  bool use_amulet = false;

  static void Describe(auto& io, auto& fields) {
    io("state", fields.state, format::Whole{1, 2});
    io("use_button", fields.use_button, format::FLAG);
    io("use_amulet", fields.use_amulet, format::FLAG);
  }
};

// The laboratory's opened case: twelve objects in three compartments. A lever swaps the side compartments for the
// bottom one, so that each object can be reached one way only, and the panel marks what cannot be reached now. The
// film lies in a player that a button opens, the handcuffs key in a purse that an amulet opens; the hint takes the
// tasks in an order of its own.
class Case : public HiddenObjectSceneWith<CaseState> {
 public:
  Case(World& world, std::string_view name);

  bool HoHintShow() override;
  // Marks each task that cannot be reached now, and unmarks the others.
  void SetTasks();

 private:
  void SetUp() override;
  TaskRows Tasks() const override;
  Action Reward() const override;
  void Begin() override;
  void Restore() override;
  void Present(const TaskRows& rows) override;

  void LeverClick();
  void LeverMoved();
  void ShowState(int state);
  void InputState(bool flag);
  // Whether the task, one of those that need no piece, is out of reach.
  bool GetParent(std::string_view task) const;
  bool FilmUnlocked() const;
  bool KeyUnlocked() const;
  bool InReach(std::string_view box) const;
  void SetMarkedTask(std::string_view task);
  void UnmarkTask(std::string_view task);

  void DropButton();
  void DropAmulet();
  void UseButtonEnd();
  void UseAmuletEnd();
};

}  // namespace curio::levelext
