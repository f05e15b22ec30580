// Real profiles from all through a chapter, damaged a thousand ways: each plays or is set aside whole, and one that
// plays with some of its fields reset is set aside as well.
// CURIO_DAMAGE_SEED=N in the environment tries another thousand.

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/made_once.h"
#include "app/saved_chapters.h"
#include "app/vandal.h"
#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "framework/core/profile_format.h"
#include "framework/core/profiles.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/json.h"
#include "platform/pointer.h"
#include "platform/temp_folder.h"
#include "runner/monkey.h"
#include "runner/reach.h"
#include "runner/test_game.h"

namespace curio {
namespace {

constexpr int BYTE_DAMAGED_FILES = 500;
constexpr int ENTRY_DAMAGED_FILES = 125;  // entering the chapter is what takes the time, so each has several faults
constexpr int MONKEY_ACTIONS = 10;
constexpr int TICKS_BETWEEN_LOOKS = 30;
// The damaged files of a chapter are tried in this many cases, a slice each, so that they run side by side.
constexpr int SLICES = 4;

// The profile at a moment when one of its steps had just changed.
struct Moment {
  Value state;
  std::string way_in;  // the gate or item that was pressed last
};
using MomentsByStep = std::map<std::string, std::vector<Moment>>;

// Only the steps that keep more than their two flags are of interest: puzzles and searches, half solved.
MomentsByStep RecordWalkthrough(const SavedChapter& chapter) {
  const std::string_view level = chapter.level;
  MomentsByStep moments;
  std::map<std::string, Value> seen;
  std::string way_in;
  int ticks = 0;
  TestGame game;
  game.around_tick = [&](const Callback& tick) {
    tick();
    const ObjectRef hovered = game.platform().pointer.Hovered();
    if (hovered && (hovered->name.starts_with("gzz_") || hovered->name.starts_with("inv_"))) way_in = hovered->name;
    // A later chapter's walkthrough plays the earlier ones first, whose moments are theirs to test.
    if (++ticks % TICKS_BETWEEN_LOOKS != 0 || game.world().chapter.Level() != level) return;
    const ProfileState& state = game.game().profile_state;
    for (const auto& [step, record] : state.Progress().steps) {
      if (record.own.IsNull() && record.found.empty()) continue;
      const Value marks = Value::List{record.own, record.found.size(), record.done};
      if (std::exchange(seen[step], marks) != marks) moments[step].push_back({WriteProfileState(state), way_in});
    }
  };
  game.Play(Cat("walk ", chapter.Walk()));
  return moments;
}

std::string MomentsFileOf(const SavedChapter& chapter) {
  std::string name = Cat("moments-", chapter.Walk(), ".json");
  std::ranges::replace(name, '/', '-');
  return name;
}

Value ToValue(const MomentsByStep& moments) {
  Value::Table steps;
  for (const auto& [step, its_moments] : moments) {
    Value::List list;
    for (const Moment& moment : its_moments)
      list.push_back(Value::Table{{"state", moment.state}, {"way_in", moment.way_in}});
    steps.emplace_back(step, std::move(list));
  }
  return steps;
}

MomentsByStep FromValue(const Value& steps) {
  MomentsByStep moments;
  for (const auto& [step, list] : steps.Fields()) {
    for (const Value& moment : list.Items())
      moments[step].push_back({moment["state"], moment["way_in"].AsString().value_or("")});
  }
  return moments;
}

// Recorded once and kept for each test of the chapter.
MomentsByStep MomentsOf(const SavedChapter& chapter) {
  const std::optional<std::string> kept = MadeOncePath(MomentsFileOf(chapter));
  if (const std::optional<std::string> file = kept ? ReadFile(*kept) : std::nullopt) return FromValue(ParseJson(*file));
  return RecordWalkthrough(chapter);
}

class MadeOnceMoments : public testing::TestWithParam<SavedChapter> {};

TEST_P(MadeOnceMoments, OfTheWalkthrough) {
  const std::optional<std::string> kept = MadeOncePath(MomentsFileOf(GetParam()));
  if (!kept) GTEST_SKIP() << "no folder is given to keep them in";
  // Recorded afresh: what an earlier run kept may come from a game that has changed since, and goes even if the walk
  // now fails.
  std::filesystem::remove(*kept);
  const MomentsByStep moments = RecordWalkthrough(GetParam());
  ASSERT_FALSE(moments.empty());
  const std::string file = ToJson(ToValue(moments));
  // Read back, they are the same moments.
  ASSERT_TRUE(ToValue(FromValue(ParseJson(file))) == ToValue(moments));
  EXPECT_TRUE(KeepMadeOnce(*kept, [&](const std::string& path) {
    ReplaceFile(path, file);
    return true;
  }));
}

// The steps of one kind of progress in a saved state.
std::vector<std::string> StepsOf(const Value& progress) {
  std::vector<std::string> steps;
  for (const auto& [name, record] : progress.Fields()) {
    if (record.Find("done")) steps.push_back(name);
  }
  return steps;
}

// One slice of a chapter's damaged files.
struct DamagedSlice {
  SavedChapter chapter;
  int slice;

