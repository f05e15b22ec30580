// The list of achievements, their counters, and the queue that announces them. puzzle_timing.cpp has the rest.

#include "framework/rules/achievements.h"

#include <algorithm>
#include <array>

#include "framework/core/chapter_loader.h"
#include "framework/core/profile_state.h"
#include "framework/interface/game_widgets.h"

namespace curio {
namespace {

constexpr std::string_view QUEUE_TIMER = "tmr_int_achievement_give";
constexpr double QUEUE_INTERVAL = 0.5;
constexpr int SECRET_PUZZLES = 26;

// One achievement. Rows with a counter are awarded by CheckGiveAchiev when that counter reaches
// the threshold; the others wait for a call of GiveAchiev with their name.
struct AchievementRow {
  std::string_view name;
  int position;
  int AchievementCounts::*counter = nullptr;  // none: a rule of its own awards it
  int threshold = 0;
};

// The positions run from 1 to 24, each used once, and are independent of the order of the rows.
// The length is fixed by ACHIEVEMENT_COUNT: more rows than that do not compile, and fewer leave
// empty rows at the end.
constexpr std::array<AchievementRow, ACHIEVEMENT_COUNT> LIST{{
    {"not_skip_mg_1", 13, &AchievementCounts::win_mg, 3},
    {"not_skip_mg_2", 12, &AchievementCounts::win_mg, 5},
    {"not_skip_mg_3", 11, &AchievementCounts::win_mg, 10},
    {"not_skip_mg_4", 10, &AchievementCounts::win_mg, 25},
    {"not_skip_ho_1", 23, &AchievementCounts::win_ho, 3},
    {"not_skip_ho_2", 22, &AchievementCounts::win_ho, 5},
    {"not_skip_ho_3", 21, &AchievementCounts::win_ho, 10},
    {"not_skip_ho_4", 20, &AchievementCounts::win_ho, 16},
    {"ho_three_1", 18, &AchievementCounts::ho_3, 3},
    {"ho_three_2", 19, &AchievementCounts::ho_3, 5},
    {"ho_three_3", 17, &AchievementCounts::ho_3, 10},
    {"ho_three_obj_three", 24},
    {"ho_five_obj_five", 16},
    {"ho_ten_min", 15},
    {"ho_one_min", 14},
    {"mg_one_min_1", 9, &AchievementCounts::win_mg_one_min, 1},
    {"mg_slowpace_win", 8},
    {"get_collect_1", 7, &AchievementCounts::get_collect, 1},
    {"get_collect_2", 5, &AchievementCounts::get_collect, 12},
    {"get_morph_collect", 6, &AchievementCounts::get_morph_collect, 24},
    {"get_collect2_1", 4, &AchievementCounts::get_collect2, 1},
    {"get_collect2_2", 3, &AchievementCounts::get_collect2, 32},
    {"win_secret_1", 2},
    {"hard_mode", 1},
}};

}  // namespace

void Achievements::Init() {
  AchievementsInit();
  Expose("common_impl.GiveAchiev", [this](const std::string& name) { GiveAchiev(name); });
}

void Achievements::AchievementsInit() {
  // Names still waiting belong to the record that is about to be replaced.
  queue_.clear();
  // Counters and earned marks are reset together, then every listed name is entered as not earned.
  AchievementsRecord& record = world.profile_state.achievements = {};
  for (const AchievementRow& row : LIST) record.done.emplace(row.name, false);
  scene.Create(Kind::Timer, QUEUE_TIMER);
}

int Achievements::GetPosAchiev(std::string_view name) {
  const auto row = std::ranges::find(LIST, name, &AchievementRow::name);
  // GiveAchiev relies on -1 to recognise a name that is not in the list.
  return row == LIST.end() ? -1 : row->position;
}

std::optional<std::string_view> Achievements::GetNameAchiev(int position) {
  const auto row = std::ranges::find(LIST, position, &AchievementRow::position);
  if (row == LIST.end()) return std::nullopt;
  return row->name;
}

bool Achievements::IsEarned(std::string_view name) const {
  const ByName<bool>& done = world.profile_state.achievements.done;
  // A lookup with find leaves the record unchanged, and a name that is missing counts as not
  // earned.
  const auto record = done.find(name);
  return record != done.end() && record->second;
}

void Achievements::GiveAchiev(std::string_view name) {
  // Unlisted names and repeats stop here, so a name is queued once at most until the record is
  // reset.
  if (GetPosAchiev(name) < 0 || IsEarned(name)) return;
  // Earned at once, so that a level switch before its turn costs only the toast.
  world.profile_state.achievements.done[std::string(name)] = true;
  queue_.emplace_back(name);
  // With the timer idle the toast comes at once. While it runs, the name waits for the next tick.
  if (!Object(QUEUE_TIMER)->playing) CheckAnimAchiev();
}

void Achievements::CheckAnimAchiev() {
  // The timer is started again before the queue is checked, so it keeps ticking after the last
  // toast and holds the next one to the interval. Two achievements given together while it is idle
  // appear at 0 and at 0.5.
  Object(QUEUE_TIMER).AttachTo(CMN_TIMERS).StartTimer(QUEUE_INTERVAL, [this] { CheckAnimAchiev(); });
  if (queue_.empty()) return;
  const std::string name = std::move(queue_.front());
  queue_.pop_front();
  world.game_widgets.ShowAchievements(name);
}

void Achievements::Count(Counter counter) {
  // The count rises in a replay too; only the award is withheld there.
  ++(world.profile_state.achievements.count.*counter);
  CheckGiveAchiev(counter);
}

void Achievements::CheckGiveAchiev(Counter counter) {
  if (world.profile_state.IsReplay()) return;
  const int count = world.profile_state.achievements.count.*counter;
  for (const AchievementRow& row : LIST) {
    // The match is exact, so a row is awarded at one count only: win_mg at 5 gives
    // "not_skip_mg_2", at 4 nothing. This relies on counters rising by one with a check after each
    // step.
    if (row.counter == counter && row.threshold == count) GiveAchiev(row.name);
  }
}

void Achievements::CountGetCollect() { Count(&AchievementCounts::get_collect); }

void Achievements::CountGetCollect2() { Count(&AchievementCounts::get_collect2); }

void Achievements::CountGetMorphCollect() { Count(&AchievementCounts::get_morph_collect); }

void Achievements::CountHardMode(GameMode mode) {
  std::vector<GameMode>& modes = world.profile_state.achievements.count.hard_mode;
  // Before the standard game has started, modes noted earlier belong to no run and are dropped.
  if (!world.profile_state.Progress(ProgressType::Std).common.gamestart) modes.clear();
  if (std::ranges::count(modes, mode) == 0) modes.push_back(mode);
}

void Achievements::PassingHardCoreWin() {
  // Hardcore has to be the only mode noted. One change to another mode adds a second entry, and
  // the lists no longer match.
  if (world.profile_state.achievements.count.hard_mode == std::vector{GameMode::Hardcore}) GiveAchiev("hard_mode");
}

void Achievements::PassingSecretWin() {
  AchievementCounts& count = world.profile_state.achievements.count;
  // The set accepts a name only once, so winning the same puzzle again does not raise the count.
  if (count.secret_names.insert("win_" + PuzzleOrShown({})).second) ++count.secret;
  // Winning a known puzzle again at the full count comes through here once more, and GiveAchiev
  // ignores the repeat.
  if (count.secret == SECRET_PUZZLES) GiveAchiev("win_secret_1");
}

void Achievements::PassingSuperPuzzleWin(std::string_view name) {
  if (WasHelped(name, &StepRecord::skippuzzle_clk) || WasHelped(name, &StepRecord::skip_clk)) return;
  GiveAchiev("not_skip_superpuzzle");
}

}  // namespace curio
