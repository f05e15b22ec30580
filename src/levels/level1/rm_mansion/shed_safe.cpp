/*
 * Lets the player turn the safe's dials and opens it when they stand right. A press on a dial
 * starts a drag of a separate handle object, whose drag events turn the dial round its centre. The
 * drop saves the dial's angle and then tests all the dials by the overlap of their marks in the
 * scene.
 */
#include "levels/level1/rm_mansion/shed_safe.h"

#include "framework/rules/audio.h"
#include "framework/rules/cursors.h"
#include "platform/format.h"
#include "platform/pointer.h"
#include "platform/random.h"

namespace curio::level1 {
namespace {

constexpr int RATCHET_SOUNDS = 6;

// The height of the hint's marker on each dial.
constexpr std::array<double, SafeDials::DIALS> array_safe_hnt{-116, 0, 116};

}  // namespace

void ShedSafe::SafeInit(Action on_solved) {
  on_solved_ = std::move(on_solved);
  for (int dial = 1; dial <= SafeDials::DIALS; ++dial) {
    world.cursors.HintOver(Dial(dial).OnPress([=, this] { SafeStartRotation(dial); }), CURSOR_HAND);
    // The handle takes no input of its own and stays where it is; SafeStartRotation starts its
    // drag from code, and the handle just passes the events on.
    DragHandle(dial)
        .Input(false)
        .Draggable(true)
        .FollowsPointer(false)
        .Bind(On::Drag, [=, this] { SafeRotation(dial); })
        .Bind(On::Drop, [=, this] { SafeStopRotation(dial); });
  }
}

void ShedSafe::SafeSetState() const {
  // The test reads the dials as they stand in the scene, so it comes before any settling. A win
  // returns here and leaves the saved angles as they were made.
  if (IsCheckWin()) return on_solved_.Run(world);
  saved_.Edit([this](SafeDials& dials) {
    dials.Settle();
    for (int dial = 1; dial <= SafeDials::DIALS; ++dial) Dial(dial).Angle(Nth(dials.state, dial));
  });
}

void ShedSafe::SafeStartRotation(int dial) {
  turn_.Begin(platform.pointer.Pos(), Dial(dial).GamePos());
  platform.pointer.StartDrag(DragHandle(dial));
}

// A drag event that did not move the pointer neither turns the dial nor ratchets.
void ShedSafe::SafeRotation(int dial) {
  if (const std::optional<double> turn = turn_.Follow(platform.pointer.Pos(), Dial(dial).GamePos())) {
    ChangeCircles(dial, *turn);
  }
}

void ShedSafe::SafeStopRotation(int dial) const {
  // Saved before the check, because SafeSetState turns the dials to the saved angles and would
  // otherwise undo this drag.
  saved_.Edit([=, this](SafeDials& dials) { Nth(dials.state, dial) = Dial(dial)->angle; });
  SafeSetState();
}

void ShedSafe::ChangeCircles(int dial, double turn) const {
  Dial(dial).Angle(Dial(dial)->angle + turn);
  world.audio.PlaySfx(Cat("common/audio/level1/aud_ratchet_safe_", platform.random.Int(1, RATCHET_SOUNDS)));
}

bool ShedSafe::IsCheckWin() const {
  // Finds the first dial that is off the mark of its own number, stopping at the last dial. With
  // dial 1 right and dial 2 wrong, the marker goes to height 0.
  int next_dial = 1;
  while (next_dial < SafeDials::DIALS && Meets(next_dial, next_dial)) ++next_dial;
  Object("obj_shed_safe_hint").Y(Nth(array_safe_hnt, next_dial));

  // Here a dial may lie on any of the done marks, not just its own. The first dial without one
  // ends the test, so later dials make no click.
  for (int dial = 1; dial <= SafeDials::DIALS; ++dial) {
    bool is_set = false;
    for (int mark = 1; mark <= SafeDials::DIALS; ++mark) {
      if (!Meets(dial, mark)) continue;
      world.audio.PlaySfx("common/audio/level1/aud_clk_mech");
      is_set = true;
    }
    if (!is_set) return false;
  }
  return true;
}

bool ShedSafe::Meets(int dial, int done_mark) const {
  return Object(Cat("obj_shed_circle_", dial, "_check")).Overlaps(Object(Cat("obj_shed_circle_", done_mark, "_done")));
}

ObjectRef ShedSafe::Dial(int dial) const { return Object(Cat("spr_shed_circle_", dial)); }

ObjectRef ShedSafe::DragHandle(int dial) const { return Object(Cat("obj_shed_drag_object_", dial)); }

}  // namespace curio::level1
