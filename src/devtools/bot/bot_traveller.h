#pragma once

#include <string>
#include <string_view>

#include "devtools/bot/gate_graph.h"
#include "framework/core/module.h"

namespace curio {

class BotAgenda;
class BotClicker;
class BotItems;

// Takes one run from place to place, a click at a time.
class BotTraveller : public Module {
 public:
  BotTraveller(World& world, const ChapterTable& game, const BotAgenda& agenda, BotClicker& clicker, BotItems& items)
      : Module(world), agenda_(agenda), clicker_(clicker), items_(items), gates_(scene, game) {}

  void Init();

  // The target is a place or an item to open. Answers false once the bot is there, and true whatever a click achieved.
  bool BotTryGoTo(const std::string& target);

  void BotInvComplexClose();
  void BotZzClose();

 private:
  // The place for a game's exceptions to the bot's operations: true takes the case over. This game has none.
  static bool BotExceptionHandler(std::string_view /*caller*/, std::string_view /*value*/) { return false; }

  bool MoveOnFromZone(const std::string& zone, const std::string& target);
  void TakeGateToward(const std::string& from, const std::string& target);
  void OpenItem(std::string_view item);

  const BotAgenda& agenda_;
  BotClicker& clicker_;
  BotItems& items_;
  GateGraph gates_;
};

}  // namespace curio
