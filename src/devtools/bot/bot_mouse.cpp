/*
 * Turns clicks and drags into presses, moves and releases of the platform's pointer. A drag takes
 * two stages: Carry presses and moves at once, and its callback lets go CARRY_TIME later through
 * LetGo.
 */
#include "devtools/bot/bot_mouse.h"

#include <memory>

#include "framework/interface/inventory.h"
#include "framework/rules/delays.h"
#include "platform/format.h"
#include "platform/pointer.h"

namespace curio {

void BotMouse::BotMouseDown(Vec2 point) const { platform.pointer.Press(point); }

void BotMouse::BotMouseUp(Vec2 point) const { platform.pointer.Release(point); }

void BotMouse::BotMouseClick(Vec2 point) const {
  BotMouseDown(point);
  BotMouseUp(point);
}

void BotMouse::BotMouseMove(Vec2 point) const { platform.pointer.Move(point); }

void BotMouse::BotMouseLeave(Vec2 point) const {
  platform.pointer.Move(point);
  platform.pointer.Leave();
}

void BotMouse::MoveAndClick(Vec2 point) const {
  BotMouseMove(point);
  BotMouseClick(point);
}

void BotMouse::BotMouseDragDrop(Vec2 take, Vec2 drop) const {
  Carry(take, drop, [this, drop] {
    // What hangs in the holder is known only after the press, so it is looked up here. Anything
    // but exactly one object ends the drag without a drop.
    const std::vector<ObjectRef> in_hand = Object(CARRY_HOLDER).Children();
    if (in_hand.size() != 1) return;
    ObjectRef carried = in_hand.front();
    // An inventory slot wraps the item, and the drop handler wanted is that of its first child.
    if (carried->name.starts_with("itm_int_inventory_") && !carried->children.empty()) {
      carried = carried.Children().front();
    }
    LetGo(carried, drop, [drop] { return drop; });
  });
}

void BotMouse::TryObjDragDrop(std::string_view object, std::string_view place) const {
  const Vec2 take = Object(object).GamePos();
  const Vec2 drop = Object(place).GamePos();
  const ObjectRef pet = Contains(place, "pet") ? Object("obj_int_pet_use") : ObjectRef{};
  if (pet) pet.Input(true).Draggable(true);
  if (Contains(object, "inv_")) world.inventory.InventoryShowObject(object);

  Carry(take, drop, [this, drop, pet, carried = pet ? pet : Object(object)] {
    if (!carried) return;
    // Worked out when the drop arrives, from the parent the object has by then.
    const auto over_place = [carried, drop] { return carried.Parent().ToLocal(drop); };
    LetGo(carried, drop, over_place, [pet] {
      if (pet) pet.Input(false).Draggable(false);
    });
  });
}

void BotMouse::Carry(Vec2 take, Vec2 drop, Callback let_go) const {
  BotMouseDown(take);
  BotMouseMove(drop);
  world.delays.DelayFunc(CARRY_TIME, std::move(let_go));
}

// A drop handler judges by where the object lies, so the object is laid there for as long as its handler runs.
void BotMouse::LetGo(const ObjectRef& carried, Vec2 point, std::function<Vec2()> lay_at, Callback after_drop) const {
  const Callback own_handler = carried.Handler(On::Drop);
  // Shared, because the bound handler is a copy and must still report back to this call.
  const auto delivered = std::make_shared<bool>(false);
  carried.Bind(On::Drop, [=, home = carried->pos] {
    *delivered = true;
    // The object's own handler is bound again before it runs, so a handler that replaces itself is
    // not overwritten afterwards.
    carried.Bind(On::Drop, own_handler).Pos(lay_at());
    Call(own_handler);
    carried.Pos(home);
    Call(after_drop);
  });
  carried->follows_pointer ? BotMouseUp(point) : BotMouseDown(point);
  // The press may have missed the object, whose next drop must not land on this place.
  if (!*delivered) carried.Bind(On::Drop, own_handler);
}

}  // namespace curio
