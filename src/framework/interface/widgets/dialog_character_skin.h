#pragma once

#include "framework/interface/frames.h"
#include "framework/interface/widget.h"

namespace curio {

// The conversation box's fades, prompt and skip button.
class DialogCharacterSkin : public WidgetSkin {
 public:
  // The choice panel, which the conversation lays out and slides.
  static constexpr double GRID_FIXED_W = 420;
  static constexpr FrameCells GRID_CELLS{.corner = {40, 40}, .mid = {8, 8}};
  static constexpr double HIDE_CHOISE_POS_X = 1420;
  static constexpr double SHOW_CHOISE_POS_X = 790;

  DialogCharacterSkin(World& world, Callback skip);

  void Init() override;
  void WideScreenUpdate() override;

  void ShowAnim(Callback on_end) const;
  void HideAnim(Callback on_end) const;
  void ChangeBeginAnim(int phr_num, Callback on_end) const;
  void ChangeProcAnim(Callback on_end) const;

 private:
  void UpdatePrompt() const;

  Callback skip_;
};

}  // namespace curio
