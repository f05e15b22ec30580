#pragma once

#include <cstdint>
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
  // To be told whenever an object is attached somewhere, or its active flag is set.
  void Reconsider() { holds_are_stale_ = true; }
  void Clear();

  void Advance(double seconds);
  void RunEndCallbacks();

  void ListBusy(std::vector<ObjectRef>& busy) const;

 private:
  struct Player {
    ObjectRef object;
    uint64_t order = 0;  // of starting
    bool held = false;   // by an inactive or detached object above it
  };

  // Sorts the players into those that run and those that are held, each in start order.
  void SortOutHolds();

  // Each answers whether the end was reached.
  static bool AdvanceTimer(Node& timer, double seconds);
  bool AdvanceTrack(Node& node, double seconds);

  Platform& platform_;
  Scene& scene_;
  // Held players wait apart, so that the many that are parked off screen cost nothing in a tick.
  std::vector<Player> playing_;  // in start order
  std::vector<Player> held_;     // in start order
  std::vector<Player> sorting_;  // kept for its capacity
  uint64_t started_ = 0;
  std::vector<ObjectRef> ended_;
  std::vector<Cue> due_cues_;
  bool holds_are_stale_ = false;
};

}  // namespace curio
