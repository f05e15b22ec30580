#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/module.h"

namespace curio {

enum class GameMode;
struct AchievementCounts;
struct StepRecord;

inline constexpr int ACHIEVEMENT_COUNT = 24;

// The profile's achievements, and the stopwatches that time each puzzle for them. An empty `room` ("ho_nest",
// "zz_bicycle") or mini-game `name` ("casket") stands for the location on screen.
class Achievements : public Module {
 public:
  using Module::Module;

  void Init();
  // Wipes the achievements in memory; the profile load that follows a start brings the stored ones back.
  void AchievementsInit();

  // Positions are the slots of the achievements room, from 1. An unknown name has position -1.
  static int GetPosAchiev(std::string_view name);
  static std::optional<std::string_view> GetNameAchiev(int position);
  bool IsEarned(std::string_view name) const;

  void CountHardMode(GameMode mode);
  void CountGetCollect();
  void CountGetCollect2();
  void CountGetMorphCollect();

  void PassingHoStart(std::string_view room = {});
  void PassingHoStop(std::string_view room = {});
  // An object was found.
  void PassingHoCheck(std::string_view room = {});
  void PassingHoWin(std::string_view room = {});

  void PassingMgStart(std::string_view name = {});
  void PassingMgStop(std::string_view name = {});
  // Plays the win sound too. The name defaults to the current mini-game.
  void PassingMgWin(std::string_view name = {});

  void PassingSecretWin();
  void PassingSuperPuzzleWin(std::string_view name);
  void PassingHardCoreWin();

 private:
  using Counter = int AchievementCounts::*;

  void GiveAchiev(std::string_view name);
  void CheckAnimAchiev();
  // Raises a counter, and awards whatever that has reached.
  void Count(Counter counter);
  void CheckGiveAchiev(Counter counter);

  std::string RoomOrShown(std::string_view room) const;
  std::string PuzzleOrShown(std::string_view name) const;
  StepRecord* WinRecord(std::string_view puzzle) const;
  bool WasHelped(std::string_view puzzle, bool StepRecord::*help) const;
  void StartStopwatch(std::string_view puzzle, std::string_view parent);
  void StopStopwatch(std::string_view puzzle);
  std::optional<double> TakeStopwatch(std::string_view puzzle);
  void CountWinMg(std::string_view puzzle);
  void CountWinHo(std::string_view room);
  void PassingHoGet(const std::string& room);
  void PassingHoGetCheck(const std::string& room, int finds, std::string_view achievement);

  std::deque<std::string> queue_;           // earned, and waiting for their toast
  std::map<std::string, int> find_counts_;  // by room, since its stopwatch was made
};

}  // namespace curio
