#pragma once

#include <cstdint>
#include <vector>

#include "platform/object.h"

namespace curio {

class Platform;

KeyValue ReadProperty(const Node& node, Property property);

// The scene's running property animations: at most one for each object and property.
class Animator {
 public:
  Animator(Platform& platform, Scene& scene) : platform_(platform), scene_(scene) {}

  void Start(const ObjectRef& object, Property property, Keys keys, Playback playback, Callback on_end);
  void Stop(const ObjectRef& object, Property property);
  void Clear() { animations_.clear(); }

  // A tick applies every value before it runs any end callback.
  void Advance(double seconds);
  void RunEndCallbacks();

  void ListBusy(std::vector<ObjectRef>& busy) const;

 private:
  struct Animation {
    ObjectRef object;
    Property property;
    Keys keys;
    bool loop = false;
    Callback on_end;
    double time = 0;
    bool ended = false;
  };

  Platform& platform_;
  Scene& scene_;
  std::vector<Animation> animations_;  // in start order
};

}  // namespace curio
