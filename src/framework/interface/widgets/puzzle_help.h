#pragma once

#include <string_view>

#include "framework/interface/widget.h"

namespace curio {

// The help of a puzzle in several parts: a framed text, and a button with its own recharge that skips the part in play.
class PuzzleHelp : public Widget {
 public:
  explicit PuzzleHelp(World& world) : Widget(world, "int_puzzlehelp") {}

  void Init(double z) override;
  void Dismiss() override { Hide(); }

  void Show(std::string_view text, Vec2 position = FIELD_CENTER);
  void Hide();

  // Restarts the recharge with this fraction of it still to run.
  void Reload(double time_remain);
  // Both in seconds.
  static constexpr double GetTimeFull() { return RELOAD_TIME; }
  double GetTimeRemain() const;

 private:
  static constexpr double RELOAD_TIME = 15;

  void RefreshRecharge();
  void MouseDown();
};

}  // namespace curio
