#include "devtools/panel/object_tracker.h"

#include "devtools/panel/decimals.h"
#include "platform/format.h"

namespace curio {
namespace {

constexpr std::array<std::string_view, 3> TRACK_OBJS{"int_tutorial_impl", "spr_int_tutorial_arrow_1",
                                                     "spr_int_tutorial_arrow_2"};

}  // namespace

void ObjectTracker::SelectNext() {
  track_select_ = track_select_ ? (*track_select_ + 1) % TRACK_OBJS.size() : 0;
  if (Tracked()) return LogPlace(">>");
  Log({Cat("Error: no such object <", TRACK_OBJS.at(*track_select_), "> press Z again")});
}

void ObjectTracker::LogPlace(std::string_view lead) const {
  const ObjectRef object = Tracked();
  if (!object) return;
  Log({lead, Cat("name: ", object->name), Cat("parent: ", object.Parent()->name), Cat("x: ", object->pos.x),
       Cat("y: ", object->pos.y), "angle: " + WithDecimals(object->angle, 2)});
}

void ObjectTracker::ToggleShift() {
  track_shift_on_ = !track_shift_on_;
  Log({track_shift_on_ ? "track_shift_on" : "track_shift_off"});
}

void ObjectTracker::Move(Vec2 step) const {
  if (const ObjectRef object = Tracked()) object.Pos(object->pos + step * Factor());
}

void ObjectTracker::Turn(double radians) const {
  if (const ObjectRef object = Tracked()) object.Angle(object->angle + radians * Factor());
}

ObjectRef ObjectTracker::Tracked() const { return track_select_ ? Object(TRACK_OBJS.at(*track_select_)) : ObjectRef{}; }

}  // namespace curio