  // The seeds of the files of this slice, out of `files` for the whole chapter.
  int FirstOf(int files) const { return slice * files / SLICES; }
  int EndOf(int files) const { return (slice + 1) * files / SLICES; }
};

void PrintTo(const DamagedSlice& slice, std::ostream* out) {
  *out << slice.chapter.Walk() << "/" << slice.slice + 1 << "-of-" << SLICES;
}

std::vector<DamagedSlice> SlicesOf(const std::vector<SavedChapter>& chapters) {
  std::vector<DamagedSlice> slices;
  for (const SavedChapter& chapter : chapters) {
    for (int slice = 0; slice < SLICES; ++slice) slices.push_back({chapter, slice});
  }
  return slices;
}

class DamagedSave : public testing::TestWithParam<DamagedSlice> {
 protected:
  DamagedSave() {
    game.Start(Chapter().level);
    // A damaged profile may well name objects that do not exist, which the game passes over.
    game.setup.push_back([](Platform& platform) { platform.scene.on_slip = {}; });
    type = game.game().profile_state.currentprogress;
    words = game.world().chapter.game->room_names;
    words.insert(words.end(), {"menu", "levelscr", "scr", "rm_menu", "rm_credits", "tutorial_page_9", "int_lock"});
    game.Launch();
  }

  static const SavedChapter& Chapter() { return GetParam().chapter; }

  static int FirstSeed() {
    const char* chosen = std::getenv("CURIO_DAMAGE_SEED");
    return ParseInt(chosen ? chosen : "").value_or(0) * BYTE_DAMAGED_FILES;
  }

  static std::string FileOf(const Value& state) {
    return ToJson(Value::Table{{"version", 1}, {"content", state}}, JsonStyle::Indented);
  }

  // Answers whether the game takes the file. One that it does not take must have been kept, and so must one that it
  // takes with some of its fields reset. Of one that it takes, each kind of progress whose part the damage left alone
  // must be as it was.
  bool Loads(const std::string& file, const Value& original) {
    std::ofstream(folder.Path(PROFILE_FILE)) << file;
    const bool loads = game.world().profiles.Load();
    const std::string kept = Cat(PROFILE_FILE, ".damaged-1");
    const bool was_kept = std::filesystem::exists(folder.Path(kept));
    EXPECT_TRUE(loads || was_kept);
    if (was_kept) {
      EXPECT_TRUE(folder.Read(kept) == file);
      std::filesystem::remove(folder.Path(kept));
    }
    if (loads) ExpectUntouchedKindsKept(file, original);
    return loads;
  }

  void ExpectUntouchedKindsKept(const std::string& file, const Value& original) {
    Value damaged;
    try {
      damaged = ParseJson(file)["content"];
    } catch (const LoadError&) {
      return;
    }
    const Value loaded = WriteProfileState(game.game().profile_state);
    for (const std::string_view kind : PROGRESS_TYPES) {
      const Value& before = original["progress"][kind];
      if (damaged["progress"][kind] != before) continue;
      EXPECT_TRUE(loaded["progress"][kind] == before) << "the progress of '" << kind << "' is not as it was";
    }
  }

