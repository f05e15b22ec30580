#include "framework/interface/widgets/recharge_button.h"

#include <algorithm>
#include <cmath>

#include "framework/core/events.h"
#include "framework/core/profile_state.h"
#include "platform/messages.h"

namespace curio {

RechargeButton::RechargeButton(World& world, std::string_view name, const RechargeLayout& layout, int hot_key)
    : Widget(world, name), layout_(layout), hot_key_(hot_key), skin_(world, layout, [this] { MouseDown(); }) {}

void RechargeButton::Init(double z) {
  LoadImplementation(skin_);
  Attach(z);
  Subscribe<msg::DeveloperKey>([this](const msg::DeveloperKey& key) {
    if (key.code == hot_key_) Reload(0);
  });
  Subscribe<msg::GameModeChanged>([this](const msg::GameModeChanged& change) { UpdateGameMode(change.mode); });
  ChangeToStatic();
}

void RechargeButton::Show() { skin_.ShowAnim(BeginShow(Object(layout_.panel))); }

void RechargeButton::Hide() { skin_.HideAnim(BeginHide(Object(layout_.panel))); }

void RechargeButton::Reload(double reload_time) {
  const double period = Period();
  const double seconds = period > 0 ? std::floor(reload_time * period) : 0;
  if (seconds <= 0) {
    // What an earlier recharge left on the timer would be saved as still to run.
    Object(layout_.timer).Time(0);
    EndRecharge();
    return;
  }
  charging_ = true;
  reload_time_full_ = period;
  RechargeBegan(Object(layout_.timer).StartTimer(seconds));
  skin_.ChangeToReload();
  ReloadAnim();
}

void RechargeButton::ChangeToStatic() {
  Object(layout_.timer).Playing(false);
  Object(layout_.tick_timer).Playing(false);
  skin_.ChangeToStatic();
}

double RechargeButton::GetTime() const { return reload_time_full_ ? GetTimeRemain() / *reload_time_full_ : 0; }

double RechargeButton::GetTimeRemain() const {
  const ObjectRef timer = Object(layout_.timer);
  return timer ? timer->time : 0;
}

void RechargeButton::EndRecharge() {
  charging_ = false;
  ChangeToStatic();
}

double RechargeButton::Period() const {
  const Terms terms = CurrentTerms();
  const GameMode mode = world.profile_state.gamemode;
  if (mode == GameMode::Custom && terms.custom_enabled) return terms.custom_period;
  return mode == GameMode::Casual ? terms.configured_period / 2 : terms.configured_period;
}

// The fill is never played but set from the timer, so that it fits any period.
void RechargeButton::ReloadAnim() {
  if (!Object(layout_.timer)) return;
  const double period = reload_time_full_.value();
  const double elapsed = period - GetTimeRemain();
  skin_.ShowCharge(elapsed, period);
  if (elapsed < period) {
    // The last tick falls on the end of the recharge, so that the button is ready the moment its time has run out.
    Object(layout_.tick_timer).StartTimer(std::min(GetTimeMin(), GetTimeRemain()), [this] { ReloadAnim(); });
  } else {
    RechargeRanOut();
    EndRecharge();
  }
}

void RechargeButton::UpdateGameMode(GameMode mode) {
  const GameMode realmode = world.profile_state.gamemode;
  skin_.SetHardcore(realmode == GameMode::Hardcore || (realmode == GameMode::Custom && !CurrentTerms().custom_enabled));
  if (charging_ && mode != GameMode::Hardcore) RechangeReload();
}

}  // namespace curio
