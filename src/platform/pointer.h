#pragma once

#include <optional>

#include "platform/object.h"

namespace curio {

class Platform;

// The mouse or finger: presses, hovering and dragging.
class Pointer {
 public:
  explicit Pointer(Platform& platform) : platform_(platform) {}

  // Input, in game coordinates: from the window, a play script or the bot.
  void Move(Vec2 pos);
  void Press(Vec2 pos);
  void Release(Vec2 pos);
  void Leave();  // the pointer left the window, or the finger lifted
  void Wheel(double notches);

  Vec2 Pos() const { return pos_; }
  bool IsDown() const { return down_; }
  ObjectRef Hovered() const { return hovered_; }
  ObjectRef Dragged() const { return drag_ ? drag_->object : ObjectRef{}; }

  // Drags an object whatever its flags, raising its drag start. With no button held, the next click ends the drag.
  void StartDrag(const ObjectRef& object);
  // Ends the drag and delivers its drop, once. Inside the drop handler it only keeps the object from springing back.
  void StopDrag();
  // Ends the drag without a drop (inside the drop handler, as StopDrag).
  void CancelDrag();
  // Whether the two areas overlap, the target being visible, active and on screen.
  bool IsReleasedOver(const ObjectRef& carried, const ObjectRef& target) const;

  // While set, StartDrag calls this in place of starting a drag. A level switch clears it.
  std::function<void(const ObjectRef&)> start_drag_override;

 private:
  friend class Platform;

  struct Drag {
    ObjectRef object;
    Vec2 grip;  // from the pointer to the object's origin, in game space
    // Where it was before its drag start ran: its parent and its place there, and that place in game space.
    ObjectRef home_parent;
    Vec2 home;
    Vec2 home_in_game;
    bool ends_on_press = false;
  };

  void Reset();
  void UpdateHover();
  void BeginDrag(const ObjectRef& object);
  void Follow();
  void SpringBack(const Drag& drag);
  void ScrollBy(const ObjectRef& container, double units);
  void Raise(const ObjectRef& object, On event);

  Platform& platform_;
  Vec2 pos_;
  Vec2 pressed_at_;
  bool down_ = false;
  bool inside_ = false;
  ObjectRef pressed_;
  ObjectRef waiting_for_move_;
  ObjectRef hovered_;
  On hover_end_ = On::Leave;
  std::optional<Drag> drag_;
  std::optional<bool> drop_stopped_;  // while a drop handler runs: whether it has stopped its drag
  std::optional<uint64_t> hover_revision_;
};

}  // namespace curio
