#pragma once

// The notifications with which a phone reminds its owner of the game.

#include <vector>

namespace curio {
struct LocalTime;
struct Reminder;
}  // namespace curio

namespace curio::port {

// Appends the reminders of one sort.
using ReminderHandler = void (*)(const LocalTime& now, std::vector<Reminder>& list);

// At seven in the evening, after ever longer times away.
void Handler_AbsenceGame(const LocalTime& now, std::vector<Reminder>& list);

}  // namespace curio::port
