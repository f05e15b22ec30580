/*
 * Gives the bar its look and motion: the slides, the arrows, the flights of items and their growth
 * under the pointer. Presses go from here to the bar, which decides and calls back into the
 * animation methods. Those take a callback for their end and keep no record of their own, so
 * whether the bar is open or an item is in hand is known to the bar alone. Flights and drags are
 * left to the platform's mover.
 */
#include "framework/interface/widgets/inventory_bar_skin.h"

#include "framework/core/object_names.h"
#include "framework/interface/widgets/inventory_bar.h"
#include "framework/interface/widgets/task_header.h"
#include "platform/format.h"
#include "platform/mover.h"

namespace curio {
namespace {

constexpr std::string_view BAR = "obj_int_inventory";
constexpr std::string_view TAB = "spr_int_inventory_over";

// The bar travels 91 units between open at -21 and closed at 70, y growing downwards.
constexpr double SHOW_POS_Y = -21;
constexpr double HIDE_POS_Y = 70;
constexpr double SHOW_ANIM_TIME = 0.4;
constexpr double ITEM_MOUSE_OVER_ANIM_TIME = 0.15;
constexpr double ITEM_SCALE_FOCUS = 1;
constexpr double MORPH_TIME = 0.3;
constexpr double ICON_Z = 1000;
constexpr Rect OPEN_BACK_AREA{-300, -60, 600, 126};

// The names of the objects that make up one arrow: the part that is pressed, its glow, and the
// picture for when there is nothing to scroll to.
struct ArrowObjects {
  std::string_view area;
  std::string_view glow;
  std::string_view unavailable;
};

constexpr ArrowObjects ObjectsOf(Arrow arrow) {
  if (arrow == Arrow::Left) {
    return {"obj_int_inventory_btn_left", "spr_int_inventory_arrow_left_focus", "spr_int_inventory_btn_left_na"};
  }
  return {"obj_int_inventory_btn_right", "spr_int_inventory_arrow_right_focus", "spr_int_inventory_btn_right_na"};
}

}  // namespace

void InventoryBarSkin::Init() {
  BindArrow(Arrow::Left);
  BindArrow(Arrow::Right);
  // Both the background and the tab ask the bar to show itself; when it is open already, the same
  // call leads to the hide check.
  for (const ObjectRef& area : {Object("spr_int_inventory"), Object(TAB)}) area.OnPress([this] { bar_.Show(true); });
}

void InventoryBarSkin::BindArrow(Arrow arrow) {
  const auto press = [this, arrow] {
    bar_.ArrowClick(arrow);
    PlaySfx("common/audio/aud_inv_next_stuff");
  };
  BindButton(ObjectsOf(arrow).area, press, {.glow = std::string(ObjectsOf(arrow).glow)});
}

// Puts the bar in its open place at once, with no sound and no animation, and therefore takes no
// callback.
void InventoryBarSkin::ForceShow() {
  Object(BAR).Y(SHOW_POS_Y);
  Object("obj_int_inventory_left").Pos(0, 0);
  Object("obj_int_inventory_right").Pos(0, 0);
  Object("obj_int_inventory_back").InputRect(OPEN_BACK_AREA);
}

void InventoryBarSkin::ShowAnim(Callback on_end) {
  PlaySfx("common/audio/aud_inv_slide_open");
  Object(BAR).AnimateTo(Property::Y, SHOW_POS_Y, SHOW_ANIM_TIME, Curve::EaseOut, std::move(on_end));
}

void InventoryBarSkin::HideAnim(Callback on_end) {
  PlaySfx("common/audio/aud_inv_slide_close");
  Object(BAR).AnimateTo(Property::Y, HIDE_POS_Y, SHOW_ANIM_TIME, Curve::EaseIn, std::move(on_end));
}

// Under the header, its tabs take the place of the bar's own.
void InventoryBarSkin::TaskHeaderShowAnim(Callback on_end) {
  Object(TAB).Visible(false);
  // The bar's present height is passed along with the target, since the bar may be closed, open or
  // halfway when the header comes.
  Object(BAR).Animate(Property::Y, HeaderSlide(SHOW_POS_Y, Object(BAR)->pos.y, SHOW_POS_Y), std::move(on_end));
}

void InventoryBarSkin::TaskHeaderHideAnim(Callback on_end) {
  Object(TAB).Visible(true);
  // Ends at the closed height whatever the autohide setting; the callback from HideForTaskHeader
  // then brings a locked bar back up.
  Object(BAR).Animate(Property::Y, HeaderSlide(SHOW_POS_Y, Object(BAR)->pos.y, HIDE_POS_Y), std::move(on_end));
}

void InventoryBarSkin::ArrowSetVisible(Arrow arrow, bool available) {
  // An arrow with nothing to scroll to loses its input as well, so it cannot be pressed under its
  // picture.
  Object(ObjectsOf(arrow).area).Input(available);
  Object(ObjectsOf(arrow).unavailable).Visible(!available);
}

void InventoryBarSkin::SetFreeze(bool frozen) { Object("spr_int_inventory_freeze").Visible(frozen); }

// Runs in two stages. First the scene object shrinks to nothing while the icon grows in the same
// 0.3 seconds, so that one seems to turn into the other; then the holder flies to the slot with
// the icon in it.
void InventoryBarSkin::ItemFlyAnim(const ItemFlight& flight, Callback on_end) {
  const std::string effect = Cat("fx_", BareName(flight.scene_object->name));
  const ObjectRef icon = MakeIcon(flight);
  // One above the icon, so the flash covers the change.
  AddParticles(flight.holder, effect + "_top", "assets/levels/common/fx/inv/fx_flash").Z(ICON_Z + 1);
  flight.scene_object.AnimateTo(Property::Scale, 0, MORPH_TIME);
  // The flight is captured by value, because the caller's struct is gone long before the icon has
  // grown. The end callback goes on to the mover and runs when the flight is over, not when the
  // icon is ready.
  icon.Animate(Property::Scale, {{0, 0}, {MORPH_TIME, 1}}, [this, flight, effect, on_end = std::move(on_end)] {
    AddParticles(flight.holder, effect + "_bot", "assets/levels/common/fx/inv/fx_smoke");
    platform.mover.SceneToInventory(flight.holder, flight.slot, flight.first_item, on_end);
  });
}

ObjectRef InventoryBarSkin::MakeIcon(const ItemFlight& flight) {
  const Node& item = *flight.item;
  // A given resource makes a plain sprite of the item's size. Without one the inventory object
  // itself is cloned, and the parts of the copy end in "_morph".
  if (!flight.resource.empty()) {
    const ObjectRef picture = scene.Create(Kind::Sprite, Cat(flight.scene_object->name, "_morph"));
    return picture.Size(item.size).StandIn(item.look).Resource(flight.resource).Z(ICON_Z).AttachTo(flight.holder);
  }
  const ObjectRef copy = flight.item.Clone("_morph").AttachTo(flight.holder).Input(true);
  // The copy flies without its plus badge, which may go by either prefix: for the bare name "key"
  // these are "inv_key_plus_morph" and "spr_key_plus_morph".
  for (const std::string_view prefix : {"inv_", "spr_"}) {
    if (const ObjectRef badge = Object(Cat(prefix, BareName(item.name), "_plus_morph"))) badge.Delete();
  }
  return copy;
}

ObjectRef InventoryBarSkin::AddParticles(const ObjectRef& holder, std::string_view name, std::string_view resource) {
  return scene.Create(Kind::Particles, name).Resource(resource).AttachTo(holder);
}

void InventoryBarSkin::ItemDragAnim(const ObjectRef& wrapper, Callback on_end) {
  platform.mover.InventoryToCursor(wrapper, std::move(on_end));
}

void InventoryBarSkin::ItemDropAnim(const ObjectRef& wrapper, const ObjectRef& slot, Callback on_end) {
  // The wrapper goes back to ITEM_SCALE, the size Mount gave it, as it may have been enlarged by
  // the pointer or the drag.
  platform.mover.CursorToInventory(wrapper, slot, ITEM_SCALE, std::move(on_end));
}

void InventoryBarSkin::ItemMoveAnim(const ObjectRef& hub, ItemMove move, double x, Callback on_end) {
  // Only the slide carries the callback, so it runs once per item even when scale and alpha are
  // animated as well.
  hub.AnimateTo(Property::X, x, ITEM_MOVE_ANIM_TIME, Curve::EaseInOut, std::move(on_end));
  if (move == ItemMove::Stays) return;
  const bool enters = move == ItemMove::Enters;
  for (const Property property : {Property::Scale, Property::Alpha}) {
    // An entering item grows and fades in to 1, a leaving one shrinks and fades out to 0, both in
    // the time of the slide.
    hub.AnimateTo(property, enters ? 1 : 0, ITEM_MOVE_ANIM_TIME, enters ? Curve::EaseIn : Curve::EaseOut);
  }
}

void InventoryBarSkin::ItemMouseEnterAnim(const ObjectRef& wrapper, Callback on_end) {
  // Zooms the wrapper and not the hub or the slot, whose scales belong to scrolling and to the
  // first flight.
  wrapper.AnimateTo(Property::Scale, ITEM_SCALE_FOCUS, ITEM_MOUSE_OVER_ANIM_TIME, Curve::EaseInOut, std::move(on_end));
}

void InventoryBarSkin::ItemMouseLeaveAnim(const ObjectRef& wrapper, Callback on_end) {
  wrapper.AnimateTo(Property::Scale, ITEM_SCALE, ITEM_MOUSE_OVER_ANIM_TIME, Curve::EaseInOut, std::move(on_end));
}

}  // namespace curio
