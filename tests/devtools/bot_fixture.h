#pragma once

// A developer build with a bot that the test can reach, the debug log, and a count in place of screenshots.

#include <gmock/gmock.h>

#include "devtools/bot/bot.h"
#include "platform/configuration.h"
#include "platform/display.h"
#include "platform/log.h"
#include "platform/messages.h"
#include "runner/test_game.h"

namespace curio {

class BotFixture : public testing::Test {
 protected:
  BotFixture() {
    game.options.developer = true;
    Platform& platform = game.platform();
    platform.log.SetSink([this](std::string_view line) { log.emplace_back(line); });
    platform.bus.UnsubscribeAll(&platform.display);
    platform.bus.Subscribe<msg::TakeScreenshot>(
        this, [this] { ++screenshots; }, Lifetime::Application);
  }

  void Configure(std::string_view name, std::string_view text) {
    game.platform().configuration.Set(Cat("bot.", name), text);
  }

  Bot& MakeBot() {
    Bot& bot = game.world().Add<Bot>();
    bot.BotInit();
    return bot;
  }

  int Logged(std::string_view part) const {
    return std::ranges::count_if(log, [part](const std::string& line) { return Contains(line, part); });
  }

  std::vector<std::string> log;
  int screenshots = 0;
  TestGame game;
};

}  // namespace curio