  // In a profile of all kinds of progress, each kind takes its turn to be damaged and played.
  ProgressType KindInTurn(int seed) const {
    return Chapter().HasAllKinds() ? static_cast<ProgressType>(seed % PROGRESS_TYPES.size()) : type;
  }

  void PlayALittle(int seed, const Moment& moment, const Vandal& vandal, ProgressType kind) {
    try {
      game.options.seed = seed;
      game.Act([this, kind] { game.world().chapter.Play(kind); });
      game.Settle();
      if (IsPressable(game.platform(), moment.way_in)) game.Play("click " + moment.way_in + "\n settle");
      Monkey(game).Play(MONKEY_ACTIONS);
    } catch (const PlayFailure& failure) {
      ADD_FAILURE() << failure.what() << "\nwith seed " << seed << ":" << vandal.Report();
      game.Launch();
    }
  }

  const MomentsByStep moments = MomentsOf(Chapter());
  TempFolder folder;
  TestGame game{{.profiles_folder = folder.Path()}};
  ProgressType type{};
  std::vector<std::string> words;
};

TEST_P(DamagedSave, BrokenBytes) {
  const Moment moment = Random(FirstSeed()).Pick(moments).second.back();
  const std::string file = FileOf(moment.state);
  int refused = 0;
  const int first = FirstSeed() + GetParam().FirstOf(BYTE_DAMAGED_FILES);
  const int end = FirstSeed() + GetParam().EndOf(BYTE_DAMAGED_FILES);
  for (int seed = first; seed < end; ++seed) {
    Vandal vandal(seed, words);
    const std::string damaged = vandal.DamageBytes(file);
    SCOPED_TRACE(vandal.Report());
    if (Loads(damaged, moment.state)) {
      PlayALittle(seed, moment, vandal, KindInTurn(seed));
    } else {
      ++refused;
    }
  }
  EXPECT_GT(refused, 0);
  EXPECT_LT(refused, end - first);
}

TEST_P(DamagedSave, WrongEntries) {
  for (int seed = FirstSeed() + GetParam().FirstOf(ENTRY_DAMAGED_FILES);
       seed < FirstSeed() + GetParam().EndOf(ENTRY_DAMAGED_FILES); ++seed) {
    Random random(seed);
    const auto& [moment_step, its_moments] = *std::next(moments.begin(), seed % moments.size());
    const Moment moment = random.Pick(its_moments);
    const ProgressType kind = KindInTurn(seed);
    const std::string progress = Cat("progress.", NameOf(kind));
    const std::string step = kind == type ? moment_step : random.Pick(StepsOf(moment.state["progress"][NameOf(kind)]));
    const std::string either = random.Int(0, 2) == 0 ? progress + ".common" : Cat(progress, ".", step);
    Vandal vandal(seed, words);
    Value state = moment.state;
    for (const std::string& path : {Cat(progress, ".", step), either, progress, std::string()}) {
      state = vandal.DamageUnder(state, path);
    }
    SCOPED_TRACE(vandal.Report());
    if (Loads(FileOf(state), moment.state)) PlayALittle(seed, moment, vandal, kind);
  }
}

INSTANTIATE_TEST_SUITE_P(Chapters, MadeOnceMoments, testing::ValuesIn(SavedChapters()));
INSTANTIATE_TEST_SUITE_P(AllKindsOfProgress, MadeOnceMoments, testing::Values(ALL_KINDS_OF_PROGRESS));
INSTANTIATE_TEST_SUITE_P(Chapters, DamagedSave, testing::ValuesIn(SlicesOf(SavedChapters())));
INSTANTIATE_TEST_SUITE_P(AllKindsOfProgress, DamagedSave, testing::ValuesIn(SlicesOf({ALL_KINDS_OF_PROGRESS})));

}  // namespace
}  // namespace curio
