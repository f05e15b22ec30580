#pragma once

#include "framework/interface/widget.h"

namespace curio {

class ButtonResetSkin : public WidgetSkin {
 public:
  ButtonResetSkin(World& world, Callback press);

  void Init() override;
  void ShowAnim(Callback on_end) const;
  void HideAnim(Callback on_end) const;

 private:
  void MouseEnterAnim() const;
  void MouseLeaveAnim() const;

  Callback press_;
  double home_y_ = 0;
};

// The button that starts a mini-game again. It rides on the info panel, which must be added first.
class ButtonReset : public Widget {
 public:
  explicit ButtonReset(World& world);

  void Init(double z) override;
  void Show();
  void Hide();
  void MouseDown();

 private:
  ButtonResetSkin skin_;
};

}  // namespace curio
