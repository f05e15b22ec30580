/*
 * Moves object properties through timed keys and runs a callback when a run is over. Start writes
 * the first key at once and queues an entry, Advance adds the tick's seconds and writes the
 * sampled values, and RunEndCallbacks then removes the finished entries and dispatches their
 * callbacks. The two passes share one vector, so callbacks, which may start or stop animations,
 * have to wait until Advance has left its loop.
 */
#include "platform/animator.h"

#include <algorithm>

#include "platform/format.h"
#include "platform/platform.h"
#include "platform/scene.h"

namespace curio {

KeyValue ReadProperty(const Node& node, Property property) {
  // A node with no crop of its own reads as its whole drawn area, which gives a relative crop
  // animation a base to start from.
  const Rect crop = node.crop.value_or(node.DrawnArea());
  switch (property) {
    case Property::X: return node.pos.x;
    case Property::Y: return node.pos.y;
    case Property::Pos: return node.pos;
    case Property::Z: return node.z;
    case Property::ScaleX: return node.scale.x;
    case Property::ScaleY: return node.scale.y;
    case Property::Scale: return node.scale;
    case Property::Angle: return node.angle;
    case Property::Alpha: return node.alpha;
    case Property::Tint: return node.tint;
    case Property::TextColor: return node.text.style.color;
    case Property::FontSize: return node.text.style.font_size;
    case Property::CropX: return crop.x;
    case Property::CropY: return crop.y;
    case Property::CropW: return crop.w;
    case Property::CropH: return crop.h;
    case Property::Frame: return node.frame;
    case Property::Scroll: return node.scroll;
  }
  return 0;
}

void Animator::Start(const ObjectRef& object, Property property, Keys keys, Playback playback, Callback on_end) {
  if (keys.empty()) throw ScriptError(Cat("an animation of ", object->name, " has no keys"));
  if (playback.relative) {
    // Relative keys become absolute once, here: with x at 100, keys of 0 and 50 turn into 100 and
    // 150.
    const KeyValue base = ReadProperty(*object, property);
    for (Key& key : keys) {
      for (size_t i = 0; i < base.parts.size(); ++i) key.value.parts[i] += base.parts[i];
    }
  }
  // The entry replaced here is dropped without its end callback.
  Stop(object, property);
  object.Set(property, keys.front().value);
  animations_.push_back({object, property, std::move(keys), playback.loop, std::move(on_end)});
}

void Animator::Stop(const ObjectRef& object, Property property) {
  std::erase_if(animations_, [&](const Animation& it) { return it.object == object && it.property == property; });
}

void Animator::Advance(double seconds) {
  std::erase_if(animations_, [](const Animation& it) { return !it.object; });
  // Every object is there: the gone ones were dropped just now, and setting a property deletes nothing.
  for (Animation& animation : animations_) {
    // A paused object gathers no time, so it later goes on from the same point.
    if (scene_.IsPaused(*scene_.Resolve(animation.object))) continue;
    const double duration = animation.keys.back().time;
    animation.time += seconds;
    // The tolerance keeps rounding in the summed ticks from costing an extra tick at the end.
    if (animation.time >= duration - TIME_EPSILON) {
      animation.ended = !animation.loop;
      // A loop keeps its overshoot: 2.5 seconds into a 2 second loop becomes 0.5. A zero duration
      // stays out of fmod, which would give NaN.
      animation.time = animation.loop && duration > 0 ? std::fmod(animation.time, duration) : duration;
    }
    animation.object.Set(animation.property, Sample(animation.keys, animation.time));
  }
}

void Animator::RunEndCallbacks() {
  // Searched anew each time, since a callback may stop or replace an animation that ended in the same tick.
  while (true) {
    const auto ended = std::find_if(animations_.begin(), animations_.end(), [](const auto& it) { return it.ended; });
    if (ended == animations_.end()) return;
    // Callback and object are taken out before the erase, which invalidates the iterator. If the
    // object is gone, its callback is dropped.
    Callback on_end = ended->object ? std::move(ended->on_end) : Callback{};
    const ObjectRef object = ended->object;
    animations_.erase(ended);
    platform_.Dispatch(std::move(on_end), object, "the end of an animation of");
  }
}

void Animator::ListBusy(std::vector<ObjectRef>& busy) const {
  for (const Animation& it : animations_) {
    // Loops have no end to wait for. An object with several running properties is listed once for
    // each.
    if (!it.loop && it.object && !scene_.IsPaused(*it.object)) busy.push_back(it.object);
  }
}

}  // namespace curio
