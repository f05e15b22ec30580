#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/core/module.h"

namespace curio {

class BotClicker;
class BotMouse;
struct BotSettings;

// How one run handles the inventory.
class BotItems : public Module {
 public:
  BotItems(World& world, const BotSettings& settings, const BotMouse& mouse, BotClicker& clicker)
      : Module(world), settings_(settings), mouse_(mouse), clicker_(clicker) {}

  // Whether the item can be used now. If not, the bar has begun to scroll to it.
  bool BotInvObjShow(std::string_view item);

  // Both drag the item onto the place, and answer false when they give up. An item that stays switched off is waited
  // for and then switched on. A pet need not be draggable.
  bool BotTryObjUse(const std::string& item, std::string_view place);
  bool BotTryPetUse(const std::string& item, std::string_view place);

 private:
  bool TryUse(std::string_view caller, const std::string& item, std::string_view place, bool must_be_draggable);
  bool HasWaitedEnoughFor(const std::string& item);

  const BotSettings& settings_;
  const BotMouse& mouse_;
  BotClicker& clicker_;
  std::string last_shown_;
  std::map<std::string, int> waits_;
};

}  // namespace curio
