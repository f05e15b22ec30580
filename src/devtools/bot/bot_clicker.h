#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/core/module.h"

namespace curio {

class BotAgenda;
class BotMouse;
struct BotSettings;

// The clicks of one run. Clicking one object again and again escalates: its sparkle, a search for a free point, its
// handlers called directly, and at last a refusal. Each Try answers whether it did something.
class BotClicker : public Module {
 public:
  BotClicker(World& world, const BotSettings& settings, const BotMouse& mouse, const BotAgenda& agenda)
      : Module(world), settings_(settings), mouse_(mouse), agenda_(agenda) {}

  // With `fake` the handlers are called from the first attempt on. The message is logged if it comes to that anyway.
  bool BotTryObjClick(std::string_view obj_name, bool fake = false, std::string_view error_message = {});
  // Answers false after the configured number of clicks, when it is the item's turn.
  bool BotTryUsePlaceClick(std::string_view use_place);
  // Clicks one object of the current place that has not had its clicks yet.
  bool BotTryTouch();

  // Notes a click or a drag, and answers how many in a row went to the same object just before.
  int BotClickLogger(std::string_view object);

 private:
  ObjectRef SparkleOr(const ObjectRef& object) const;
  void LogDirectCall(std::string_view obj_name, std::string_view error_message) const;

  const BotSettings& settings_;
  const BotMouse& mouse_;
  const BotAgenda& agenda_;
  std::string last_attempted_;
  int attempts_in_a_row_ = 0;
  int use_place_clicks_ = 0;
  std::map<std::string, int> touched_;
};

}  // namespace curio
