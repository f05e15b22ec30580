#pragma once

#include <optional>
#include <string>
#include <utility>

#include "framework/core/module.h"

namespace curio {

class BotAgenda;
class BotClicker;
struct BotSettings;

void BotMakeScreenshot(Platform& platform);

// What one run leaves for a reviewer: pictures of its actions and, if asked for, of the hint at every turn.
class BotReporter : public Module {
 public:
  BotReporter(World& world, const BotSettings& settings, const BotAgenda& agenda, BotClicker& clicker)
      : Module(world), settings_(settings), agenda_(agenda), clicker_(clicker) {}

  // Presses the hint button once for each pair of place and next step, and accepts every offer to travel.
  bool BotTryHint();
  // Counts an action, and answers whether its picture was due.
  bool BotTryMakeScreenshot();

 private:
  void PhotographHint() const;

  const BotSettings& settings_;
  const BotAgenda& agenda_;
  BotClicker& clicker_;
  std::pair<std::string, std::optional<std::string>> last_hinted_;  // place and step
  int actions_since_screenshot_ = 0;
};

}  // namespace curio
