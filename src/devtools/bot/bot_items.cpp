/*
 * Brings an inventory item into view and drags it onto a place, one small move per call. The
 * caller calls again on later passes, and the counters kept here decide when waiting ends.
 */
#include "devtools/bot/bot_items.h"

#include "devtools/bot/bot_clicker.h"
#include "devtools/bot/bot_log.h"
#include "devtools/bot/bot_mouse.h"
#include "devtools/bot/bot_senses.h"
#include "devtools/bot/bot_settings.h"
#include "framework/core/object_names.h"
#include "framework/interface/inventory.h"

namespace curio {
namespace {

constexpr int WAITS_BEFORE_FORCE = 3;

}  // namespace

bool BotItems::BotInvObjShow(std::string_view item) {
  const std::string bare = BareName(item);
  // Slots are named by the part of the bare name before the first underscore: "key_2" looks for
  // "hub_int_inventory_key". Without an underscore the whole name is used.
  const ObjectRef slot = Object("hub_int_inventory_" + bare.substr(0, bare.find('_')));
  const bool is_in_bar = slot && slot.Parent() == Object("obj_int_inventory");
  // An item outside the bar also answers true, which leaves its absence for TryUse to report.
  if (BotIsObjDragNow(scene, Object(item)) || !is_in_bar || item == last_shown_) return true;
  last_shown_ = item;
  world.inventory.InventoryItemAdd(item);
  return false;
}

bool BotItems::BotTryObjUse(const std::string& item, std::string_view place) {
  return TryUse("BotTryObjUse", item, place, true);
}

bool BotItems::BotTryPetUse(const std::string& item, std::string_view place) {
  return TryUse("BotTryPetUse", item, place, false);
}

bool BotItems::TryUse(std::string_view caller, const std::string& item, std::string_view place,
                      bool must_be_draggable) {
  const auto log = [&](std::string_view name, std::string_view what) {
    BotLog(platform, caller, ": '", name, "' - ", what);
  };
  const ObjectRef object = Object(item);
  if (!object) {
    log(item, "объкт для драга не существует или Input/Drag выключен");
    return false;
  }
  if (!object->input) {
    if (!HasWaitedEnoughFor(item)) return true;
    log(item, "у объекта для драга выключен Input, включаем програмно");
    object.Input(true);
    return true;
  }
  if (must_be_draggable && !object->draggable) {
    if (!HasWaitedEnoughFor(item)) return true;
    log(item, "у объекта для драга выключен Drag, включаем програмно");
    object.Draggable(true);
    return true;
  }
  if (!Object(place)) {
    log(place, "места применения не существует");
    return false;
  }
  // Asked last, so that waiting for a switched-off item does not count as a drag.
  if (clicker_.BotClickLogger(item) >= settings_.BOT_CLICKS_BEFORE_STOP) return false;
  mouse_.TryObjDragDrop(item, place);
  return true;
}

// Three calls answer false and the fourth true. The count is never reset, so an item that waited
// for its input gets its drag switched on without a second wait.
bool BotItems::HasWaitedEnoughFor(const std::string& item) { return ++waits_[item] > WAITS_BEFORE_FORCE; }

}  // namespace curio
