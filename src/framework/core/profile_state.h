#pragma once

// Everything that the game remembers for one player. It is saved and loaded whole (see profile_format.h), so a field
// added here must be added there too.

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value.h"

namespace curio {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

enum class GameMode { Casual, Advanced, Hardcore, Custom };
inline constexpr std::array<std::string_view, 4> GAMEMODE_TYPES{"casual", "advanced", "hardcore", "custom"};

// The main story, the bonus chapter and the replay mode each keep their own progress.
enum class ProgressType { Std, Ext, Scr };
inline constexpr std::array<std::string_view, 3> PROGRESS_TYPES{"std", "ext", "scr"};

std::string_view NameOf(GameMode mode);
std::string_view NameOf(ProgressType type);
std::optional<GameMode> ParseGameMode(std::string_view name);
std::optional<ProgressType> ParseProgressType(std::string_view name);

struct Project {
  std::string name;
  std::string version;
};

// These count only in the custom mode.
struct CustomMode {
  static constexpr double MIN_SECONDS = 15;
  static constexpr double MAX_SECONDS = 90;

  bool skip = true;
  bool hint = true;
  bool cursor = true;
  bool plus_inv = true;
  bool sparkle_area = true;
  bool tutorial = true;
  bool tasks = true;
  bool text = true;
  double hint_value = 60;
  double skip_value = 60;
};

struct FindRecord {
  std::string task;
  std::string object;
  std::string item;  // a further object to remove
};

struct StepRecord {
  bool done = false;
  bool start = false;

  std::vector<FindRecord> found;
  ByName<bool> unmark;  // the covered tasks of a search: true once revealed
  std::string choose;   // narrows the hints of a search to one task

  std::optional<double> skiptimer;  // the fraction of the recharge still to run
  std::optional<double> puzzletimer;
  std::optional<double> time_passing;  // seconds
  bool hint_clk = false;
  bool skip_clk = false;
  bool skippuzzle_clk = false;
  bool will_reset = false;

  bool anm_map = false;
  bool use = false;

  // A table of the step's own fields, saved beside the ones above and so named differently. Whoever reads it checks it.
  Value own;
};

struct Diary {
  std::vector<std::string> pages;
  int current = 0;
  int max = 0;
};

struct CommonRecord {
  bool gamestart = false;
  bool gamewin = false;
  std::string chapter;
  std::optional<std::string> currentroom;  // where to resume
  double hinttimer = 0;                    // the fraction of the recharge still to run
  Diary diary;
};

struct ReplaySelectorRecord {
  enum class List { MiniGames, Searches };

  int current_mg = 1;  // positions count from 1
  int current_ho = 1;
  List type = List::MiniGames;
  std::vector<std::string> state;  // the replays found won
};

enum class Difficulty { Casual, Hard };

struct ProgressRecord {
  CommonRecord common;
  ByName<StepRecord> steps;
  bool hint_clk = false;
  ByName<Difficulty> difficult;
  std::optional<ReplaySelectorRecord> vantrelroom;

  // Null for a step without a record.
  StepRecord* Find(std::string_view step);
  const StepRecord* Find(std::string_view step) const;
  // A step without a record is a script error.
  StepRecord& Step(std::string_view step);
};

struct AchievementCounts {
  int get_collect = 0;
  int get_collect2 = 0;
  int get_morph_collect = 0;
  int win_mg = 0;
  int win_mg_one_min = 0;
  int win_ho = 0;
  int ho_3 = 0;
  int secret = 0;
  std::vector<GameMode> hard_mode;  // the modes used since the main story started
  std::set<std::string, std::less<>> secret_names;
};

struct AchievementsRecord {
  AchievementCounts count;
  ByName<bool> done;
};

inline constexpr int COIN_COUNT = 32;

struct CoinRecord {
  bool done = false;
  bool is_used = false;
};

struct CoinsRecord {
  int count = 0;
  std::array<CoinRecord, COIN_COUNT> coins;
  std::optional<int> current_page;

  // Coins count from 1.
  CoinRecord& Coin(int number) { return coins.at(static_cast<size_t>(number - 1)); }
  const CoinRecord& Coin(int number) const { return coins.at(static_cast<size_t>(number - 1)); }
};

struct CollectRecord {
  std::vector<std::string> objects_name;  // such as "1_2", in order of taking
};

struct MorphRecord {
  int objects_count = 0;  // the total that the toast showed last
  std::vector<std::string> objects_name;
};

struct TutorialRecord {
  enum class Answer { SwitchedOff = -1, Accepted = 0, Declined = 1 };

  bool done = false;
  bool start = false;
  Answer no = Answer::Accepted;
  std::string currentpage = "tutorial_page_1";
  ByName<bool> pages;  // true once shown
};

// A blank one names no chapters: the module table's BlankProfile names where each kind of progress begins.
struct ProfileState {
  std::optional<Project> project;
  GameMode gamemode = GameMode::Casual;
  CustomMode gamemode_custom;
  bool inventory_autohide = false;
  ProgressType currentprogress = ProgressType::Std;
  std::array<ProgressRecord, PROGRESS_TYPES.size()> progress;

  AchievementsRecord achievements;
  CoinsRecord collectibles2;
  CollectRecord collect;
  MorphRecord morph;
  std::optional<TutorialRecord> see_tutorial;
  ByName<int> bbt;         // text id -> variant number
  ByName<int> wrongapply;  // the same for "bbt_wrongapply"
  bool investigation = false;
  std::optional<std::string> task_current;
  std::optional<int> strategy_guide_page;
  bool bonusunlock = false;
  bool secretunlock = false;

  // Without a type, the one in play.
  ProgressRecord& Progress() { return Progress(currentprogress); }
  const ProgressRecord& Progress() const { return Progress(currentprogress); }
  ProgressRecord& Progress(ProgressType type) { return progress.at(static_cast<size_t>(type)); }
  const ProgressRecord& Progress(ProgressType type) const { return progress.at(static_cast<size_t>(type)); }

  bool IsReplay() const { return currentprogress == ProgressType::Scr; }
  // Whether the custom mode is on with one of its switches off: CustomOff(&CustomMode::cursor).
  bool CustomOff(bool CustomMode::*option) const { return gamemode == GameMode::Custom && !(gamemode_custom.*option); }
  // False in the hardcore mode too.
  bool Allows(bool CustomMode::*option) const { return gamemode != GameMode::Hardcore && !CustomOff(option); }
};

}  // namespace curio
