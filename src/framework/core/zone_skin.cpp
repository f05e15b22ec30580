/*
 * Animates a zone in and out, locking input as it starts. Show and Hide wrap the caller's callback
 * through BeginAnimation, which sets the lock and the flag behind IsAnim, and hang the wrapped end
 * on one of the animations they start.
 */
#include "framework/core/zone_skin.h"

#include "framework/interface/hud.h"
#include "framework/rules/audio.h"
#include "framework/rules/locks.h"

namespace curio {
namespace {

constexpr double BLACK_ALP = 0.8;
constexpr double SHOW_TIME = 0.5;
constexpr double HIDE_TIME = 0.5;
constexpr double OVERSHOOT = 1.1;
constexpr double OVERSHOOT_TIME = 0.1;
constexpr std::string_view LOCK = "subroom";

}  // namespace

void ZoneSkin::Show(std::string_view zone, Vec2 from, Vec2 place, FrameKind frame, Callback on_end) {
  Callback ended = BeginAnimation(std::move(on_end));
  const ObjectRef object = Object(zone);
  // The scale overshoots to 1.1 at time 0.4 and settles at 1 by 0.5, together with alpha and
  // position.
  object.Animate(Property::Alpha, Eased(Curve::EaseIn, {{0, 0}, {SHOW_TIME, 1}}))
      .Animate(Property::Pos, Eased(Curve::EaseIn, {{0, from}, {SHOW_TIME, place}}))
      .Animate(Property::Scale,
               Eased(Curve::EaseInOut, {{0, 0}, {SHOW_TIME - OVERSHOOT_TIME, OVERSHOOT}, {SHOW_TIME, 1}}));
  Object(BLACK).AnimateTo(Property::Alpha, BLACK_ALP, SHOW_TIME, std::move(ended));
  world.audio.PlaySfx("common/audio/aud_open_zz");
  if (object) object.InputRect(Rect::Around({}, object->size));
  world.hud.ShowFrameSubroom(zone, frame);
}

void ZoneSkin::Hide(std::string_view zone, Vec2 from, Vec2 place, bool nested, Callback on_end) {
  world.audio.PlaySfx("common/audio/aud_close_zz");
  const Callback ended = BeginAnimation(std::move(on_end));
  // The end hangs on the zone's own scale and not on the dim, because the dim is not animated for
  // a nested zone.
  Object(zone)
      .Animate(Property::Alpha, {{0, 1}, {HIDE_TIME, 0}})
      .Animate(Property::Pos, {{0, place}, {HIDE_TIME, from}})
      .Animate(Property::Scale, Eased(Curve::EaseInOut, {{0, 1}, {OVERSHOOT_TIME, OVERSHOOT}, {HIDE_TIME, 0}}),
               [this, ended] {
                 world.hud.HideFrameSubroom();
                 ended();
               });
  if (!nested) Object(BLACK).Animate(Property::Alpha, {{0, BLACK_ALP}, {HIDE_TIME, 0}});
}

// Locks input, and answers the animation's end.
Callback ZoneSkin::BeginAnimation(Callback on_end) {
  is_anim_ = true;
  ++started_;
  world.locks.CustomLock(true, LOCK);
  return [this, on_end = std::move(on_end)] {
    // Read when the end runs, not when the animation begins, so the comparison below notices only
    // animations started by on_end. The lock is released before on_end, so that an animation
    // started there keeps its own lock.
    const int started = started_;
    world.locks.CustomLock(false, LOCK);
    on_end();
    if (started == started_) is_anim_ = false;  // unless the zone's handler has started the next one
  };
}

}  // namespace curio
