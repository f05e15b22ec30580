#pragma once

#include <vector>

#include "platform/object.h"

namespace curio {

class Platform;

enum class MoveKind { SceneToInventory, SceneToTaskPanel, InventoryToCursor, CursorToInventory };

// Flies objects between the scene, the inventory and the pointer, along paths and in times of its own.
class Mover {
 public:
  explicit Mover(Platform& platform) : platform_(platform) {}

  // Flies to the target without changing parent. With `reveal`, the target gets its full scale at arrival.
  void SceneToInventory(const ObjectRef& object, const ObjectRef& target, bool reveal, Callback on_end = {});
  // The same in a straight line, and `reduced_time` seconds sooner.
  void SceneToTaskPanel(const ObjectRef& object, const ObjectRef& target, double reduced_time, Callback on_end = {});
  // Lifts the object into the carry holder, calls back, and keeps it at the pointer until the move is stopped.
  void InventoryToCursor(const ObjectRef& object, Callback on_end = {});
  // Flies to the target, then becomes its child at (0, 0) with the end scale.
  void CursorToInventory(const ObjectRef& object, const ObjectRef& target, double end_scale, Callback on_end = {});
  // The object stays where it is, and the move never calls back.
  void Stop(MoveKind kind, const ObjectRef& object);

  bool IsFlying() const;

 private:
  friend class Platform;
  friend class Pointer;

  struct Move {
    MoveKind kind;
    ObjectRef object;
    ObjectRef target;
    Vec2 from;
    Vec2 to;  // where the target was last seen
    double duration = 0;
    double time = 0;
    double from_scale = 1;
    double end_scale = 1;
    bool reveal = false;
    bool arrived = false;
    Callback on_end;
  };

  void Reset() { moves_.clear(); }
  void Tick(double seconds);
  void KeepAtPointer();
  void Begin(Move move);
  void Place(Move& move);
  void Arrive(Move move);

  Platform& platform_;
  std::vector<Move> moves_;
};

}  // namespace curio
