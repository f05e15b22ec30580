/*
 * Turns pointer input in game space into events on the objects under it, and carries a dragged
 * object along. Press and Release first run Move, so position, hover and any drag in progress are
 * up to date before they act. Raise runs scene handlers in the middle of these methods, and a
 * handler may start, end or replace a drag; so state is stored before raising, and the drag is
 * looked up again afterwards.
 */
#include "platform/pointer.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "platform/keyboard.h"
#include "platform/mover.h"
#include "platform/platform.h"
#include "platform/scene.h"

namespace curio {
namespace {

constexpr double DRAG_THRESHOLD = 4;
constexpr double WHEEL_UNITS = 40;

bool IsScrollContainer(const ObjectRef& object) { return object && object->kind == Kind::Scroll; }

// What a drop handler changes when it takes charge of the dropped object. Attaching it somewhere is not one of them:
// a refused piece is often handed back to its group, and still springs back to its place there.
auto Whereabouts(const Node& node) { return std::tuple(node.pos, node.visible, node.input, node.alpha); }

// Puts the object's origin on a point of game space, whatever scrolling or a followed anchor adds to its position.
void PlaceAt(const ObjectRef& object, Vec2 game) {
  // With pos (10, 0) and a placement of (10, -30), the shift is (0, -30); to show at local (50,
  // 50), pos becomes (50, 80).
  const Vec2 shift = object->Placement() - object->pos;
  object.Pos(object.Parent().ToLocal(game) - shift);
}

}  // namespace

void Pointer::Move(Vec2 pos) {
  inside_ = true;
  hover_revision_.reset();
  if (pos != pos_) {
    const Vec2 step = pos - std::exchange(pos_, pos);
    // Measured from the press, not from the last step: pressed at x = 10, a move to 13 does
    // nothing and one to 14 starts the drag. The grip is taken at the new position, so the object
    // does not jump.
    if (waiting_for_move_ && Distance(pos_, pressed_at_) >= DRAG_THRESHOLD) BeginDrag(waiting_for_move_);
    // The content goes with the finger, so a move down scrolls back. Dividing by the vertical
    // scale turns game distance into the container's units; a scale of zero gives no finite
    // number, which ScrollBy ignores.
    if (IsScrollContainer(pressed_)) ScrollBy(pressed_, -step.y / pressed_->GameTransform().y_axis.y);
    platform_.mover.KeepAtPointer();
    if (drag_) {
      Follow();
      Raise(drag_->object, On::Drag);
    }
  }
  UpdateHover();
}

void Pointer::Press(Vec2 pos) {
  Move(pos);
  down_ = true;
  pressed_at_ = pos;
  pressed_ = waiting_for_move_ = {};
  if (Dragged()) return StopDrag();

  const ObjectRef object = pressed_ = platform_.scene.HitTest(pos);
  if (object && object->kind == Kind::TextField) platform_.keyboard.Focus(object);
  Raise(object, On::Press);
  // The press handler may have started a drag itself, which is then left alone.
  if (!object || !object->draggable || Dragged()) return;
  if (object->drag_needs_move) {
    waiting_for_move_ = object;
  } else {
    BeginDrag(object);
  }
}

void Pointer::Release(Vec2 pos) {
  Move(pos);
  // Cleared before any handler runs, so a drag started from a release or drop handler counts as
  // begun with no button held and lasts until the next press.
  if (!std::exchange(down_, false)) return;
  waiting_for_move_ = {};
  const ObjectRef pressed = std::exchange(pressed_, {});
  // Dragging can leave the scroll between two steps; letting go settles it on the nearest.
  if (IsScrollContainer(pressed)) pressed.Scroll(std::round(pressed->scroll));

  if (drag_ && !drag_->ends_on_press) {
    StopDrag();
  } else if (pressed == platform_.scene.HitTest(pos)) {
    Raise(pressed, On::Release);
  }
}

void Pointer::Leave() {
  inside_ = false;
  hover_revision_.reset();
  UpdateHover();
}

void Pointer::Wheel(double notches) {
  ObjectRef container = platform_.scene.HitTest(pos_);
  while (container && !IsScrollContainer(container)) container = container.Parent();
  if (!container) return;
  const double step = container->scroll_step;
  // A notch goes a whole number of steps, at least one, close to WHEEL_UNITS: a step of 15 gives 3
  // steps (45 units), a step of 100 gives one.
  ScrollBy(container, -notches * step * std::max(1.0, std::round(WHEEL_UNITS / step)));
}

void Pointer::StartDrag(const ObjectRef& object) {
  if (const auto replacement = start_drag_override) return replacement(object);
  if (object) BeginDrag(object);
}

void Pointer::StopDrag() {
  const std::optional<Drag> drag = std::exchange(drag_, std::nullopt);
  hover_revision_.reset();
  // The drag is already gone while its drop handler runs, so a stop from there only sets this
  // flag.
  if (!drag && drop_stopped_.has_value()) drop_stopped_ = true;
  if (!drag || !drag->object) return;

  const ObjectRef& object = drag->object;
  const auto released = Whereabouts(*object);
  // A drop handler may start and stop another drag; the outer drop's flag is put back after the
  // inner one.
  const std::optional<bool> outer = std::exchange(drop_stopped_, false);
  Raise(object, On::Drop);
  const bool stopped = *std::exchange(drop_stopped_, outer);
  if (!object || !object->springs_back || stopped || Whereabouts(*object) != released || Dragged() == object) return;
  const std::vector<ObjectRef> busy = platform_.scene.Busy();
  if (std::find(busy.begin(), busy.end(), object) == busy.end()) SpringBack(*drag);
}

void Pointer::CancelDrag() {
  if (!drag_ && drop_stopped_.has_value()) drop_stopped_ = true;
  drag_.reset();
  waiting_for_move_ = {};
  hover_revision_.reset();
}

bool Pointer::IsReleasedOver(const ObjectRef& carried, const ObjectRef& target) const {
  if (!target || (!target->visible && !target->hit_when_hidden) || !target.Parent().IsOnScreen()) return false;
  for (const Node* node = target.Get(); node; node = node->parent) {
    if (!node->active) return false;
  }
  return carried.Overlaps(target);
}

void Pointer::Reset() {
  CancelDrag();
  pressed_ = hovered_ = {};
  start_drag_override = {};
}

void Pointer::UpdateHover() {
  // Hit testing is skipped while the scene's revision stands; an emptied hover_revision_ matches
  // none and forces it.
  if (std::exchange(hover_revision_, platform_.scene.Revision()) == platform_.scene.Revision()) return;
  const ObjectRef under = inside_ ? platform_.scene.HitTest(pos_, Dragged()) : ObjectRef{};
  const On end = Dragged() ? On::DragLeave : On::Leave;
  if (under == hovered_ && end == hover_end_) return;

  // The leaving event matches how the object was entered: if a drag starts while A stays under the
  // pointer, A gets Leave, then DragEnter.
  Raise(std::exchange(hovered_, under), std::exchange(hover_end_, end));
  Raise(under, end == On::Leave ? On::Enter : On::DragEnter);
}

void Pointer::BeginDrag(const ObjectRef& target) {
  const ObjectRef object = target;  // it may be waiting_for_move_
  waiting_for_move_ = {};
  hover_revision_.reset();
  const ObjectRef parent = object.Parent();
  const Vec2 local = object->pos, game = object.GamePos();
  drag_ = Drag{.object = object, .home_parent = parent, .home = local, .home_in_game = game, .ends_on_press = !down_};
  Raise(object, On::DragStart);
  if (Dragged() != object) return;
  // Lifted into another group (above the panels, say) and left where it was: it stays where it is on screen.
  if (object.Parent() != parent && object->pos == local) PlaceAt(object, game);
  // Measured last, since the handler may have moved the object.
  drag_->grip = object.GamePos() - pos_;
}

void Pointer::SpringBack(const Drag& drag) {
  const ObjectRef& object = drag.object;
  if (drag.home_parent) {
    // The local place is restored, so the object comes home even if its parent has moved
    // meanwhile.
    object.AttachTo(drag.home_parent).Pos(drag.home);
  } else {
    PlaceAt(object, drag.home_in_game);
  }
}

void Pointer::Follow() {
  const ObjectRef object = drag_->object;
  // What is in the carry holder is the mover's to place.
  if (!object || !object->follows_pointer || object->IsInside(*platform_.scene.Layers().back())) return;
  PlaceAt(object, pos_ + drag_->grip);
}

void Pointer::ScrollBy(const ObjectRef& container, double units) {
  if (std::isfinite(units)) container.Scroll(container->scroll + units / container->scroll_step);
}

void Pointer::Raise(const ObjectRef& object, On event) {
  // Indexed by the event's value, so the order must be that of On.
  static constexpr std::array<const char*, HANDLER_COUNT> HANDLERS{
      "a press on", "a release on", "the pointer's coming onto", "the pointer's leaving", "a drag's start from",
      "a drag of",  "a drop on",    "a drag's coming onto",      "a drag's leaving",      "the submission of"};
  platform_.Dispatch(object.Handler(event), object, HANDLERS.at(static_cast<size_t>(event)));
}

}  // namespace curio
