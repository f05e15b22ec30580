/*
 * Gives the wall time as a launch time plus elapsed game seconds or, once that launch time is
 * cleared, from the system.
 */
#include "platform/clock.h"

#include <ctime>

namespace curio {
namespace {

constexpr int TM_FIRST_YEAR = 1900;

}  // namespace

Clock::Clock() { SetLocal({}); }

LocalTime Clock::Local() const {
  std::tm time{};
  if (local_at_launch_) {
    // The sum holds local fields counted as if they were UTC, so gmtime_r returns them unshifted.
    const std::time_t seconds = *local_at_launch_ + static_cast<std::int64_t>(now_);
    gmtime_r(&seconds, &time);
  } else {
    const std::time_t seconds = std::time(nullptr);
    localtime_r(&seconds, &time);
  }
  return {time.tm_year + TM_FIRST_YEAR, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec};
}

void Clock::SetLocal(const LocalTime& time) {
  std::tm fields{.tm_sec = time.second,
                 .tm_min = time.minute,
                 .tm_hour = time.hour,
                 .tm_mday = time.day,
                 .tm_mon = time.month - 1,
                 .tm_year = time.year - TM_FIRST_YEAR};
  // At 90 seconds of game time, setting 12:00:00 stores 11:58:30.
  local_at_launch_ = timegm(&fields) - static_cast<std::int64_t>(now_);
}

}  // namespace curio
