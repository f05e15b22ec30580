/*
 * Decides when the item bar is up, which items are in view and how an item enters or leaves it.
 * Requests to open or close end in a few flags that StartHide weighs after a short delay, so
 * several reasons can hold the bar up at once. The slots object keeps the order and the scroll
 * position; MoveObjects turns its answers into animations and has to run after each change to it.
 * Animations end through AnimEnd, which also gives the background its input back after an opening.
 */
#include "framework/interface/widgets/inventory_bar.h"

#include <algorithm>

#include "framework/core/events.h"
#include "framework/core/object_names.h"
#include "framework/interface/interface.h"
#include "framework/interface/widgets/task_header.h"
#include "platform/configuration.h"
#include "platform/format.h"
#include "platform/mover.h"
#include "platform/pointer.h"

namespace curio {
namespace {

using Skin = InventoryBarSkin;

constexpr std::string_view BACKGROUND = "spr_int_inventory";
constexpr std::string_view REHIDE_TIMER = "int_inventory_timer_active_portable";
// Ends a scroll and delays the hide check; starting it for the one cancels the other.
constexpr std::string_view MOVE_TIMER = "tmr_int_inventory_items_move";

constexpr double REHIDE_TIME = 10;
constexpr double HIDE_CHECK_DELAY = 0.1;
constexpr double ITEM_Y = 30;
constexpr double ITEM_Z = 13;

double SlotX(int slot) { return Skin::ITEMS_POSITION_START + slot * Skin::ITEMS_OFFSET; }

// Positions from 0 to slot_count - 1 are slots in view. The two places just outside, LEFT_OF_VIEW
// and slot_count, have fixed x values of their own.
double ItemX(int position, int slot_count) {
  if (position == InventorySlots::LEFT_OF_VIEW) return Skin::ITEM_POSITION_BEGIN;
  return position == slot_count ? Skin::ITEM_POSITION_END : SlotX(position);
}

// With 5 slots, going from 5 to 4 enters, from 4 to 5 leaves, and from 2 to 1 stays, since it only
// slides within the view.
ItemMove MoveBetween(int from, int to, int slot_count) {
  const auto in_view = [=](int position) { return position >= 0 && position < slot_count; };
  if (from == to) return ItemMove::Stays;
  if (!in_view(to)) return ItemMove::Leaves;
  return in_view(from) ? ItemMove::Stays : ItemMove::Enters;
}

}  // namespace

void InventoryBar::Init(double z) {
  LoadImplementation(skin_);
  // At least one slot, even when the configuration gives zero or less.
  slots_ = InventorySlots(std::max(1, platform.configuration.InventorySize()));
  Attach(z);
  FollowLayout(skin_);
  Subscribe<msg::Command_Inventory_DecreaseZ>([this] { Root().Z(Root()->z - 1); });
  Subscribe<msg::Command_Inventory_IncreaseZ>([this] { Root().Z(Root()->z + 1); });
  scene.Create(Kind::Timer, REHIDE_TIMER, Name());
}

InventoryBar::Item* InventoryBar::FindItem(std::string_view item_name) {
  const auto found = items_.find(item_name);
  return found == items_.end() ? nullptr : &found->second;
}

// The first animation of any kind to end after an opening makes the bar pressable again.
Callback InventoryBar::AnimEnd(Callback then) {
  return [this, then = std::move(then)] {
    if (std::exchange(block_input_inventory_, false)) {
      Object(REHIDE_TIMER).StartTimer(REHIDE_TIME);
      Object(BACKGROUND).Input(true);
    }
    Call(then);
  };
}

void InventoryBar::Show(bool mouse_over) {
  is_mouse_over_inventory_ = mouse_over;
  const bool needed = count_fly_animation_playing_ > 0 || !is_autohide_ || mouse_over;
  // A press on an open bar ends in Hide(false), which clears the mouse flag set just above. So a
  // second press closes the bar unless something else holds it up.
  needed && !is_inventory_opened_ ? Open() : Hide(false);
}

void InventoryBar::HoldOpen() {
  // The flag is set even when the bar is open, so a hide check that is already waiting finds it
  // and leaves the bar up.
  is_mouse_over_inventory_ = true;
  if (!is_inventory_opened_) Open();
}

void InventoryBar::Open() {
  block_input_inventory_ = true;
  Object(BACKGROUND).Input(false);
  Object(REHIDE_TIMER).StartTimer(REHIDE_TIME, [this] { Hide(false); });
  is_inventory_opened_ = true;
  skin_.ShowAnim(AnimEnd());
}

void InventoryBar::Hide(std::optional<bool> mouse_over) {
  if (mouse_over) is_mouse_over_inventory_ = *mouse_over;
  // The reasons are weighed when the timer ends, not now, so a flight or drag that begins within
  // the delay still keeps the bar open.
  Object(MOVE_TIMER).StartTimer(HIDE_CHECK_DELAY, [this] { StartHide(); });
}

void InventoryBar::StartHide() {
  const bool held_up = is_opened_for_taskheader_ || is_mouse_over_inventory_ || !is_autohide_ ||
                       count_fly_animation_playing_ > 0 || !dragging_object_.empty();
  if (held_up || !is_inventory_opened_) return;
  is_inventory_opened_ = false;
  skin_.HideAnim(AnimEnd());
}

void InventoryBar::Peek() { skin_.ShowAnim(AnimEnd()); }

void InventoryBar::SetAutohide(bool autohide, bool force) {
  is_autohide_ = autohide;
  // Without force only the flag changes, and a closed bar stays closed until the next Show.
  if (autohide || !force) return;
  is_inventory_opened_ = true;
  skin_.ForceShow();
}

void InventoryBar::ShowForTaskHeader() {
  // Marking the bar as opened here keeps Show from opening it a second time under the header.
  is_opened_for_taskheader_ = is_inventory_opened_ = true;
  skin_.TaskHeaderShowAnim(AnimEnd());
}

void InventoryBar::HideForTaskHeader() {
  if (!is_opened_for_taskheader_) return;  // a won scene hides its list twice, the second time under a flying reward
  is_opened_for_taskheader_ = is_inventory_opened_ = false;
  skin_.TaskHeaderHideAnim(AnimEnd([this] { Show(); }));  // a bar that is locked open comes back
}

void InventoryBar::Switch() {
  if (auto* header = world.interface.Find<TaskHeader>()) header->MouseDown(HeaderTab::Inventory);
}

void InventoryBar::ArrowClick(Arrow arrow) {
  // A click during a scroll is dropped, not queued.
  if (is_objects_moving_) return;
  if (arrow == Arrow::Left ? slots_.ScrollLeft() : slots_.ScrollRight()) MoveObjects();
}

void InventoryBar::ShowObject(std::string_view item_name) {
  if (slots_.Reveal(item_name)) MoveObjects();
}

void InventoryBar::MoveObjects() {
  is_objects_moving_ = true;
  const Callback arrived = [this] { is_objects_moving_ = false; };
  skin_.ArrowSetVisible(Arrow::Left, slots_.CanScrollLeft());
  skin_.ArrowSetVisible(Arrow::Right, slots_.CanScrollRight());
  for (auto& [item_name, item] : items_) {
    const int position = slots_.InvGetObjPos(item_name);
    // The exchange hands the old position to MoveBetween and stores the new one in the same step.
    const ItemMove move = MoveBetween(std::exchange(item.position, position), position, slots_.SlotCount());
    // Each item's animation clears the moving flag too, because Hide may restart the shared timer
    // and drop the callback set below. The timer in turn covers a bar with no items, which has no
    // animation to end.
    skin_.ItemMoveAnim(item.hub, move, ItemX(position, slots_.SlotCount()), AnimEnd(arrived));
  }
  Object(MOVE_TIMER).StartTimer(Skin::ITEM_MOVE_ANIM_TIME, arrived);
}

void InventoryBar::AddObject(std::string_view item_name, std::string_view item_game_name, Callback func,
                             std::string_view res) {
  const std::string name(item_name);
  const ObjectRef scene_object = Object(item_game_name).Input(false);
  if (platform.IsLoading()) scene_object.Delete();

  slots_.Add(name);
  Item& item = items_[name];
  item.func = std::move(func);
  // Only the first of several equal items gets groups and handlers; a further one raises the count
  // and replaces the callback.
  if (++item.count == 1) Mount(name, item);

  // The flight has to be counted before Show, which opens a closed bar for a running flight even
  // when autohide is on. Without a scene object there is nothing to fly, so the end function runs
  // at once.
  scene_object ? FlyIn(name, item, scene_object, res) : ExecuteAddEndFunc(name);
  Show();
  MoveObjects();
}

void InventoryBar::Mount(const std::string& item_name, Item& item) {
  const std::string short_name(BareName(item_name));
  item.position = slots_.InvGetObjPos(item_name);
  item.hub = scene.Create(Kind::Group, Cat("hub_int_inventory_", short_name), "obj_int_inventory");
  // An item bound for position 2 starts at the x of position 1.
  item.hub.Pos(SlotX(item.position - 1), ITEM_Y);  // the scroll that follows slides it into its slot
  item.slot = scene.Create(Kind::Group, Cat("sub_int_inventory_", short_name)).AttachTo(item.hub);
  item.wrapper = scene.Create(Kind::Group, Cat("itm_int_inventory_", short_name)).AttachTo(item.slot);
  item.wrapper.Z(ITEM_Z).Scale(Skin::ITEM_SCALE);
  item.object = Object(item_name).Pos(0, 0).Input(true).AttachTo(item.wrapper).GraphicsLoaded(true);
  TakeOverHandlers(item_name, item);
}

void InventoryBar::DeleteObject(std::string_view item_name) {
  if (const auto found = items_.find(item_name); found != items_.end()) {
    // Taken out of the map first, so that MoveObjects no longer moves it, while the extracted
    // entry keeps its name and references alive until Unmount.
    const auto entry = items_.extract(found);
    if (dragging_object_ == entry.key()) {
      // The emptied hand also tells StopDrag that the drop handler has consumed the item.
      EmptyHand();
      EndFlight();
      Hide(false);
    }
    slots_.Remove(entry.key());
    MoveObjects();
    Unmount(entry.mapped());
  }
  for (int number = 1; number <= slots_.SlotCount(); ++number) {
    // Items still in flight count as not yet there: with 4 items and 1 flying, the pictures from
    // slot 4 on show as empty.
    ShowEmptySlot(number, number > slots_.ItemCount() - count_fly_animation_playing_);
  }
}

void InventoryBar::Unmount(const Item& item) {
  if (platform.pointer.Dragged() == item.object) platform.pointer.CancelDrag();
  platform.mover.Stop(MoveKind::InventoryToCursor, item.wrapper);
  // The object gets back the handlers it had before Mount, and leaves the wrapper before that is
  // deleted, so it can be taken again later.
  for (const auto& [event, handler] : item.own_handlers) item.object.Bind(event, handler);
  item.object.AttachTo("int_inventory_items_hub");
  item.wrapper.Delete();
  item.hub.Delete();
}

void InventoryBar::ShowEmptySlot(int number, bool empty) const {
  if (const ObjectRef picture = Object(Cat("spr_int_inventory_slot", number))) picture.Visible(empty);
}

}  // namespace curio
