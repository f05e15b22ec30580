#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/object.h"

namespace curio {

class Platform;

// Drives the objects that play: timers, stopwatches, clips and videos. Only those that are playing cost any time.
//
// A player stands still while its own active flag is off, while the level is paused (under the level root), and in the
// interface while a widget above it is inactive. Anywhere else, in the level or detached or parked, it runs whatever
// the flags above it. One that a scene file (or a copy of it) sets playing waits until it first stands on a layer with
// everything above it active, so that a pose plays once it is shown.
class Players {
 public:
  Players(Platform& platform, Scene& scene) : platform_(platform), scene_(scene) {}

  // To be told whenever an object's playing flag is set. An end that has not called back yet is forgotten.
  // `from_file` is for objects that come playing out of a scene file or a copy.
  void Update(const ObjectRef& object, bool from_file = false);
  // The seconds that a timer left to run now, re-armed for `seconds`: inside its own end callback, a chain keeps its
  // time by counting from when the timer was due, not from the tick that noticed it.
  double Rearmed(const ObjectRef& timer, double seconds);
  // To be told whenever an object is attached somewhere, or its active flag is set.
  void Reconsider() { holds_are_stale_ = true; }
  void Clear();

  void Advance(double seconds);
  void RunEndCallbacks();

  void ListBusy(std::vector<ObjectRef>& busy);

 private:
  struct Player {
    ObjectRef object;
    uint64_t order = 0;  // of starting
    bool held = false;
    bool waits_to_show = false;
  };
  struct End {
    ObjectRef object;
    double late = 0;  // seconds that a timer had overrun when it was noticed
  };
  struct Ringing {
    ObjectRef timer;
    double late = 0;
    std::optional<double> due_again;  // re-armed for less than it was late: it rings again in this tick
  };

  bool IsHeld(const Player& player) const;
  // Sorts the players into those that run and those that are held, each in start order.
  void SortOutHolds();

  // Each answers whether the end was reached.
  static bool AdvanceTimer(Node& timer, double seconds, double& late);
  bool AdvanceTrack(Node& node, double seconds);
  void Ring(const End& end);

  Platform& platform_;
  Scene& scene_;
  // Held players wait apart, so that the many that are parked off screen cost nothing in a tick.
  std::vector<Player> playing_;         // in start order
  std::vector<Player> held_;            // in start order
  std::vector<Player> sorting_;         // kept for its capacity
  std::vector<const Player*> running_;  // the same
  uint64_t started_ = 0;
  std::vector<End> ended_;
  std::optional<Ringing> ringing_;
  std::vector<Cue> due_cues_;
  bool holds_are_stale_ = false;
};

}  // namespace curio
