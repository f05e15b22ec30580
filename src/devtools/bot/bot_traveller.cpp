/*
 * Moves the bot toward a place by one click or scroll per call, so callers repeat BotTryGoTo on
 * later passes until it answers false. Open views and zones are dealt with before gates, since
 * they lie over the location.
 */
#include "devtools/bot/bot_traveller.h"

#include "devtools/bot/bot_clicker.h"
#include "devtools/bot/bot_items.h"
#include "devtools/bot/bot_senses.h"
#include "framework/core/navigation.h"
#include "framework/core/object_names.h"
#include "framework/core/trace.h"
#include "framework/interface/game_widgets.h"
#include "framework/rules/hint_effects.h"
#include "framework/rules/hints.h"
#include "platform/format.h"

namespace curio {

// Needed before any travel, as TakeGateToward looks its way up in these connections.
void BotTraveller::Init() {
  gates_.BotMakeGateConnections();
  world.trace.LogStamped({gates_.ToValue()});
}

bool BotTraveller::BotTryGoTo(const std::string& target) {
  if (BotExceptionHandler("BotTryGoTo", target)) return true;

  const std::optional<std::string> zone = world.navigation.GetCurrentSubRoom();
  const std::string room = world.navigation.GetCurrentRoom().value_or("");
  const std::string view = world.game_widgets.GetCurrentInv();
  const bool is_item = target.starts_with("inv_");
  const bool is_view = target.starts_with("deploy_");

  if ((!view.empty() && view != target) || (zone && (is_item || is_view))) {
    BotInvComplexClose();
  } else if (zone) {
    return MoveOnFromZone(*zone, target);
  } else if (room == target || view == target) {
    return false;
  } else if (is_item) {
    // The close-up view is opened through its item: "inv_deploy_box" becomes "inv_box".
    OpenItem(Replace(target, "_deploy_", "_"));
  } else if (is_view) {
    OpenItem(BareName(target));
  } else {
    TakeGateToward(room, target);
  }
  return true;
}

void BotTraveller::BotInvComplexClose() { clicker_.BotTryObjClick("spr_int_deploy_inv_close"); }

void BotTraveller::BotZzClose() {
  clicker_.BotTryObjClick(Cat(ZONE_CLOSE_BUTTON, world.navigation.GetCurrentSubRoom().value_or("")));
}

// The next step's hint decides first: from its outer zone the way leads on through a gate, and its
// inner zone counts as arrival. Any other zone that is not the target is closed.
bool BotTraveller::MoveOnFromZone(const std::string& zone, const std::string& target) {
  const HintRecord* record = world.hints.Find(agenda_.BotGetNextProgresName().value_or(""));
  if (record && !record->subzz.empty() && record->zz == zone) {
    TakeGateToward(zone, target);
    return true;
  }
  if (zone == target || (record && record->subzz == zone)) return false;
  BotZzClose();
  return true;
}

void BotTraveller::TakeGateToward(const std::string& from, const std::string& target) {
  // Without a known connection the target itself is tried as the neighbour.
  const std::string next = gates_.BotGetConnectedZRM(from, target).value_or(target);
  // A way back may lie under the interface, where no click reaches it.
  clicker_.BotTryObjClick(BotMakeGate(from, next), gates_.BotIsParentRoom(from, next));
}

void BotTraveller::OpenItem(std::string_view item) {
  // While the bar is still scrolling nothing is clicked; the next call does it.
  if (items_.BotInvObjShow(item)) clicker_.BotTryObjClick(item);
}

}  // namespace curio
