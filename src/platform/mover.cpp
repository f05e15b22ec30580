/*
 * Runs a list of timed moves, in which a new move replaces an earlier one of the same existing
 * object. Tick first places all objects and only then handles arrivals one by one, so a callback
 * finds the others already moved. A lift to the cursor stays listed after its arrival, which lets
 * the object follow the pointer until Stop or another move ends it.
 */
#include "platform/mover.h"

#include <algorithm>

#include "platform/platform.h"
#include "platform/pointer.h"
#include "platform/scene.h"

namespace curio {
namespace {

constexpr double FLIGHT_TIME = 0.6;
constexpr double LIFT_TIME = 0.1;
constexpr double RETURN_TIME = 0.3;
constexpr double FLIGHT_ARC = 0.18;  // of the distance

}  // namespace

void Mover::SceneToInventory(const ObjectRef& object, const ObjectRef& target, bool reveal, Callback on_end) {
  Begin({.kind = MoveKind::SceneToInventory,
         .object = object,
         .target = target,
         .duration = FLIGHT_TIME,
         .reveal = reveal,
         .on_end = std::move(on_end)});
}

void Mover::SceneToTaskPanel(const ObjectRef& object, const ObjectRef& target, double reduced_time, Callback on_end) {
  // At least one tick long, since Place divides by the duration: a reduction of 0.5 leaves 0.1
  // seconds, one of 1 would give -0.4.
  Begin({.kind = MoveKind::SceneToTaskPanel,
         .object = object,
         .target = target,
         .duration = std::max(FLIGHT_TIME - reduced_time, TICK_SECONDS),
         .on_end = std::move(on_end)});
}

void Mover::InventoryToCursor(const ObjectRef& object, Callback on_end) {
  // Read before the change of parent, which changes what the object's own position is measured
  // from.
  const Vec2 from = object.GamePos();
  object.AttachTo(CARRY_HOLDER).Pos(from);
  Begin({.kind = MoveKind::InventoryToCursor, .object = object, .duration = LIFT_TIME, .on_end = std::move(on_end)});
}

void Mover::CursorToInventory(const ObjectRef& object, const ObjectRef& target, double end_scale, Callback on_end) {
  Begin({.kind = MoveKind::CursorToInventory,
         .object = object,
         .target = target,
         .duration = RETURN_TIME,
         .from_scale = object ? object->scale.x : 1,
         .end_scale = end_scale,
         .on_end = std::move(on_end)});
}

void Mover::Stop(MoveKind kind, const ObjectRef& object) {
  const size_t stopped = std::erase_if(moves_, [&](const Move& it) { return it.kind == kind && it.object == object; });
  // A quick throw is judged where the player let go, not where the lift had got to.
  if (stopped && kind == MoveKind::InventoryToCursor) object.Pos(platform_.pointer.Pos());
}

// A lift that has arrived and is merely held at the pointer does not count.
bool Mover::IsFlying() const {
  return std::any_of(moves_.begin(), moves_.end(), [](const Move& it) { return !it.arrived; });
}

void Mover::Begin(Move move) {
  // The replaced move's callback is dropped with it.
  if (move.object) std::erase_if(moves_, [&](const Move& it) { return it.object == move.object; });
  // Without a target the end equals the start, so the object stays put but still arrives in due
  // time.
  move.from = move.to = move.object.GamePos();
  moves_.push_back(std::move(move));
}

void Mover::Tick(double seconds) {
  std::erase_if(moves_, [](const Move& it) { return it.arrived && !it.object; });
  for (Move& move : moves_) {
    // Set to exactly the duration at the end, because the search for arrivals below compares the
    // two for equality.
    move.time = move.time + seconds >= move.duration - TIME_EPSILON ? move.duration : move.time + seconds;
    Place(move);
  }
  // Searched anew each time, since a callback may stop and start moves.
  while (true) {
    const auto due = std::find_if(moves_.begin(), moves_.end(),
                                  [](const Move& it) { return !it.arrived && it.time == it.duration; });
    if (due == moves_.end()) return;
    // Marked before the callback, or a lift, which stays in the list, would be found again
    // forever. The copy is needed because a callback may change the vector.
    due->arrived = true;
    Move move = *due;
    if (move.kind != MoveKind::InventoryToCursor) moves_.erase(due);
    Arrive(std::move(move));
  }
}

void Mover::KeepAtPointer() {
  for (Move& move : moves_) {
    if (move.kind == MoveKind::InventoryToCursor) Place(move);
  }
}

void Mover::Place(Move& move) {
  if (move.kind == MoveKind::InventoryToCursor) move.to = platform_.pointer.Pos();
  // A target that has vanished leaves its last position as the goal.
  if (move.target) move.to = move.target.GamePos();

  const double linear = move.time / move.duration;
  // Eases in and out: a quarter of the time covers about 0.16 of the way, half of it 0.5.
  const double t = linear * linear * (3 - 2 * linear);
  Vec2 pos = move.from * (1 - t) + move.to * t;
  // The arc is highest at t = 0.5: a flight of 200 units rises 36 there.
  if (move.kind == MoveKind::SceneToInventory) pos.y -= 4 * t * (1 - t) * FLIGHT_ARC * Distance(move.from, move.to);
  if (move.kind == MoveKind::CursorToInventory) move.object.Scale(std::lerp(move.from_scale, move.end_scale, t));
  move.object.Pos(move.object.Parent().ToLocal(pos));
}

void Mover::Arrive(Move move) {
  if (move.reveal) move.target.Scale(1);
  if (move.kind == MoveKind::CursorToInventory && move.target) move.object.AttachTo(move.target).Pos(0, 0);
  platform_.Dispatch(std::move(move.on_end), move.object, "the arrival of");
}

}  // namespace curio
