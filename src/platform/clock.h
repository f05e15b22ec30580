#pragma once

#include <cstdint>
#include <optional>

namespace curio {

struct LocalTime {
  int year = 2000;
  int month = 1;
  int day = 1;
  int hour = 12;
  int minute = 0;
  int second = 0;

  bool operator==(const LocalTime&) const = default;
};

// Game time, and the time on the wall. The wall clock runs on game time too, which keeps tests repeatable, until it is
// told to follow the system's.
class Clock {
 public:
  Clock();

  void Tick(double seconds) { now_ += seconds; }
  // Seconds of game time since the launch.
  double Now() const { return now_; }

  LocalTime Local() const;
  void SetLocal(const LocalTime& time);
  void FollowSystem() { local_at_launch_.reset(); }

 private:
  double now_ = 0;
  std::optional<std::int64_t> local_at_launch_;
};

}  // namespace curio
