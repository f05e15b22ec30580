#pragma once

#include <vector>

#include "platform/object.h"

namespace curio {

class Platform;

// Drives the objects that play: timers, stopwatches, clips and videos. Only those that are playing cost any time.
class Players {
 public:
  Players(Platform& platform, Scene& scene) : platform_(platform), scene_(scene) {}

  // To be told whenever an object's playing flag is set. An end that has not called back yet is forgotten.
  void Update(const ObjectRef& object);
  void Clear();

  void Advance(double seconds);
  void RunEndCallbacks();

  void ListBusy(std::vector<ObjectRef>& busy) const;

 private:
  // Each answers whether the end was reached.
  static bool AdvanceTimer(Node& timer, double seconds);
  bool AdvanceTrack(Node& node, double seconds);

  Platform& platform_;
  Scene& scene_;
  std::vector<ObjectRef> playing_;  // in start order
  std::vector<ObjectRef> ended_;
  std::vector<Cue> due_cues_;
};

}  // namespace curio
