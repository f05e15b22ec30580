#pragma once

#include "framework/interface/widget.h"

namespace curio {

class ButtonInfoSkin : public WidgetSkin {
 public:
  explicit ButtonInfoSkin(World& world) : WidgetSkin(world, "int_button_info_impl") {}

  void ShowAnim(Callback on_end);
  void HideAnim(Callback on_end) const;

  double shift_y = 0;  // added to the resting place at the next show only
};

// The panel that slides up with the rules of a mini-game, in "txt_int_button_info_ifo".
class ButtonInfo : public Widget {
 public:
  explicit ButtonInfo(World& world) : Widget(world, "int_button_info"), skin_(world) {}

  void Init(double z) override;
  void Show();
  void Hide();
  void MouseDown();
  void ShiftNextShow(double shift_y) { skin_.shift_y = shift_y; }

 private:
  ButtonInfoSkin skin_;
};

}  // namespace curio
