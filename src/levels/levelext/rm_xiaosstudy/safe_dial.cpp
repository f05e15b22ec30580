#include "levels/levelext/rm_xiaosstudy/safe_dial.h"

#include <numbers>

#include "framework/rules/audio.h"
#include "framework/rules/cursors.h"
#include "platform/format.h"
#include "platform/pointer.h"
#include "platform/random.h"

namespace curio::levelext {
namespace {

constexpr int KNOB_SOUNDS = 6;
constexpr double TURN = 2 * std::numbers::pi;

}  // namespace

double SafeDial::NormalizeAngle(double angle) {
  if (angle > TURN) return angle - TURN;
  if (angle < -TURN) return angle + TURN;
  return angle;
}

void SafeDial::SafeInit(Action on_solved) {
  on_solved_ = std::move(on_solved);
  index_ = 1;
  // The zone stands in the scene where it comes to rest once open, so its place and the dial's give the centre.
  center_ = Object("zz_safe_4")->pos + Dial()->pos;
  world.cursors.HintOver(Dial().OnPress([this] { SafeStartRotation(); }), CURSOR_HAND);
  Object("obj_safe_4_drag_object")
      .Input(false)
      .Draggable(true)
      .FollowsPointer(false)
      .Bind(On::Drag, [this] { SafeRotation(); })
      .Bind(On::Drop, [this] { SafeStopRotation(); });
}

void SafeDial::SafeSetState() {
  if (IsCheckWin()) return on_solved_.Run(world);
  const double angle = NormalizeAngle(Dial()->angle);
  Dial().Angle(angle);
  saved_.Edit([&](SafeAngles& angles) { Nth(angles.state, index_) = angle; });
}

void SafeDial::SafeStartRotation() {
  turn_.Begin(platform.pointer.Pos(), center_);
  platform.pointer.StartDrag(Object("obj_safe_4_drag_object"));
}

// A drag event that did not move the pointer neither turns the dial nor clicks.
void SafeDial::SafeRotation() {
  if (const std::optional<double> turn = turn_.Follow(platform.pointer.Pos(), center_)) ChangeCircles(*turn);
}

void SafeDial::SafeStopRotation() { SafeSetState(); }

void SafeDial::ChangeCircles(double turn) const {
  Dial().Angle(NormalizeAngle(Dial()->angle + turn));
  world.audio.PlaySfx(Cat("common/audio/levelext/aud_knob_movement_", platform.random.Int(1, KNOB_SOUNDS)));
}

// A hit moves on to the next mark before that one is tested, so one release can light two lamps. A mark that is not
// due is passed over.
bool SafeDial::IsCheckWin() {
  const ObjectRef check = Object("obj_safe_4_circle_check");
  for (int mark = 1; mark <= SafeAngles::MARKS; ++mark) {
    if (index_ != mark || !check.Overlaps(Object(Cat("obj_safe_4_circle_", mark, "_done")))) continue;
    for (const char* place : {"spr_safe_4_", "spr_xiaosstudy_safe_4_"}) {
      Object(Cat(place, "green_", mark)).Alpha(1);
      Object(Cat(place, "red_", mark)).Alpha(0);
    }
    world.audio.PlaySfx("common/audio/levelext/aud_green_light2");
    ++index_;
  }
  return index_ > SafeAngles::MARKS;
}

ObjectRef SafeDial::Dial() const { return Object("spr_safe_4_circle"); }

}  // namespace curio::levelext
