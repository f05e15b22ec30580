/*
 * Presses the hint button and takes pictures by sending a message on the platform's bus.
 */
#include "devtools/bot/bot_reporter.h"

#include "devtools/bot/bot_clicker.h"
#include "devtools/bot/bot_senses.h"
#include "devtools/bot/bot_settings.h"
#include "framework/interface/interface.h"
#include "framework/interface/widgets/button_hint.h"
#include "framework/rules/delays.h"
#include "framework/rules/hint_effects.h"
#include "platform/messages.h"

namespace curio {

void BotMakeScreenshot(Platform& platform) { platform.bus.Send(msg::TakeScreenshot{}); }

bool BotReporter::BotTryHint() {
  auto* button = world.interface.Find<ButtonHint>();
  if (!settings_.BOT_HINT_ON_STEP || !button || !HasInputOn(Object("int_button_hint"))) return false;
  if (HasInputOn(Object("obj_int_dialog_hint_impl"))) {
    clicker_.BotTryObjClick("obj_int_dialog_hint_teleport");
    return true;
  }

  const std::pair turn(BotGetCurrentPlace(world), agenda_.BotGetNextProgresName());
  // The exchange stores the new pair even when it answers false, so going to another place and
  // back allows the same hint again.
  if (std::exchange(last_hinted_, turn) == turn) return false;
  world.hint_effects.DeleteHintFx();
  button->Reload(0);
  button->MouseDown();
  PhotographHint();
  return true;
}

bool BotReporter::BotTryMakeScreenshot() {
  // With a setting of 3, two calls only count and the third takes the picture and starts over.
  // With 0 the first count is already past it, and no picture is taken.
  if (++actions_since_screenshot_ != settings_.BOT_SCREENSHOT_STEPS_WAIT) return false;
  actions_since_screenshot_ = 0;
  BotMakeScreenshot(platform);
  return true;
}

void BotReporter::PhotographHint() const {
  // A negative delay means no picture of the hint.
  const double delay = settings_.BOT_HINT_SCREENSHOT_TIME;
  if (delay == 0) BotMakeScreenshot(platform);
  // The run may be gone by then.
  if (delay > 0) world.delays.DelayFunc(delay, [&platform = platform] { BotMakeScreenshot(platform); });
}

}  // namespace curio
