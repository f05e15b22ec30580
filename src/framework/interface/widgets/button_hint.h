#pragma once

#include "framework/interface/widgets/recharge_button.h"

namespace curio {

// The hint button. It chimes when it has recharged, and cannot be pressed in its hardcore look.
class ButtonHint : public RechargeButton {
 public:
  explicit ButtonHint(World& world);

  void MouseDown() override;

 private:
  Terms CurrentTerms() const override;
  void RechargeRanOut() override;
};

}  // namespace curio
