#pragma once

#include <set>
#include <string_view>
#include <vector>

#include "framework/interface/widget.h"

namespace curio {

class PauseSkin : public WidgetSkin {
 public:
  explicit PauseSkin(World& world) : WidgetSkin(world, "int_pause_impl") {}

  void ShowAnim() const;
  void HideAnim() const;
};

// Covers the game while the platform has paused it. On phones it does the pausing too.
class Pause : public Widget {
 public:
  explicit Pause(World& world) : Widget(world, "int_pause"), skin_(world) {}

  void Init(double z) override;
  void Hide();

 private:
  void Show();
  void Suspend();
  void Resume();

  PauseSkin skin_;
  std::set<std::string_view> suspended_dialogs_;
  bool suspended_ = false;
  bool level_held_ = false;       // by others before the application was paused
  std::vector<int> held_sounds_;  // by this pause alone
};

}  // namespace curio
