#pragma once

#include "framework/interface/widgets/recharge_button.h"

namespace curio {

// The skip button, which takes the hint button's place in a mini-game. The rules keep a recharge for each puzzle.
class ButtonSkip : public RechargeButton {
 public:
  explicit ButtonSkip(World& world);

  void Reload(double reload_time, double reload_multiplier = 1) {
    RechargeButton::Reload(reload_time * reload_multiplier);
  }
  void MouseDown() override;

 private:
  Terms CurrentTerms() const override;
  void RechargeBegan(const ObjectRef& timer) override;
};

}  // namespace curio
