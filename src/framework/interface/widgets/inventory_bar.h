#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/interface/widget.h"
#include "framework/interface/widgets/inventory_bar_skin.h"
#include "framework/interface/widgets/inventory_slots.h"

namespace curio {

// Holds the items that the player has taken: flies them in, scrolls them, lets them be dragged out, and slides away
// when it is not needed. Nothing of it is saved; a chapter load adds the items again.
//
// An item's drop handler consumes it by removing it from the bar before it returns. Otherwise it flies back.
class InventoryBar : public Widget {
 public:
  explicit InventoryBar(World& world) : Widget(world, "int_inventory"), skin_(world, *this) {}

  void Init(double z) override;

  // Opens a closed bar that has a reason to be up; otherwise checks whether to close.
  void Show(bool mouse_over = false);
  // Closes the bar in a moment unless something holds it up.
  void Hide(std::optional<bool> mouse_over = {});
  // Opens the bar as a tap does, but leaves an open one up.
  void HoldOpen();
  void Peek();
  void SetAutohide(bool autohide, bool force);
  bool GetAutohide() const { return is_autohide_; }
  void SetFreeze(bool frozen) { skin_.SetFreeze(frozen); }

  void ShowForTaskHeader();
  void HideForTaskHeader();
  void Switch();

  void AddObject(std::string_view item_name, std::string_view item_game_name, Callback func, std::string_view res);
  void DeleteObject(std::string_view item_name);
  void ShowObject(std::string_view item_name);
  void ArrowClick(Arrow arrow);

  const InventorySlots& Slots() const { return slots_; }
  bool Holds(std::string_view item_name) const { return items_.contains(item_name); }
  // "" when the hand is empty.
  const std::string& ItemInHand() const { return dragging_object_; }
  // The item in hand flies back to its slot as after a drop on nothing, but no drop is made: its letting go is spent.
  void ReturnItemInHand();

 private:
  struct Item {
    ObjectRef object;
    ObjectRef hub;      // moved by scrolling
    ObjectRef slot;     // in the hub: where flights end
    ObjectRef wrapper;  // in the slot, around the object: zoomed and carried
    int count = 0;
    int position = 0;
    bool stop_dragging = false;  // it is flying back
    Callback func;
    std::map<On, Callback> own_handlers;
  };

  Item* FindItem(std::string_view item_name);
  Callback AnimEnd(Callback then = {});
  void Open();
  void StartHide();
  void MoveObjects();
  void Mount(const std::string& item_name, Item& item);
  void Unmount(const Item& item);
  void ShowEmptySlot(int number, bool empty) const;

  // inventory_bar_carry.cpp
  void TakeOverHandlers(const std::string& item_name, Item& item);
  void CallOwnHandler(const Item& item, On event);
  void FlyIn(const std::string& item_name, const Item& item, const ObjectRef& scene_object, std::string_view res);
  void ExecuteAddEndFunc(const std::string& item_name);
  void EndFlight();
  void StartDrag(const std::string& item_name);
  void StopDrag(const std::string& item_name);
  void FlyToInventory(const std::string& item_name, Item& item);
  void EmptyHand();
  void ItemMouseEnter(const std::string& item_name);
  void ItemMouseLeave(const std::string& item_name);

  InventoryBarSkin skin_;
  InventorySlots slots_;
  std::map<std::string, Item, std::less<>> items_;
  std::string dragging_object_;
  int count_fly_animation_playing_ = 0;
  bool is_autohide_ = true;
  bool is_inventory_opened_ = false;
  bool is_mouse_over_inventory_ = false;
  bool is_opened_for_taskheader_ = false;
  bool is_objects_moving_ = false;
  bool block_input_inventory_ = false;
};

}  // namespace curio
