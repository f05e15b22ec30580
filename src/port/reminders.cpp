/*
 * Adds one reminder for each length of absence, timed in seconds from now.
 */
#include "port/reminders.h"

#include "platform/clock.h"
#include "platform/device_bridge.h"
#include "platform/format.h"

namespace curio::port {
namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;
constexpr int REMINDER_TIME = 19 * HOUR;
constexpr int DAYS_AWAY[] = {3, 6, 9, 30, 60, 90};

}  // namespace

void Handler_AbsenceGame(const LocalTime& now, std::vector<Reminder>& list) {
  const int since_midnight = now.hour * HOUR + now.minute * MINUTE + now.second;
  // Adding a day before the remainder keeps this from going negative: at 20:00 it gives 23 hours,
  // and at 19:00 sharp it gives 0.
  const int until_evening = (REMINDER_TIME - since_midnight + DAY) % DAY;
  for (const int days : DAYS_AWAY) {
    const std::string id = Cat("absence_game_", days);
    list.push_back({.type = id, .time = days * DAY + until_evening, .header = id});
  }
}

}  // namespace curio::port
