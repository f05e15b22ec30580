#pragma once

#include "framework/interface/widget.h"

namespace curio {

class ButtonLockSkin : public WidgetSkin {
 public:
  ButtonLockSkin(World& world, Callback press);

  void Init() override;
  void LockAnim(bool lock) const;

 private:
  Callback press_;
};

// The latch on the inventory bar. It shows whether the bar hides itself, and a press changes that.
class ButtonLock : public Widget {
 public:
  explicit ButtonLock(World& world);

  void Init(double z) override;
  // `lock` is the bar's auto-hide.
  void SetLock(bool lock);
  void MouseDown();

 private:
  ButtonLockSkin skin_;
  bool state_lock_ = false;
};

}  // namespace curio
