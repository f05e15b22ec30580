// How items travel: from the scene into the bar, from the bar to the pointer, and back.

#include <algorithm>

#include "framework/core/object_names.h"
#include "framework/interface/interface.h"
#include "framework/interface/widgets/inventory_bar.h"
#include "framework/rules/cursors.h"
#include "platform/format.h"
#include "platform/mover.h"
#include "platform/pointer.h"

namespace curio {

// The press handler stays the item's own: it opens close-up views, which is why a drag waits for a move.
void InventoryBar::TakeOverHandlers(const std::string& item_name, Item& item) {
  const auto wrap = [&](On event, void (InventoryBar::*handler)(const std::string&)) {
    // The old handler is saved before the new one replaces it. CallOwnHandler runs it later, and
    // Unmount binds it back.
    item.own_handlers[event] = item.object.Handler(event);
    // Holds the name and not the Item, which may have left the map by the time the event comes;
    // each handler looks it up again.
    item.object.Bind(event, [this, handler, item_name] { (this->*handler)(item_name); });
  };
  // The object does not follow the pointer by itself, because the mover carries the whole wrapper
  // around it.
  item.object.Draggable(true).DragNeedsMove(true).FollowsPointer(false);
  wrap(On::DragStart, &InventoryBar::StartDrag);
  wrap(On::Drop, &InventoryBar::StopDrag);
  wrap(On::Enter, &InventoryBar::ItemMouseEnter);
  wrap(On::Leave, &InventoryBar::ItemMouseLeave);
}

// Dispatched on its own, so that a failing handler cannot leave the item stuck in the hand.
void InventoryBar::CallOwnHandler(const Item& item, On event) { platform.Dispatch(item.own_handlers.at(event)); }

void InventoryBar::FlyIn(const std::string& item_name, const Item& item, const ObjectRef& scene_object,
                         std::string_view res) {
  // The count in the name keeps two flights of the same item apart: the second one ends in "_2".
  const ObjectRef holder =
      Object("fly_int_inventory").CloneAs(Cat("fly_int_inventory_", BareName(item_name), "_", item.count));
  // The position in the game has to be read before the object moves into the holder, where it sits
  // at 0, 0.
  world.interface.LiftToTop(holder, scene_object.GamePos());
  scene_object.AttachTo(holder).Pos(0, 0);

  ++count_fly_animation_playing_;
  const bool first_item = item.count == 1;
  // A first item stays invisible in its slot until its flight brings it; further ones leave the
  // picture already there alone.
  if (first_item) item.slot.Scale(0);
  const ItemFlight flight{holder, scene_object, item.object, item.slot, std::string(res), first_item};
  skin_.ItemFlyAnim(flight, AnimEnd([this, item_name, holder, scene_object] {
                      scene_object.Delete();
                      // Runs before EndFlight, so this flight is still in the count, which is why
                      // ExecuteAddEndFunc takes one off.
                      ExecuteAddEndFunc(item_name);
                      EndFlight();
                      holder.Delete();
                      Hide();
                    }));
}

void InventoryBar::ExecuteAddEndFunc(const std::string& item_name) {
  // With 5 items and 2 flying, the one landing now leaves 1 in the air, so slot 4 loses its empty
  // picture. An item added without any flight finds a count of 0, which the maximum keeps from
  // going negative.
  const int still_flying = std::max(0, count_fly_animation_playing_ - 1);
  ShowEmptySlot(slots_.ItemCount() - still_flying, false);
  if (const Item* item = FindItem(item_name)) Call(item->func);
}

void InventoryBar::EndFlight() { count_fly_animation_playing_ = std::max(0, count_fly_animation_playing_ - 1); }

void InventoryBar::StartDrag(const std::string& item_name) {
  const Item* item = FindItem(item_name);
  if (!item) return;
  world.cursors.SetDirectly(CURSOR_NULL);
  skin_.ItemDragAnim(item->wrapper, AnimEnd([object = item->object] { object.Input(true); }));
  // Set before the item's own handler runs, so that ItemInHand already names it there.
  dragging_object_ = item_name;
  item->object.Input(false);
  CallOwnHandler(*item, On::DragStart);
}

void InventoryBar::StopDrag(const std::string& item_name) {
  const Item* item = FindItem(item_name);
  // An item already on its way back ignores the drop, or it would start a second flight.
  if (!item || item->stop_dragging) return;
  platform.mover.Stop(MoveKind::InventoryToCursor, item->wrapper);
  item->object.Input(false);
  CallOwnHandler(*item, On::Drop);

  // A drop handler that uses up the item calls DeleteObject, which empties the hand. The name must
  // be checked before EmptyHand clears it for every case.
  const bool consumed = dragging_object_.empty();
  EmptyHand();
  // Looked up anew, since the handler may have removed the item and left the earlier pointer
  // dangling.
  if (Item* kept = FindItem(item_name); kept && kept->object && !consumed) FlyToInventory(item_name, *kept);
}

void InventoryBar::ReturnItemInHand() {
  // A copy, because EmptyHand clears the member while the name is still needed for the flight.
  const std::string item_name = dragging_object_;
  Item* item = FindItem(item_name);
  if (!item || item->stop_dragging) return;
  if (platform.pointer.Dragged() == item->object) platform.pointer.CancelDrag();
  platform.mover.Stop(MoveKind::InventoryToCursor, item->wrapper);
  item->object.Input(false);
  EmptyHand();
  FlyToInventory(item_name, *item);
}

void InventoryBar::EmptyHand() {
  dragging_object_.clear();
  world.cursors.SetDirectly(CURSOR_DEFAULT);
}

void InventoryBar::FlyToInventory(const std::string& item_name, Item& item) {
  item.stop_dragging = true;
  // Counted like a flight from the scene, so the bar cannot close before the item is back in its
  // slot.
  ++count_fly_animation_playing_;
  skin_.ItemDropAnim(item.wrapper, item.slot, AnimEnd([this, item_name] {
                       // The item may have been deleted on the way; the flight is ended all the
                       // same.
                       if (Item* landed = FindItem(item_name)) {
                         landed->object.Input(true);
                         landed->stop_dragging = false;
                       }
                       EndFlight();
                       Hide(false);
                     }));
}

void InventoryBar::ItemMouseEnter(const std::string& item_name) {
  const Item* item = FindItem(item_name);
  if (!item) return;
  skin_.ItemMouseEnterAnim(item->wrapper, AnimEnd());
  CallOwnHandler(*item, On::Enter);
}

void InventoryBar::ItemMouseLeave(const std::string& item_name) {
  const Item* item = FindItem(item_name);
  if (!item) return;
  skin_.ItemMouseLeaveAnim(item->wrapper, AnimEnd());
  CallOwnHandler(*item, On::Leave);
}

}  // namespace curio
