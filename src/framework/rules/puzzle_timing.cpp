// The stopwatches that time each puzzle across visits, and the achievements that a find or a win earns.

#include "framework/core/navigation.h"
#include "framework/core/object_names.h"
#include "framework/core/profile_state.h"
#include "framework/core/room_switcher.h"
#include "framework/rules/achievements.h"
#include "framework/rules/audio.h"
#include "framework/rules/mini_games.h"
#include "framework/rules/touch.h"
#include "platform/device_bridge.h"
#include "platform/format.h"

namespace curio {
namespace {

// Stopwatch times are in seconds, so 3 * MINUTE is 180.
constexpr double MINUTE = 60;
constexpr int MINI_GAME_WON = 15;  // analytics code

// The timer object is found again by this name, so starting, stopping and taking a stopwatch must
// pass the same puzzle name.
std::string StopwatchName(std::string_view puzzle) { return Cat("tmr_achiev_", puzzle); }

// Each find starts a stopwatch of its own. They count from 0.
std::string FindStopwatchName(std::string_view room, int find) { return Cat(StopwatchName(BareName(room)), "_", find); }

}  // namespace

std::string Achievements::RoomOrShown(std::string_view room) const {
  return room.empty() ? world.room.GetCurrent() : std::string(room);
}

// Unlike RoomOrShown, the fallback drops the room's prefix: "mg_slowpace" becomes "slowpace".
std::string Achievements::PuzzleOrShown(std::string_view name) const {
  return name.empty() ? BareName(world.room.GetCurrent()) : std::string(name);
}

StepRecord* Achievements::WinRecord(std::string_view puzzle) const {
  return world.profile_state.Progress().Find(Cat("win_", puzzle));
}

// A puzzle without a record counts as not helped.
bool Achievements::WasHelped(std::string_view puzzle, bool StepRecord::*help) const {
  const StepRecord* record = WinRecord(puzzle);
  return record && record->*help;
}

// Resumes a timer that still exists; otherwise creates one that continues from the time kept in
// the win record. Without a record it starts at 0, and StopStopwatch then has nowhere to save the
// time.
void Achievements::StartStopwatch(std::string_view puzzle, std::string_view parent) {
  if (const ObjectRef stopwatch = Object(StopwatchName(puzzle))) {
    stopwatch.Playing(true);
    return;
  }
  StepRecord* record = WinRecord(puzzle);
  const double spent = record ? record->time_passing.value_or(0) : 0;
  if (record) record->time_passing = spent;
  scene.Create(Kind::Timer, StopwatchName(puzzle), parent).StartStopwatch(spent);
}

// Saves the time and pauses the timer but keeps the object, so a later start in the same scene
// simply resumes it.
void Achievements::StopStopwatch(std::string_view puzzle) {
  const ObjectRef stopwatch = Object(StopwatchName(puzzle));
  if (!stopwatch) return;
  if (StepRecord* record = WinRecord(puzzle)) record->time_passing = stopwatch->time;
  stopwatch.Playing(false);
}

// Reads the time, then deletes the timer, so a second call gets nullopt. Callers must take the
// value once and keep it.
std::optional<double> Achievements::TakeStopwatch(std::string_view puzzle) {
  const ObjectRef stopwatch = Object(StopwatchName(puzzle));
  if (!stopwatch) return std::nullopt;
  const double seconds = stopwatch->time;
  stopwatch.Delete();
  return seconds;
}

void Achievements::PassingHoStart(std::string_view room) {
  const std::string place = RoomOrShown(room);
  // This must come before StartStopwatch, which creates the timer tested here. A resumed search
  // keeps its count, so the numbers of its find timers go on without a clash.
  if (!Object(StopwatchName(BareName(place)))) find_counts_[place] = 0;
  StartStopwatch(BareName(place), place);
}

void Achievements::PassingHoStop(std::string_view room) { StopStopwatch(BareName(RoomOrShown(room))); }

void Achievements::PassingHoCheck(std::string_view room) {
  const std::string place = RoomOrShown(room);
  // The new find is counted first, because both checks below read the updated count.
  PassingHoGet(place);
  PassingHoGetCheck(place, 3, "ho_three_obj_three");
  PassingHoGetCheck(place, 5, "ho_five_obj_five");
}

void Achievements::PassingHoGet(const std::string& room) {
  // The name uses the count before the increment: the first find starts timer "_0", the second
  // "_1".
  scene.Create(Kind::Timer, FindStopwatchName(room, find_counts_[room]++), room).StartStopwatch(0);
}

// So many finds within as many seconds. The very first ones are timed from the start of the search.
void Achievements::PassingHoGetCheck(const std::string& room, int finds, std::string_view achievement) {
  // With finds = 3, the third find is timed by the room's own stopwatch. The fifth uses timer
  // "_2", started by the third find, so finds three, four and five must fit within 3 seconds.
  const int found = find_counts_[room];
  if (world.profile_state.IsReplay() || found < finds) return;
  const ObjectRef stopwatch =
      Object(found == finds ? StopwatchName(BareName(room)) : FindStopwatchName(room, found - finds));
  if (stopwatch && stopwatch->time <= finds) GiveAchiev(achievement);
}

void Achievements::PassingHoWin(std::string_view room) {
  const std::string place = RoomOrShown(room);
  CountWinHo(place);
  const std::optional<double> seconds = TakeStopwatch(BareName(place));
  if (!seconds) return;
  // Wins of up to 180 seconds add to ho_3 and a slower one sets it back to 0. For example, 45
  // seconds adds to it and earns "ho_one_min"; 700 seconds clears it and earns "ho_ten_min".
  if (*seconds <= 3 * MINUTE) {
    Count(&AchievementCounts::ho_3);
  } else {
    world.profile_state.achievements.count.ho_3 = 0;
  }
  if (*seconds > 10 * MINUTE) GiveAchiev("ho_ten_min");
  if (*seconds < MINUTE) GiveAchiev("ho_one_min");
}

void Achievements::CountWinHo(std::string_view room) {
  if (!WasHelped(BareName(room), &StepRecord::hint_clk)) Count(&AchievementCounts::win_ho);
}

void Achievements::PassingMgStart(std::string_view name) {
  StartStopwatch(PuzzleOrShown(name), world.room.GetCurrent());
}

void Achievements::PassingMgStop(std::string_view name) { StopStopwatch(PuzzleOrShown(name)); }

void Achievements::PassingMgWin(std::string_view name) {
  world.audio.PlaySfx("common/audio/aud_mg_win");
  // An empty name falls back to the running mini-game, and for the counts then to the shown room.
  const std::string puzzle = name.empty() ? world.mini_games.current_mg.value_or("") : std::string(name);
  CountWinMg(PuzzleOrShown(puzzle));

  if (world.port.inDevices()) {
    const std::string reported = puzzle.empty() ? BareName(world.navigation.GetCurrentRoom().value_or("")) : puzzle;
    // The exchange clears the skip mark, so one skip is reported for one win.
    platform.bridge.ReportEvent(MINI_GAME_WON, reported, std::exchange(world.port.skip_mg, false) ? "yes" : "no");
  }
  if (world.room.GetCurrent() == "mg_slowpace" && !WasHelped("slowpace", &StepRecord::will_reset)) {
    GiveAchiev("mg_slowpace_win");
  }
}

void Achievements::CountWinMg(std::string_view puzzle) {
  // The stopwatch is taken before the skip test, so its timer goes away for a skipped puzzle too.
  // Exactly 60 seconds still counts as one minute here, unlike in PassingHoWin.
  const std::optional<double> seconds = TakeStopwatch(puzzle);
  if (WasHelped(puzzle, &StepRecord::skip_clk)) return;
  Count(&AchievementCounts::win_mg);
  if (seconds && *seconds <= MINUTE) Count(&AchievementCounts::win_mg_one_min);
}

}  // namespace curio
