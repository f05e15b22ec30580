#pragma once

#include <string_view>

#include "framework/interface/widgets/toast.h"

namespace curio {

// Announces an earned achievement at the right edge. A press leads to the achievements room.
class AchievementToast : public Toast {
 public:
  explicit AchievementToast(World& world);

  void Init(double z) override;
  void Show(std::string_view name);

 private:
  void WideScreenUpdate() override;
  ObjectRef Panel() const override;
  void OnShown() override;
  void OnHidden() override;
  ObjectRef NameText();
  void GoToRoom();

  double other_x_ = 0;  // in game space
};

}  // namespace curio
