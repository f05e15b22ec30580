#pragma once

// The bot's settings, from the configuration's table "bot". docs/walkthrough-bot.md says what each means.

#include <optional>
#include <string>
#include <string_view>

namespace curio {

class Configuration;

struct BotSettings {
  bool NO_HINT_SKIP = true;
  double BOT_STEP_WAIT = 1;
  double BOT_CLICKS_BEFORE_FAKE = 4;
  double BOT_CLICKS_BEFORE_STOP = 6;
  double BOT_GAME_LOCK_CHECK_MAX = 100;
  double BOT_GAME_PRG_REPIATS_COUNT = 50;
  double BOT_USE_PLACE_CLICKS = 1;
  bool BOT_ALLOW_SKIP = true;
  double BOT_SCREENSHOT_STEPS_WAIT = 1;
  bool BOT_HINT_ON_STEP = false;
  double BOT_HINT_SCREENSHOT_TIME = 0.75;
  double BOT_ALL_OBJS_TOUCH = 1;
  double BOT_SPEED = 5;
  double BOT_START = 0;

  // What is not set, and a number that spells none, keeps its default.
  static BotSettings Read(const Configuration& configuration);
};

// The text of one setting; nothing when it is empty or not set.
std::optional<std::string> BotGetConfigParam(const Configuration& configuration, std::string_view param_name);

}  // namespace curio
