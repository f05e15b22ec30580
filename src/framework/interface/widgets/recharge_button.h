#pragma once

#include <optional>
#include <string_view>

#include "framework/interface/widgets/recharge_button_skin.h"

namespace curio {

enum class GameMode;

// A button that must recharge after use, for a period that depends on the game mode. It only reports a press and
// whether it was ready; the rules decide what follows. A recharge is given and read as the fraction still to run.
class RechargeButton : public Widget {
 public:
  static constexpr double RELOAD_TIME_MIN = 0.03;

  void Init(double z) override;

  void Show();
  void Hide();
  virtual void MouseDown() = 0;

  // 1 is a whole recharge, 0 makes the button ready at once.
  void Reload(double reload_time);
  // Carries on with the same fraction of the present game mode's period.
  void RechangeReload() { Reload(GetTime()); }
  // The flourish of a spent charge.
  void StartAnimReload() const { skin_.StartAnimReload(); }
  // Shows the ready look and stops the recharge where it is.
  void ChangeToStatic();

  bool IsCharging() const { return charging_; }
  // The fraction still to run; 0 before the first recharge.
  double GetTime() const;
  // Seconds. There is no full period before the first recharge.
  std::optional<double> GetTimeFull() const { return reload_time_full_; }
  double GetTimeRemain() const;
  static constexpr double GetTimeMin() { return RELOAD_TIME_MIN; }

 protected:
  // What the configuration and the player's custom mode say about this button.
  struct Terms {
    double configured_period;
    bool custom_enabled;
    double custom_period;
  };
  static constexpr double DEFAULT_PERIOD = 60;

  RechargeButton(World& world, std::string_view name, const RechargeLayout& layout, int hot_key);

  virtual Terms CurrentTerms() const = 0;
  virtual void RechargeBegan(const ObjectRef& /*timer*/) {}
  virtual void RechargeRanOut() {}
  void EndRecharge();

 private:
  double Period() const;
  void ReloadAnim();
  void UpdateGameMode(GameMode mode);

  const RechargeLayout& layout_;
  const int hot_key_;
  RechargeButtonSkin skin_;
  bool charging_ = false;
  std::optional<double> reload_time_full_;
};

}  // namespace curio
