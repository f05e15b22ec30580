#pragma once

#include <string_view>

#include "framework/interface/widget.h"

namespace curio {

class InventoryBar;

enum class Arrow { Left, Right };

// What a scroll does to an item besides moving it.
enum class ItemMove { Stays, Leaves, Enters };

// An item on its way from the scene into the bar.
struct ItemFlight {
  ObjectRef holder;
  ObjectRef scene_object;  // inside the holder
  ObjectRef item;
  ObjectRef slot;
  std::string resource;  // shown in flight in place of the item's icon
  bool first_item = true;
};

// The inventory bar's measures, controls and animations.
class InventoryBarSkin : public WidgetSkin {
 public:
  static constexpr double ITEMS_POSITION_START = -190;
  static constexpr double ITEMS_OFFSET = 95;
  static constexpr double ITEM_POSITION_BEGIN = -303;
  static constexpr double ITEM_POSITION_END = 303;
  static constexpr double ITEM_MOVE_ANIM_TIME = 0.3;
  static constexpr double ITEM_SCALE = 0.8;

  InventoryBarSkin(World& world, InventoryBar& bar) : WidgetSkin(world, "int_inventory_impl"), bar_(bar) {}

  void Init() override;

  void ForceShow();
  void ShowAnim(Callback on_end);
  void HideAnim(Callback on_end);
  void TaskHeaderShowAnim(Callback on_end);
  void TaskHeaderHideAnim(Callback on_end);
  void ArrowSetVisible(Arrow arrow, bool available);
  void SetFreeze(bool frozen);

  void ItemFlyAnim(const ItemFlight& flight, Callback on_end);
  void ItemDragAnim(const ObjectRef& wrapper, Callback on_end);
  void ItemDropAnim(const ObjectRef& wrapper, const ObjectRef& slot, Callback on_end);
  void ItemMoveAnim(const ObjectRef& hub, ItemMove move, double x, Callback on_end);
  void ItemMouseEnterAnim(const ObjectRef& wrapper, Callback on_end);
  void ItemMouseLeaveAnim(const ObjectRef& wrapper, Callback on_end);

 private:
  void BindArrow(Arrow arrow);
  ObjectRef MakeIcon(const ItemFlight& flight);
  ObjectRef AddParticles(const ObjectRef& holder, std::string_view name, std::string_view resource);

  InventoryBar& bar_;
};

}  // namespace curio
