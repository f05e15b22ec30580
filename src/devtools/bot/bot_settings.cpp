/*
 * Fills the settings from configuration texts. Each starts at its default, and the two helpers
 * overwrite it only when a text is there.
 */
#include "devtools/bot/bot_settings.h"

#include "platform/configuration.h"
#include "platform/format.h"

namespace curio {

BotSettings BotSettings::Read(const Configuration& configuration) {
  const auto flag = [&](std::string_view name, bool& setting) {
    // Any text other than exactly "true" switches the flag off, "1" and "True" included. Only an
    // empty or missing one keeps the default.
    if (const auto text = BotGetConfigParam(configuration, name)) setting = *text == "true";
  };
  const auto number = [&](std::string_view name, double& setting) {
    // The current value is the fallback, so a text that is no number changes nothing.
    if (const auto text = BotGetConfigParam(configuration, name)) setting = ParseNumber(*text).value_or(setting);
  };

  BotSettings settings;
  flag("no_hint_skip", settings.NO_HINT_SKIP);
  number("step_wait", settings.BOT_STEP_WAIT);
  number("clicks_before_fake", settings.BOT_CLICKS_BEFORE_FAKE);
  number("clicks_before_stop", settings.BOT_CLICKS_BEFORE_STOP);
  number("game_lock_check_max", settings.BOT_GAME_LOCK_CHECK_MAX);
  number("game_prg_repiats_count", settings.BOT_GAME_PRG_REPIATS_COUNT);
  number("use_place_clicks", settings.BOT_USE_PLACE_CLICKS);
  flag("allow_skip", settings.BOT_ALLOW_SKIP);
  number("screenshot_steps_wait", settings.BOT_SCREENSHOT_STEPS_WAIT);
  flag("hint_on_step", settings.BOT_HINT_ON_STEP);
  number("hint_screenshot_time", settings.BOT_HINT_SCREENSHOT_TIME);
  number("all_objs_touch", settings.BOT_ALL_OBJS_TOUCH);
  number("speed", settings.BOT_SPEED);
  number("start", settings.BOT_START);
  return settings;
}

// The name is looked up under "bot.", so "speed" reads "bot.speed". Handlers use it too, with
// names such as "clicker." followed by a step.
std::optional<std::string> BotGetConfigParam(const Configuration& configuration, std::string_view param_name) {
  std::string text = configuration.Text(Cat("bot.", param_name));
  if (text.empty()) return std::nullopt;
  return text;
}

}  // namespace curio
