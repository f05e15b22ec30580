#include "platform/profile_store.h"

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "platform/failing_disk.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/json.h"
#include "platform/kill_points.h"
#include "platform/load_error.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/temp_folder.h"

namespace curio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Value State(int coins) { return Value::Table{{"coins", coins}}; }

void Create(ProfileStore& store, std::string_view name, int coins) {
  EXPECT_TRUE(store.Add(name) && store.Select(name) && store.Save(State(coins))) << name;
}

class SavedFiles : public testing::Test {
 protected:
  SavedFiles() {
    log.SetErrorSink([this](std::string_view) { ++errors; });
  }

  ProfileStore Launch() { return {folder.Path(), log}; }
  ProfileStore LaunchWithAnnAndBob() {
    ProfileStore store = Launch();
    Create(store, "Ann", 1);
    Create(store, "Bob", 2);
    return store;
  }

  TempFolder folder;
  Log log;
  int errors = 0;
};

TEST_F(SavedFiles, EachProfileKeepsItsStateOverARestart) {
  EXPECT_EQ(Launch().Current().status, ProfileStatus::NoProfiles);
  LaunchWithAnnAndBob();

  ProfileStore store = Launch();
  EXPECT_THAT(store.List(), ElementsAre("Ann", "Bob"));
  EXPECT_EQ(store.Current().name, "Bob");
  EXPECT_FALSE(store.Select("Nobody"));
  EXPECT_EQ(store.Load(), State(2));
  store.Select("Ann");
  EXPECT_EQ(store.Load(), State(1));
  EXPECT_EQ(errors, 0);
}

TEST_F(SavedFiles, AnyNameIsSafeButNoneIsUsedTwice) {
  ProfileStore store = Launch();
  Create(store, "../Zoë", 1);
  Create(store, "Cut\xC3", 2);
  for (const char* name : {"", "../ZOË", "Cut\xC4"}) EXPECT_FALSE(store.Add(name)) << name;
  EXPECT_THAT(folder.Files(), ElementsAre("profile-1.json", "profile-2.json", "profiles-copy.json", "profiles.json"));
  EXPECT_EQ(Launch().List(), store.List());
  EXPECT_EQ(Launch().Load(), State(2));
}

// A name that shows something other than what it holds is refused, and one that looks like a listed name is taken.
TEST_F(SavedFiles, NamesAreComparedAsTheyLook) {
  ProfileStore store = Launch();
  Create(store, "Ann", 1);
  Create(store, "Zo\u00EB", 2);  // with the letter e-diaeresis as one character
  const char* const refused[] = {"A\x01nn",   "Bel\a",    "Esc\x1B",   "Del\x7F",   "Tab\tX",        "Cr\rX",
                                 "Ann\u2028", "\u2029Bo", "\u202Enna", "An\u200Bn", "A\u200Fnn",     "Zoe\u0308",
                                 "ZOE\u0308", "zo\u00CB", "\u200DBo",  "Bo\u200C",  "Zo\u200D\u00EB"};
  for (const char* name : refused) EXPECT_FALSE(store.Add(name)) << name;
  for (const char* name : {"Zoe", "Ann Lee", "\u0401lka"}) EXPECT_TRUE(store.Add(name)) << name;
  EXPECT_FALSE(store.Add("\u0415\u0308LKA"));
  // Spaces of every kind look alike, and invisible fillers and accents on nothing show nothing.
  for (const char* name : {"Ann\u00A0", " Ann", "Ann  Lee", "Ann\u3000Lee", "Ann\u2800Lee", "An\uFE0Fn", "\u3164",
                           "\u00A0", "\u3000 ", "\u2800", "\u0301", "\u0308\u20DD \u3099"}) {
    EXPECT_FALSE(store.Add(name)) << name;
  }
  EXPECT_THAT(store.List(), ElementsAre("Ann", "Zo\u00EB", "Zoe", "Ann Lee", "\u0401lka"));
}

// The flags of regions are one black flag with the tags of the region after it: each is a name of its own, also when
// the list is read again, and also where the flag's selector comes between, which changes nothing that shows.
TEST_F(SavedFiles, FlagsOfRegionsAreToldApart) {
  const std::string england = "\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F";
  const std::string scotland = "\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F";
  const std::string wales = "\U0001F3F4\uFE0F\U000E0067\U000E0062\U000E0077\U000E006C\U000E0073\U000E007F";
  ProfileStore store = Launch();
  for (const std::string& name : {england, scotland, std::string("\U0001F3F4"), wales}) Create(store, name, 1);
  EXPECT_FALSE(store.Add(england));
  EXPECT_FALSE(store.Add("\U0001F3F4\uFE0F"));
  EXPECT_FALSE(store.Add(Cat("\U0001F3F4\uFE0F", scotland.substr(4))));
  EXPECT_THAT(Launch().List(), ElementsAre(england, scotland, "\U0001F3F4", wales));
}

// Every way of writing a letter is that letter: a sign that stands for it, its accents in another order, and its
// capital or small form in any script. A name is kept as it was typed all the same.
TEST_F(SavedFiles, NamesAreComparedInOneForm) {
  ProfileStore store = Launch();
  const char* const listed[] = {"\u212Bsa", "\u2126lga", "\u1EA0nh", "\u03A3\u039F\u03A6\u0399\u0391\u03A3",
                                "Stra\u00DFe"};
  for (const char* name : listed) Create(store, name, 1);
  const char* const alike[] = {"\u00C5sa",  "A\u030Asa",  "\u00E5SA", "\u03A9LGA",
                               "\u03C9lga", "a\u0323NH",  "\u1EA1nh", "\u03C3\u03BF\u03C6\u03B9\u03B1\u03C2",
                               "STRASSE",   "stra\u1E9Ee"};
  for (const char* name : alike) EXPECT_FALSE(store.Add(name)) << name;
  // Near but not alike: a letter without its accent, and the same accents on another letter.
  for (const char* name : {"Asa", "Anh", "\u1EA0nh\u0323", "\u01FAsa"}) Create(store, name, 1);
  EXPECT_THAT(Launch().List(), ElementsAre("\u212Bsa", "\u2126lga", "\u1EA0nh", "\u03A3\u039F\u03A6\u0399\u0391\u03A3",
                                           "Stra\u00DFe", "Asa", "Anh", "\u1EA0nh\u0323", "\u01FAsa"));
}

TEST_F(SavedFiles, DeletingLeavesTheOthersAlone) {
  ProfileStore store = LaunchWithAnnAndBob();
  EXPECT_TRUE(store.Delete("Bob"));
  EXPECT_EQ(store.Current().name, "Ann");
  EXPECT_EQ(Launch().Load(), State(1));

  store.Add("Bob");
  store.Select("Bob");
  EXPECT_FALSE(store.Load());
  store.Delete("Ann");
  EXPECT_EQ(store.Current().name, "Bob");
  store.Delete("Bob");
  EXPECT_EQ(Launch().Current().status, ProfileStatus::NoProfiles);
}

TEST_F(SavedFiles, AFailedWriteIsReportedAndLosesNothing) {
  ProfileStore store = LaunchWithAnnAndBob();
  auto files = folder.Files();
  EXPECT_FALSE(store.Failures().TakeNotice());
  std::optional<FullDisk> full_disk(std::in_place);
  const bool saved = store.Save(State(9));
  EXPECT_TRUE(store.Failures().TakeNotice());
  EXPECT_FALSE(store.Save(State(9)) || store.Failures().TakeNotice());
  // Removing the file takes no room, and the list that still names Bob is not saved.
  const bool deleted = store.Delete("Bob");
  full_disk.reset();

  EXPECT_FALSE(saved);
  EXPECT_TRUE(deleted);
  EXPECT_EQ(errors, 3);
  files.erase("profile-2.json");
  EXPECT_EQ(folder.Files(), files);
  EXPECT_THAT(store.List(), ElementsAre("Ann"));
  EXPECT_THAT(Launch().List(), ElementsAre("Ann"));
  EXPECT_EQ(Launch().Load(), State(1));
}

// A profile whose file was set aside keeps its name, also when nothing could be saved in the file's place.
TEST_F(SavedFiles, AProfileSetAsideKeepsItsNameWhereNothingCanBeSaved) {
  LaunchWithAnnAndBob();
  std::ofstream(folder.Path("profile-2.json")) << "{ not json";
  {
    ProfileStore store = Launch();
    EXPECT_EQ(store.Load(), std::nullopt);
    const FullDisk full_disk;
    EXPECT_FALSE(store.Save(State(0)));
  }
  EXPECT_EQ(folder.Read("profile-2.json.damaged-1"), "{ not json");
  ProfileStore store = Launch();
  EXPECT_THAT(store.List(), ElementsAre("Ann", "Bob"));
  EXPECT_EQ(store.Current().name, "Bob");
  EXPECT_FALSE(store.TakeNoticeOfLostNames());
}

// A delete takes the profile's file before the list. Stopped in between, or where the file cannot be removed, it brings
// no profile back under a number.
TEST_F(SavedFiles, ADeleteThatIsStoppedOrFailsBringsNoProfileBack) {
  ProfileStore first = LaunchWithAnnAndBob();
  Create(first, "Cy", 3);
  const pid_t deleter = fork();
  if (deleter == 0) {
    const FullDisk trap(0, [](int) { raise(SIGKILL); });
    Launch().Delete("Bob");
    _exit(EXIT_FAILURE);
  }
  int status = 0;
  waitpid(deleter, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it was not stopped at its first write";
  ProfileStore store = Launch();
  EXPECT_THAT(store.List(), ElementsAre("Ann", "Cy"));
  EXPECT_EQ(store.Current().name, "Cy");
  EXPECT_FALSE(store.TakeNoticeOfLostNames());
  EXPECT_FALSE(folder.Read("profile-2.json"));

  // A folder stands in the way of the file's removal.
  std::filesystem::remove(folder.Path("profile-3.json"));
  std::filesystem::create_directories(folder.Path("profile-3.json/in"));
  EXPECT_FALSE(store.Delete("Cy"));
  EXPECT_TRUE(store.TakeNoticeOfFailedDelete());
  EXPECT_FALSE(store.TakeNoticeOfStoppedDelete());
  EXPECT_FALSE(store.Failures().OwesNotice()) << "told as a save that the game tries again";
  EXPECT_THAT(store.List(), ElementsAre("Ann", "Cy"));
  ProfileStore again = Launch();
  EXPECT_THAT(again.List(), ElementsAre("Ann", "Cy"));
  EXPECT_FALSE(again.TakeNoticeOfLostNames());
}

// What is saved is read back at the next launch: a state too large for the indented form is saved compact, and one
// too large even so is not saved, which keeps the last one and is told as any failed save.
TEST_F(SavedFiles, WhatIsSavedCanBeReadBack) {
  // Deep down, where the indented form spends most of its size on indents.
  Value large = Value::List(250'000, 0);
  for (int depth = 0; depth < 40; ++depth) {
    Value::List outer;
    outer.push_back(std::move(large));
    large = std::move(outer);
  }
  large = Value::Table{{"deep", std::move(large)}};
  ASSERT_GT(ToJson(large, JsonStyle::Indented).size(), UserFiles::MAX_FILE_SIZE);
  ProfileStore store = LaunchWithAnnAndBob();
  EXPECT_TRUE(store.Save(large));
  EXPECT_EQ(Launch().Load(), large);

  const Value huge = Value::Table{{"text", std::string(UserFiles::MAX_FILE_SIZE, 'x')}};
  EXPECT_FALSE(store.Save(huge));
  EXPECT_TRUE(store.Failures().TakeNotice());
  EXPECT_FALSE(store.Save(huge) || store.Failures().TakeNotice());
  EXPECT_EQ(Launch().Load(), large);
  EXPECT_EQ(errors, 2);  // the failed saves, and nothing set aside
}

TEST_F(SavedFiles, AnUnreadableStateIsSetAsideBeforeItIsSavedOver) {
  ProfileStore store = LaunchWithAnnAndBob();
  const std::vector<std::string> damages{"", R"({"version": 1, "cont)", R"({"version": 2, "content": {}})",
                                         R"({"version": 1, "content": 5})"};
  for (const std::string& damage : damages) {
    folder.Write("profile-2.json", damage);
    EXPECT_FALSE(store.Load()) << damage;
    store.Save(State(0));
    EXPECT_EQ(store.Load(), State(0));
  }
  for (std::size_t i = 0; i < damages.size(); ++i) {
    EXPECT_EQ(folder.Read(Cat("profile-2.json.damaged-", i + 1)), damages[i]);
  }
}

TEST_F(SavedFiles, ALookAtAnUnreadableStateLeavesItWhereItIs) {
  ProfileStore store = LaunchWithAnnAndBob();
  folder.Write("profile-2.json", "rubbish");
  EXPECT_THROW(store.PeekCurrent(), LoadError);
  EXPECT_EQ(folder.Read("profile-2.json"), "rubbish");
  store.Select("Ann");
  EXPECT_EQ(store.PeekCurrent(), State(1));
  EXPECT_EQ(errors, 0);
}

TEST_F(SavedFiles, AnUnreadableStateThatCannotBeMovedIsStillNotSavedOver) {
  ProfileStore store = LaunchWithAnnAndBob();
  folder.Write("profile-2.json", "rubbish");
  {
    const ReadOnlyFolder read_only(folder.Path());
    EXPECT_FALSE(store.Load());
    EXPECT_FALSE(store.Save(State(0)));
  }
  EXPECT_TRUE(store.Save(State(0)));
  EXPECT_EQ(folder.Read("profile-2.json.damaged-1"), "rubbish");
}

TEST_F(SavedFiles, ADamagedListIsReadFromItsCopy) {
  LaunchWithAnnAndBob();
  std::string list = folder.Read("profiles.json").value();
  list[list.find("Ann") + 3] = '#';
  folder.Write("profiles.json", list);

  ProfileStore store = Launch();
  EXPECT_THAT(store.List(), ElementsAre("Ann", "Bob"));
  EXPECT_EQ(store.Current().name, "Bob");
  EXPECT_EQ(store.Load(), State(2));
  EXPECT_FALSE(store.TakeNoticeOfLostNames());
  EXPECT_EQ(folder.Read("profiles.json.damaged-1"), list);
}

// A damaged list that still reads as JSON may give one player's file to another: the copy knows better, and without
// it a file that two names claim goes to neither.
TEST_F(SavedFiles, ADamagedListGivesNoPlayerAnotherOnesFile) {
  LaunchWithAnnAndBob();
  std::string list = folder.Read("profiles.json").value();
  const std::string anns_number = R"("number": 1)";
  list.replace(list.find(anns_number), anns_number.size(), R"("number": 2)");
  const struct {
    bool with_copy;
    std::vector<std::pair<std::string, int>> offered;  // names and the coins of their states
  } cases[] = {
      {true, {{"Ann", 1}, {"Bob", 2}}},
      {false, {{"PLAYER 1", 1}, {"PLAYER 2", 2}}},
  };
  for (const auto& [with_copy, offered] : cases) {
    SCOPED_TRACE(with_copy ? "with the copy" : "without the copy");
    folder.Write("profiles.json", list);
    if (!with_copy) std::filesystem::remove(folder.Path("profiles-copy.json"));

    ProfileStore store = Launch();
    EXPECT_EQ(store.List().size(), offered.size());
    EXPECT_EQ(store.TakeNoticeOfLostNames(), !with_copy);
    for (const auto& [name, coins] : offered) {
      EXPECT_TRUE(store.Select(name)) << name;
      EXPECT_EQ(store.Load(), State(coins)) << name;
    }
  }
}

// Without a readable list or copy, every profile on disk is offered again, under its name where any copy still
// gives one; a new profile takes none of their numbers.
TEST_F(SavedFiles, ADamagedListCostsNoProfile) {
  const std::string bob_readable = R"({"version": 1, "content": {"profiles": [{"name": "Bob", "number": 2},
                                                                               {"name": "Ann", "number": "../x"}]}})";
  const struct {
    std::string list, copy;
    std::vector<std::string> offered;
  } cases[] = {
      {R"({"version": 1, "content": {"profiles": 5}})", "", {"PLAYER 1", "PLAYER 2"}},
      {"{", "[", {"PLAYER 1", "PLAYER 2"}},
      {bob_readable, "", {"Bob", "PLAYER 1"}},
  };
  for (const auto& [list, copy, offered] : cases) {
    SCOPED_TRACE(list + copy);
    const TempFolder place;
    const auto launch = [&] { return ProfileStore(place.Path(), log); };
    ProfileStore before = launch();
    Create(before, "Ann", 1);
    Create(before, "Bob", 2);
    const auto anns_file = place.Read("profile-1.json");
    place.Write("profiles.json", list);
    std::filesystem::remove(place.Path("profiles-copy.json"));
    if (!copy.empty()) place.Write("profiles-copy.json", copy);

    ProfileStore store = launch();
    EXPECT_EQ(store.List(), offered);
    EXPECT_TRUE(store.TakeNoticeOfLostNames());
    EXPECT_FALSE(store.TakeNoticeOfLostNames());
    EXPECT_TRUE(store.Select("PLAYER 1") && store.HasNumberedName("PLAYER 1"));
    EXPECT_EQ(store.Load(), State(1));
    EXPECT_FALSE(store.Rename("PLAYER 1", offered[0] == "Bob" ? "BOB" : "Player 2"));
    EXPECT_TRUE(store.Rename("PLAYER 1", "Ann"));
    Create(store, "Cy", 3);
    EXPECT_EQ(place.Read("profile-1.json"), anns_file);
    EXPECT_TRUE(place.Read("profile-3.json"));

    ProfileStore again = launch();
    EXPECT_EQ(again.Current().name, "Cy");
    EXPECT_FALSE(again.HasNumberedName("Ann"));
    again.Select("Ann");
    EXPECT_EQ(again.Load(), State(1));
    EXPECT_EQ(place.Read("profiles.json.damaged-1"), list);
  }
}

// A name given where the list cannot be saved is still the profile's own: the failure is told as a failed save, not as
// a name that is taken, and the next save that can write keeps it.
TEST_F(SavedFiles, ARenameThatCannotBeSavedYetTakes) {
  ProfileStore store = LaunchWithAnnAndBob();
  const auto files = folder.Files();
  std::optional<FullDisk> full_disk(std::in_place);
  EXPECT_TRUE(store.Rename("Bob", "Rob"));
  EXPECT_TRUE(store.Failures().TakeNotice());
  EXPECT_FALSE(store.Rename("Ann", "ROB"));
  full_disk.reset();
  EXPECT_EQ(folder.Files(), files);
  EXPECT_THAT(store.List(), ElementsAre("Ann", "Rob"));
  EXPECT_EQ(store.Current().name, "Rob");

  EXPECT_TRUE(store.Save(State(3)));
  ProfileStore again = Launch();
  EXPECT_THAT(again.List(), ElementsAre("Ann", "Rob"));
  EXPECT_EQ(again.Load(), State(3));
}

// Thousands of profiles are found again about as fast as a sound list of them is read.
TEST_F(SavedFiles, AListOfManyIsRebuiltInTimeToTheirNumber) {
  constexpr int PROFILES = 2'000;
  Value::List entries;
  for (int number = 1; number <= PROFILES; ++number) {
    entries.push_back(Value::Table{{"name", Cat("Player ", number)}, {"number", number}});
    std::ofstream{folder.Path(Cat("profile-", number, ".json"))} << R"({"version": 1, "content": {}})";
  }
  const std::string list = ToJson(Value::Table{{"version", 1}, {"content", Value::Table{{"profiles", entries}}}});
  const auto seconds_to_launch = [&](std::string_view list_file, std::string_view copy_file) {
    folder.Write("profiles.json", list_file);
    folder.Write("profiles-copy.json", copy_file);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Launch().List().size(), std::size_t{PROFILES});
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  const double sound = seconds_to_launch(list, list);
  EXPECT_LT(seconds_to_launch("{", list), 10 * sound + 0.5);
  EXPECT_LT(seconds_to_launch("{", "["), 10 * sound + 0.5);
}

// A file that no list names, as an older game killed between a new profile's first save and the list's left it, or a
// file set aside of a profile since deleted: a later profile takes another number, and the file stays as it was.
TEST_F(SavedFiles, ANewProfileTakesNoNumberWhoseFileIsThere) {
  LaunchWithAnnAndBob();
  folder.Write("profile-3.json", R"({"version": 1, "content": {"coins": 3}})");
  folder.Write("profile-4.json.damaged-1", "{");
  ProfileStore store = Launch();
  Create(store, "Cy", 5);
  EXPECT_EQ(folder.Read("profile-3.json"), R"({"version": 1, "content": {"coins": 3}})");
  EXPECT_TRUE(folder.Read("profile-5.json"));
}

using Offers = std::vector<std::pair<std::string, int>>;  // names and the coins of their states

// The entries of a list, from "Ann:1 Bob:2"; any other word stands as it is.
std::string Entries(std::string_view names) {
  std::vector<std::string> entries;
  for (const std::string& word : Split(names, ' ')) {
    const std::vector<std::string> parts = Split(word, ':');
    entries.push_back(parts.size() == 2 ? Cat(R"({"name": ")", parts[0], R"(", "number": )", parts[1], "}") : word);
  }
  return Cat("[", Join(entries, ", "), "]");
}

// Four players whose coins are their numbers, and lists written by hand in place of the game's own.
class FourPlayers : public SavedFiles {
 protected:
  inline static const std::string SOUND = Entries("Ann:1 Bob:2 Cy:3 Fay:4");
  inline static const Offers ALL_FOUR{{"Ann", 1}, {"Bob", 2}, {"Cy", 3}, {"Fay", 4}};

  FourPlayers() {
    ProfileStore store = Launch();
    for (const char* name : {"Ann", "Bob", "Cy", "Fay"}) Create(store, name, 1 + static_cast<int>(store.List().size()));
  }
  // Bob's file was damaged twice: the first time his game started afresh, the second time nothing could be saved.
  // Then the first file set aside was removed by hand.
  void KeepBobOnlyByHisSecondFileSetAside() {
    for (const bool room : {true, false}) {
      folder.Write("profile-2.json", "{ half a save");
      ProfileStore store = Launch();
      store.Select("Bob");
      EXPECT_FALSE(store.Load());
      std::optional<FullDisk> full_disk;
      if (!room) full_disk.emplace(0);
      EXPECT_EQ(store.Save(State(0)), room);
    }
    std::filesystem::remove(folder.Path("profile-2.json.damaged-1"));
  }
  // Without entries the file is not there.
  void WriteList(const char* file, std::string_view entries) {
    if (entries.empty()) return (void)std::filesystem::remove(folder.Path(file));
    folder.Write(file, Cat(R"({"version": 1, "content": {"current": "Cy", "profiles": )", entries, "}}"));
  }
  // A numbered profile counts no coins.
  static Offers Offered(ProfileStore& store) {
    Offers offered;
    for (const std::string& name : store.List()) {
      store.Select(name);
      const std::optional<Value> state = store.Load();
      offered.emplace_back(name, store.HasNumberedName(name) || !state ? 0 : (*state)["coins"].AsInt().value_or(-1));
    }
    return offered;
  }
};

// The list and its copy are written together: a list that tells otherwise than its copy or the files is damaged,
// however well it reads, and the copy and the files make up for it before anything is written.
TEST_F(FourPlayers, AListThatReadsWellButIsWrongCostsNoProfile) {
  const Offers numbered{{"PLAYER 1", 0}, {"PLAYER 2", 0}, {"PLAYER 3", 0}, {"PLAYER 4", 0}};
  const struct {
    const char* what;
    std::string list, copy;
    Offers offered;
    bool names_lost;
  } cases[] = {
      {"an empty list", "[]", SOUND, ALL_FOUR, false},
      {"an empty list and no copy", "[]", "", numbered, true},
      {"a deleted entry", Entries("Ann:1 Cy:3 Fay:4"), SOUND, ALL_FOUR, false},
      {"a number flipped", Entries("Ann:1 Bob:2 Cy:3 Fay:9"), SOUND, ALL_FOUR, false},
      {"the copy's number flipped", SOUND, Entries("Ann:1 Bob:2 Cy:3 Fay:9"), ALL_FOUR, false},
      // A game killed between a new profile's first save and the list's.
      {"a file that neither names",
       Entries("Ann:1 Bob:2 Cy:3"),
       Entries("Ann:1 Bob:2 Cy:3"),
       {{"Ann", 1}, {"Bob", 2}, {"Cy", 3}, {"PLAYER 4", 0}},
       true},
  };
  for (const auto& [what, list, copy, offered, names_lost] : cases) {
    SCOPED_TRACE(what);
    WriteList("profiles.json", list);
    WriteList("profiles-copy.json", copy);
    const auto files = folder.Files();

    ProfileStore store = Launch();
    const std::string current = store.Current().name;
    EXPECT_EQ(current, offered == numbered ? "PLAYER 1" : "Cy");
    EXPECT_EQ(Offered(store), offered);
    EXPECT_EQ(store.TakeNoticeOfLostNames(), names_lost);
    EXPECT_EQ(folder.Files(), files);  // nothing set aside
    store.Select(current);
    EXPECT_TRUE(store.Save(store.Load().value()));

    ProfileStore again = Launch();
    EXPECT_EQ(Offered(again), offered);
    EXPECT_FALSE(again.TakeNoticeOfLostNames());
  }
}

// The list unreadable, the copy is read entry by entry: one bad entry costs no more than the name of one file. A
// profile that was listed under a number stays so, to be named when chosen, and that tells of no name lost now.
TEST_F(FourPlayers, ACopyWithABadEntryLosesNoOtherName) {
  const struct {
    const char* what;
    std::string copy;
    Offers offered;
    bool names_lost;
  } cases[] = {
      {"an entry replaced by 0",
       Entries("Ann:1 0 Cy:3 Fay:4"),
       {{"Ann", 1}, {"Cy", 3}, {"Fay", 4}, {"PLAYER 2", 0}},
       true},
      {"a second entry for one number",
       Entries("Ann:1 Bob:2 Cy:3 Fay:4 Zed:1"),
       {{"Bob", 2}, {"Cy", 3}, {"Fay", 4}, {"PLAYER 1", 0}},
       true},
      {"an entry twice", Entries("Ann:1 Bob:2 Cy:3 Fay:4 Ann:1"), ALL_FOUR, false},
      {"a numbered name",
       Entries(R"(Ann:1 {"name":"PLAYER-2","number":2,"numbered_name":true} Cy:3 Fay:4)"),
       {{"Ann", 1}, {"Cy", 3}, {"Fay", 4}, {"PLAYER 2", 0}},
       false},
  };
  for (const auto& [what, copy, offered, names_lost] : cases) {
    SCOPED_TRACE(what);
    folder.Write("profiles.json", "{");
    WriteList("profiles-copy.json", copy);
    const std::string copy_file = folder.Read("profiles-copy.json").value();
    ProfileStore store = Launch();
    EXPECT_EQ(store.Current().name, "Cy");
    EXPECT_EQ(Offered(store), offered);
    EXPECT_EQ(store.TakeNoticeOfLostNames(), names_lost);
    const bool sound_copy = what == std::string_view("a numbered name");
    EXPECT_EQ(folder.Read("profiles-copy.json.damaged-1"), sound_copy ? std::nullopt : std::optional(copy_file));
    std::filesystem::remove(folder.Path("profiles-copy.json.damaged-1"));
    std::filesystem::remove(folder.Path("profiles.json.damaged-1"));
  }
}

// A damaged copy is set aside as any damaged file is, even while the list reads well.
TEST_F(FourPlayers, ADamagedCopyIsSetAsideBeforeItIsWrittenOver) {
  for (const std::string damage : {"[", R"({"version": 1, "content": {"profiles": [0]}})"}) {
    SCOPED_TRACE(damage);
    WriteList("profiles.json", SOUND);
    folder.Write("profiles-copy.json", damage);
    ProfileStore store = Launch();
    EXPECT_EQ(Offered(store), ALL_FOUR);
    EXPECT_TRUE(store.Select("Cy") && store.Save(State(3)));
    EXPECT_EQ(folder.Read("profiles-copy.json.damaged-1"), damage);
    EXPECT_EQ(folder.Read("profiles-copy.json"), folder.Read("profiles.json"));
    std::filesystem::remove(folder.Path("profiles-copy.json.damaged-1"));
  }
}

// A file that the disk cannot read for now, or not even look up, is no damage: it stays as it is, nothing is written,
// renamed or set aside in its place while the game runs, and the failure counts as one of a file that cannot be read,
// which the player is told of. The next launch, which reads it, offers every profile by its name, with the state that
// it had.
TEST_F(FourPlayers, AFileThatTheDiskCannotReadStaysAsItIs) {
  const Offers numbered{{"PLAYER 1", 0}, {"PLAYER 2", 0}, {"PLAYER 3", 0}, {"PLAYER 4", 0}};
  // Where the lists are left as they are, the save of the current player's game goes through as long as she stays the
  // one chosen, since they hold nothing that it changes.
  const auto play_on_as = [](const char* name, bool saved = false) {
    return [name, saved](ProfileStore& store) {
      EXPECT_TRUE(store.Select(name));
      store.Load();
      EXPECT_EQ(store.Save(State(4)), saved);
    };
  };
  const struct {
    const char* what;
    std::set<std::string> unread;
    std::function<void(ProfileStore&)> act;
    Offers offered;  // meanwhile
    // A list that still cannot be read when a change is to be saved in it fails that save, and the game tries again
    // at the next: unlike a player's state, it is read again before each save.
    bool failed_save = false;
    // The notice of the files that cannot be read; none where a delete that they stopped told of them.
    std::string_view told = "cannotread";
  } cases[] = {
      {"the list", {"profiles.json"}, play_on_as("Fay", true), ALL_FOUR},
      {"the list and its copy", {"profiles.json", "profiles-copy.json"}, play_on_as("PLAYER 4"), numbered, true},
      // Whose game that is, the player cannot tell.
      {"the list and its copy, at the delete of a profile under a number",
       {"profiles.json", "profiles-copy.json"},
       [](ProfileStore& store) { EXPECT_FALSE(store.Delete("PLAYER 2")); },
       numbered,
       false,
       ""},
      {"the copy", {"profiles-copy.json"}, play_on_as("Fay", true), ALL_FOUR},
      {"the current profile's state",
       {"profile-4.json"},
       play_on_as("Fay"),
       {{"Ann", 1}, {"Bob", 2}, {"Cy", 3}, {"Fay", 0}}},
      // The list cannot give way to its copy first.
      {"the copy, at the delete of a profile with a file set aside",
       {"profiles-copy.json"},
       [](ProfileStore& store) { EXPECT_FALSE(store.Delete("Bob")); },
       ALL_FOUR,
       false,
       ""},
      {"the settings",
       {"settings.json"},
       [this](ProfileStore& store) {
         Settings settings(folder.Path(), log, FolderUse::Own, &store.Failures());
         EXPECT_EQ(settings.gamma, 1);
         settings.gamma = 0.5;
         EXPECT_FALSE(settings.Save());
       },
       ALL_FOUR,
       true,
       "cannotreadoptions"},
  };
  folder.Write("profile-2.json.damaged-1", "{ half a save");
  Settings settings(folder.Path(), log);
  settings.gamma = 1.25;
  ASSERT_TRUE(settings.Save());
  const std::set<std::string> files = folder.Files();
  std::map<std::string, std::optional<std::string>> before;
  for (const std::string& name : files) before[name] = folder.Read(name);
  for (const bool look_ups_too : {false, true}) {
    for (const auto& [what, unread, act, offered, failed_save, told] : cases) {
      SCOPED_TRACE(Cat(what, look_ups_too ? ", not even looked up" : ""));
      std::set<std::string> paths;
      for (const std::string& name : unread) paths.insert(folder.Path(name));
      const int failed = FailEveryOpeningOf(
          paths,
          [&] {
            ProfileStore store = Launch();
            EXPECT_EQ(store.Current().status, ProfileStatus::Selected);
            EXPECT_FALSE(store.TakeNoticeOfLostNames());
            act(store);
            // A delete that it stops is told in words of its own, which tell of the files too.
            EXPECT_EQ(store.TakeNoticeOfStoppedDelete(), told.empty());
            EXPECT_EQ(store.Failures().TakeNextNotice(), told);
            EXPECT_EQ(store.Failures().TakeNotice(), failed_save) << "a failed save told or not as it is";
            EXPECT_EQ(Offered(store), offered);
          },
          look_ups_too);
      ASSERT_GE(failed, 1) << "this system lets no process make another's calls fail";
      EXPECT_EQ(folder.Files(), files);
      for (const std::string& name : files) EXPECT_EQ(folder.Read(name), before[name]) << name;
      ProfileStore store = Launch();
      EXPECT_FALSE(store.TakeNoticeOfLostNames());
      EXPECT_EQ(Offered(store), ALL_FOUR);
      EXPECT_EQ(Settings(folder.Path(), log).gamma, 1.25);
    }
  }
}

// Bob's file, beside one set aside, could not be read when he was chosen, and cannot be read or looked up as he is
// deleted: the delete is stopped and told as such, not as a save that failed, and his file stays as it is.
TEST_F(FourPlayers, ADeleteStoppedByAFileThatCannotBeReadIsToldAsStopped) {
  folder.Write("profile-2.json.damaged-1", "{ half a save");
  const std::string bobs = folder.Read("profile-2.json").value();
  for (const bool look_ups_too : {false, true}) {
    SCOPED_TRACE(look_ups_too ? "nor looked up" : "");
    const int failed = FailEveryOpeningOf(
        {folder.Path("profile-2.json")},
        [&] {
          ProfileStore store = Launch();
          EXPECT_TRUE(store.Select("Bob"));
          EXPECT_FALSE(store.Load());
          EXPECT_FALSE(store.Delete("Bob"));
          EXPECT_TRUE(store.TakeNoticeOfStoppedDelete());
          EXPECT_FALSE(store.Failures().TakeNotice()) << "told as a failed save";
        },
        look_ups_too);
    ASSERT_GE(failed, 1) << "this system lets no process make another's calls fail";
    EXPECT_EQ(folder.Read("profile-2.json"), bobs);
    EXPECT_EQ(folder.Read("profile-2.json.damaged-1"), "{ half a save");
    ProfileStore store = Launch();
    EXPECT_EQ(Offered(store), ALL_FOUR);
  }
}

// The player is told once of the files that cannot be read, the saved games apart from the options, and of no save of
// a game that they turn away: a save that writes in between does not make the next one that they turn away news. A
// change of the options that the settings turn away is a failed save, as it is not kept: it is told once in a run of
// failures. What fails besides, as a disk that fills, is told as a failed save, and a file that cannot be read later
// is told in its turn.
TEST_F(FourPlayers, FilesThatCannotBeReadAreToldApartFromSavesThatFail) {
  ASSERT_TRUE(Settings(folder.Path(), log).Save());
  const int failed = FailEveryOpeningOf({folder.Path("settings.json"), folder.Path("profile-1.json")}, [&] {
    ProfileStore store = Launch();
    FailedSaves& failures = store.Failures();
    Settings settings(folder.Path(), log, FolderUse::Own, &failures);
    EXPECT_EQ(failures.TakeNextNotice(), "cannotreadoptions");
    EXPECT_FALSE(failures.OwesNotice());
    EXPECT_TRUE(store.Select("Cy"));
    for (const int coins : {5, 6}) {
      EXPECT_TRUE(store.Save(State(coins)));
      EXPECT_FALSE(failures.OwesNotice()) << coins;
    }
    EXPECT_FALSE(settings.Save());
    EXPECT_FALSE(failures.OwesNotice()) << "told with no option changed, and nothing lost";
    settings.gamma = 0.75;
    for (const bool told : {true, false}) {
      EXPECT_FALSE(settings.Save());
      EXPECT_EQ(failures.TakeNextNotice(), told ? "cannotsaveoptions" : "") << "told again with nothing written since";
    }
    EXPECT_TRUE(store.Save(State(7)));
    {
      const FullDisk full_disk(0);
      EXPECT_FALSE(store.Save(State(8)));
    }
    EXPECT_EQ(failures.TakeNextNotice(), "cannotsave");
    EXPECT_TRUE(store.Select("Ann"));
    EXPECT_FALSE(store.Load());
    EXPECT_FALSE(store.Save(State(9)));
    EXPECT_EQ(failures.TakeNextNotice(), "cannotread");
    EXPECT_FALSE(failures.OwesNotice());
  });
  ASSERT_GE(failed, 2) << "this system lets no process make another's calls fail";
}

// Whatever the error that keeps the game from opening a file, looking at what it is or reading it, nothing is known
// of what the file holds: it is left as it is, and nothing is saved in its place however many saves the cause
// outlasts; the player is told in words true of the error, of the saved games or of the options, and a change of the
// options that it turns away is a failed save; and the next launch reads the file as it was. Only a refused right
// (EACCES, EPERM) is one that this user may not read.
TEST_F(FourPlayers, AFileThatCannotBeReadForAnyReasonIsLeftAsItIsAndToldSo) {
  {
    Settings settings(folder.Path(), log);
    settings.gamma = 1.25;
    ASSERT_TRUE(settings.Save());
  }
  const std::set<std::string> files = folder.Files();
  std::map<std::string, std::string> before;
  for (const std::string& name : files) before[name] = folder.Read(name).value();
  const struct {
    int error;
    bool not_allowed;
  } errors[] = {{EACCES, true},  {EPERM, true},   {EIO, false},   {ENFILE, false},
                {EMFILE, false}, {ESTALE, false}, {ENOMEM, false}};
  for (const std::string file : {"profile-4.json", "profiles.json", "profiles-copy.json", "settings.json"}) {
    const bool state = file == "profile-4.json", options = file == "settings.json";
    for (const auto& [call, at] :
         {std::pair{FileCall::Open, "open"}, {FileCall::Status, "fstat"}, {FileCall::Read, "read"}}) {
      for (const auto& [error, not_allowed] : errors) {
        SCOPED_TRACE(Cat(file, " at its ", at, ": ", std::generic_category().message(error)));
        const int failed = FailEveryCallOn(call, folder.Path(file), error, [&] {
          std::vector<std::string> lines;
          log.SetErrorSink([&](std::string_view line) { lines.emplace_back(line); });
          ProfileStore store = Launch();
          Settings settings(folder.Path(), log, FolderUse::Own, &store.Failures());
          EXPECT_THAT(store.List(), ElementsAre("Ann", "Bob", "Cy", "Fay"));
          EXPECT_EQ(store.Current().name, "Fay");
          EXPECT_EQ(settings.gamma, options ? 1 : 1.25);
          // As each level that loads the player's game, and each save at a change of location, while the cause lasts.
          for (const int coins : {40, 41, 42}) {
            EXPECT_EQ(store.Load().has_value(), !state);
            EXPECT_EQ(store.Save(State(coins)), !state);
            settings.gamma = 0.5;
            EXPECT_EQ(settings.Save(), !options);
          }
          const std::string refused =
              Cat("cannot save ", folder.Path(file), ": ",
                  not_allowed ? "this user was not allowed to read it" : "the game could not read it");
          EXPECT_EQ(std::ranges::count(lines, refused,
                                       [&](const std::string& line) { return line.substr(0, refused.size()); }),
                    state || options ? 3 : 0)
              << testing::PrintToString(lines);
          FailedSaves& failures = store.Failures();
          EXPECT_EQ(failures.TakeNextNotice(),
                    Cat(not_allowed ? "notallowed" : "cannotread", options ? "options" : ""));
          EXPECT_EQ(failures.TakeNextNotice(), options ? "cannotsaveoptions" : "");
        });
        ASSERT_GE(failed, 1) << "this system lets no process make another's calls fail";
        EXPECT_EQ(folder.Files(), files) << "something set aside or saved in its place";
        EXPECT_EQ(folder.Read(file), before[file]);
        ProfileStore store = Launch();
        EXPECT_EQ(Offered(store), (Offers{{"Ann", 1}, {"Bob", 2}, {"Cy", 3}, {"Fay", state ? 4 : 42}}));
        EXPECT_EQ(Settings(folder.Path(), log).gamma, options ? 1.25 : 0.5);
        for (const auto& [name, content] : before) folder.Write(name, content);
      }
    }
  }
}

// A player who plays on under a number, or who is listed under one once the list has been mended (as one whose name
// this game refuses is), is still the current one then, rather than the first. An older list may hold two names that
// now look alike: it is kept as it is while it reads well, but mended, it keeps only the first of them.
TEST_F(FourPlayers, ACurrentProfileUnderANumberStaysCurrent) {
  const std::string list =
      Cat(R"({"version": 1, "content": {"current": "PLAYER 4", "profiles": [)",
          R"({"name": "Ann", "number": 1}, {"name": "PLAYER 4", "number": 4, "numbered_name": true})", "]}}");
  const std::string alike =
      Cat(R"({"version": 1, "content": {"current": "\u212Bsa", "profiles": [)",
          R"({"name": "\u00C5sa", "number": 1}, {"name": "Bob", "number": 2}, {"name": "Cy", "number": 3},)",
          R"({"name": "\u212Bsa", "number": 4}]}})");
  // An older game took a name that this one refuses: mended, the list offers that profile under its number.
  const auto refused = [](std::string_view names) {
    return Cat(R"({"version": 1, "content": {"current": "\u200DFay", "profiles": )", Entries(names), "}}");
  };
  const struct {
    const char* what;
    std::string list, copy;
    const char* current = "PLAYER 4";
  } cases[] = {
      {"a file that neither names", list, list},
      {"the list unreadable", "{", list},
      {"two names alike", alike, alike, "\u212Bsa"},
      {"two names alike, the list unreadable", "{", alike},
      {"a name refused, the list unreadable", "{", refused(R"(Ann:1 Bob:2 Cy:3 \u200DFay:4)")},
      {"a name refused, the list without an entry", refused(R"(Ann:1 Cy:3 \u200DFay:4)"),
       refused(R"(Ann:1 Bob:2 Cy:3 \u200DFay:4)")},
  };
  for (const auto& [what, list, copy, current] : cases) {
    SCOPED_TRACE(what);
    folder.Write("profiles.json", list);
    folder.Write("profiles-copy.json", copy);
    ProfileStore store = Launch();
    EXPECT_EQ(store.Current().name, current);
    EXPECT_EQ(store.Load(), State(4));
    std::filesystem::remove(folder.Path("profiles.json.damaged-1"));
  }
}

// A delete beside a set-aside file leaves the list to its copy only where the copy holds the same: one that holds
// another list is not written over, and the names that only it gives are kept, also where no list can be saved.
TEST_F(FourPlayers, ADeleteBesideASetAsideFileLosesNoNameThatOnlyTheCopyGives) {
  WriteList("profiles.json", Entries("Ann:1 Bob:2 Cy:3"));
  folder.Write("profile-2.json.damaged-1", "{");
  {
    ProfileStore store = Launch();
    const FullDisk full_disk(0);
    EXPECT_TRUE(store.Delete("Bob"));
  }
  ProfileStore again = Launch();
  EXPECT_EQ(Offered(again), Offers({{"Ann", 1}, {"Cy", 3}, {"Fay", 4}}));
  EXPECT_FALSE(again.TakeNoticeOfLostNames());
}

// A profile of which only its file set aside is left, since nothing could be saved in its place, is offered under its
// name by a list mended in any way, as by a sound one, until it is deleted: then by none, also where the list could
// not be saved after the delete.
TEST_F(FourPlayers, AProfileLeftOnlyInAFileSetAsideOutlivesAnyMendOfTheList) {
  folder.Write("profile-2.json", "{ half a save");
  {
    ProfileStore store = Launch();
    store.Select("Bob");
    EXPECT_FALSE(store.Load());
    const FullDisk full_disk(0);
    EXPECT_FALSE(store.Save(State(0)));
  }
  const Offers with_bob{{"Ann", 1}, {"Bob", 0}, {"Cy", 3}, {"Fay", 4}};
  const std::string unreadable = "unreadable";
  const struct {
    const char* what;
    std::string list, copy;
    bool unlisted = false;
  } cases[] = {
      {"a sound list and its copy", SOUND, SOUND},
      {"a list that does not parse", "{", SOUND},
      {"a list that this user may not read", unreadable, SOUND},
      {"a list that gave way to its copy", "", SOUND},
      {"a list that names a new profile whose file was never saved", Entries("Ann:1 Bob:2 Cy:3 Fay:4 Eve:5"), SOUND},
      {"a list that reads in part and lacks Bob", Entries("Ann:1 0 Cy:3 Fay:4"), SOUND},
      {"a sound list and a copy that does not parse", SOUND, "["},
      {"a list that does not parse in a folder that cannot be listed", "{", SOUND, true},
  };
  std::map<std::string, std::string> files;
  for (const std::string& name : folder.Files()) files[name] = folder.Read(name).value();
  const auto put_back = [&] {
    for (const std::string& name : folder.Files()) std::filesystem::remove(folder.Path(name));
    for (const auto& [name, content] : files) folder.Write(name, content);
  };
  for (const bool deleted : {false, true}) {
    for (const auto& [what, list, copy, unlisted] : cases) {
      SCOPED_TRACE(Cat(what, deleted ? ", Bob deleted where no list could be saved" : ""));
      if (deleted) {
        ProfileStore store = Launch();
        const FullDisk full_disk(0);
        EXPECT_TRUE(store.Delete("Bob"));
      }
      if (list == "{" || list == unreadable) {
        folder.Write("profiles.json", list == unreadable ? SOUND : list);
      } else {
        WriteList("profiles.json", list);
      }
      if (copy == "[") {
        folder.Write("profiles-copy.json", copy);
      } else {
        WriteList("profiles-copy.json", copy);
      }
      Offers offered = with_bob;
      if (deleted) std::erase(offered, Offers::value_type{"Bob", 0});
      {
        if (list == unreadable) chmod(folder.Path("profiles.json").c_str(), 0);
        std::optional<RestrictedFolder> restricted;
        if (list == unreadable || unlisted)
          restricted.emplace(folder.Path(), S_IWUSR | S_IXUSR | (unlisted ? 0 : S_IRUSR));
        ProfileStore store = Launch();
        EXPECT_EQ(Offered(store), offered);
        EXPECT_FALSE(store.TakeNoticeOfLostNames());
        ASSERT_TRUE(store.Select("Cy"));
        // A list that this user may not read is no damage: it stays as it is, unwritten, and only the state is saved.
        EXPECT_EQ(store.Save(State(3)), list != unreadable);
        ProfileStore again = Launch();
        EXPECT_EQ(Offered(again), offered);
      }
      EXPECT_EQ(folder.Read("profile-2.json.damaged-1"), "{ half a save");
      put_back();
    }
  }
}

// The mark that a delete leaves keeps out the profile deleted, and no other: no new profile takes its number, also
// once the files set aside have been removed by hand, so that a new one whose own file is set aside in turn, with
// nothing saved in its place, is still offered.
TEST_F(FourPlayers, TheMarkOfADeleteKeepsOutNoOtherProfile) {
  folder.Write("profile-2.json", "{ half a save");
  {
    ProfileStore store = Launch();
    store.Select("Bob");
    EXPECT_FALSE(store.Load());
    EXPECT_TRUE(store.Delete("Bob"));
  }
  EXPECT_EQ(folder.Read("profile-2.json.deleted"), "");
  std::filesystem::remove(folder.Path("profile-2.json.damaged-1"));
  {
    ProfileStore store = Launch();
    Create(store, "Eve", 5);
  }
  const Value list = ParseJson(folder.Read("profiles.json").value());
  int eves = 0;
  for (const Value& entry : list["content"]["profiles"].Items()) {
    if (entry["name"] == "Eve") eves = entry["number"].AsInt().value_or(0);
  }
  EXPECT_NE(eves, 2);
  folder.Write(Cat("profile-", eves, ".json"), "{ half a save");
  {
    ProfileStore store = Launch();
    store.Select("Eve");
    EXPECT_FALSE(store.Load());
    const FullDisk full_disk(0);
    EXPECT_FALSE(store.Save(State(5)));
  }
  ProfileStore again = Launch();
  EXPECT_EQ(Offered(again), Offers({{"Ann", 1}, {"Cy", 3}, {"Fay", 4}, {"Eve", 0}}));
}

// A mark that cannot be emptied keeps what the deleted profile's file held, and still marks the delete: that profile
// is gone at the next launch and no other is. It is a failed save to be told, also where a run of failed saves had
// been told already: the list written after the mark is no sign that the mark was.
TEST_F(FourPlayers, AMarkThatCannotBeEmptiedIsAFailedSave) {
  for (const bool told_before : {false, true}) {
    SCOPED_TRACE(told_before ? "told before" : "nothing failed before");
    folder.Write("profile-2.json", "{ half a save");
    {
      ProfileStore store = Launch();
      store.Select("Bob");
      EXPECT_FALSE(store.Load());
      EXPECT_TRUE(store.Save(State(2)));
    }
    // Nothing can be written in place of what stands under the draft's name.
    std::filesystem::create_directories(folder.Path("profile-2.json.deleted.draft/in"));
    ProfileStore store = Launch();
    if (told_before) {
      store.Failures().Fail(FailedSaves::Of::Profiles);
      EXPECT_TRUE(store.Failures().TakeNotice());
    }
    EXPECT_TRUE(store.Delete("Bob"));
    EXPECT_TRUE(store.Failures().OwesNotice());
    EXPECT_EQ(ParseJson(folder.Read("profile-2.json.deleted").value())["content"], State(2));
    ProfileStore again = Launch();
    EXPECT_EQ(Offered(again), Offers({{"Ann", 1}, {"Cy", 3}, {"Fay", 4}}));
    std::filesystem::remove_all(folder.Path("profile-2.json.deleted.draft"));
    std::filesystem::remove(folder.Path("profile-2.json.deleted"));
    std::filesystem::remove(folder.Path("profile-2.json.damaged-1"));
    WriteList("profiles.json", SOUND);
    WriteList("profiles-copy.json", SOUND);
  }
}

// Any file set aside of a profile stands for it, not only the first: the first may have been removed by hand. Nor does
// a new profile take a number of which only a later one is left. A file set aside after the folder was looked through
// for them stands for its profile as well.
TEST_F(FourPlayers, ALaterFileSetAsideKeepsAProfileAsTheFirstDoes) {
  KeepBobOnlyByHisSecondFileSetAside();
  ASSERT_FALSE(folder.Read("profile-2.json"));
  const auto offered_now = [this] {
    ProfileStore store = Launch();
    return Offered(store);
  };
  const Offers with_bob{{"Ann", 1}, {"Bob", 0}, {"Cy", 3}, {"Fay", 4}};
  EXPECT_EQ(offered_now(), with_bob);
  const std::string list = folder.Read("profiles.json").value();
  folder.Write("profiles.json", "{");
  EXPECT_EQ(offered_now(), with_bob) << "mended from the copy";
  folder.Write("profiles.json", list);

  folder.Write("profile-5.json.damaged-2", "{ of a profile deleted by an older game");
  {
    ProfileStore store = Launch();
    Create(store, "Eve", 6);
    EXPECT_TRUE(folder.Read("profile-6.json")) << "Eve took a number of which a file set aside is left";
    EXPECT_TRUE(store.Delete("Bob"));
    // Cy's file is set aside only now, with nothing saved in its place: his delete has to mark him as gone, since the
    // list cannot be saved after it.
    folder.Write("profile-3.json", "{ half a save");
    store.Select("Cy");
    EXPECT_FALSE(store.Load());
    const FullDisk full_disk(0);
    EXPECT_FALSE(store.Save(State(0)));
    EXPECT_TRUE(store.Delete("Cy"));
  }
  EXPECT_EQ(offered_now(), Offers({{"Ann", 1}, {"Fay", 4}, {"Eve", 6}}));
  EXPECT_EQ(folder.Read("profile-2.json.damaged-2"), "{ half a save");
}

// A list that the disk failed to read at the launch is read again before it is moved or written: once it reads, a
// delete that moves it to its copy's place goes through, and every other player is kept.
TEST_F(FourPlayers, AListThatCouldNotBeReadIsTakenInOnceItReads) {
  folder.Write("profile-2.json.damaged-1", "{ half a save");
  const std::string unread = std::filesystem::weakly_canonical(folder.Path("profiles.json"));
  const pid_t child = kill_points::Follow([&] {
    ProfileStore store = Launch();
    EXPECT_TRUE(store.Failures().TakeReadNotice());
    EXPECT_TRUE(store.Delete("Bob"));
    EXPECT_FALSE(store.TakeNoticeOfStoppedDelete());
    EXPECT_FALSE(store.Failures().OwesNotice());
    if (testing::Test::HasFailure()) _exit(EXIT_FAILURE);
  });
  ASSERT_GE(child, 0) << "this system lets no process make another's calls fail";
  int status = 0;
  bool failed = false;
  const auto is_first_opening = [&](const __ptrace_syscall_info& call) {
    return !failed && call.entry.nr == SYS_openat && kill_points::OpenedPath(child, call) == unread;
  };
  while (kill_points::RunToCall(child, status, is_first_opening)) {
    ASSERT_TRUE(kill_points::FailCall(child, EIO, status));
    failed = true;
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS);
  EXPECT_TRUE(failed);
  EXPECT_EQ(folder.Read("profile-2.json.damaged-1"), "{ half a save");
  EXPECT_EQ(folder.Read("profiles.json"), folder.Read("profiles-copy.json"));
  ProfileStore next = Launch();
  EXPECT_EQ(Offered(next), (Offers{{"Ann", 1}, {"Cy", 3}, {"Fay", 4}}));
}

// Neither list reads at the launch, and the players are offered under their numbers; once both read, as a game is
// saved, each takes back the name that they give her, and the lists are saved with the names, not the numbers.
TEST_F(FourPlayers, ListsReadAgainGiveBackTheNamesOfPlayersOfferedUnderNumbers) {
  const int failed = FailEveryOpeningOf(
      {folder.Path("profiles.json"), folder.Path("profiles-copy.json")},
      [&] {
        ProfileStore store = Launch();
        EXPECT_THAT(store.List(), ElementsAre("PLAYER 1", "PLAYER 2", "PLAYER 3", "PLAYER 4"));
        EXPECT_TRUE(store.Select("PLAYER 4") && store.Load());
        EXPECT_TRUE(store.Save(State(44)));
        EXPECT_THAT(store.List(), ElementsAre("Ann", "Bob", "Cy", "Fay"));
        EXPECT_EQ(store.Current().name, "Fay");
      },
      false, 2);
  ASSERT_EQ(failed, 2) << "this system lets no process make another's calls fail";
  ProfileStore next = Launch();
  EXPECT_FALSE(next.TakeNoticeOfLostNames());
  EXPECT_EQ(next.Current().name, "Fay");
  EXPECT_EQ(Offered(next), (Offers{{"Ann", 1}, {"Bob", 2}, {"Cy", 3}, {"Fay", 44}}));
}

// A new player made while the list cannot be read, which stays as it is: the copy names her in its place. Where that
// cannot be read either, nothing tells which numbers they name, and she is turned away and told, as another player's
// name could take her game; in a folder that cannot be listed nothing at all can be read, which the player is told
// before a name is asked, and nothing is written there.
TEST_F(FourPlayers, ANewProfileMadeWhileTheListCannotBeReadIsKeptOrTold) {
  const struct {
    const char* what;
    std::set<std::string> unread;
    bool unlisted;
    const char* offered;  // at the next launch, beside the four
  } cases[] = {
      {"the list", {"profiles.json"}, false, "Eve"},
      {"the list, in a folder that cannot be listed", {"profiles.json"}, true, "Eve"},
      {"the list and its copy", {"profiles.json", "profiles-copy.json"}, false, nullptr},
      {"the list and its copy, in a folder that cannot be listed",
       {"profiles.json", "profiles-copy.json"},
       true,
       nullptr},
  };
  const std::string list = folder.Read("profiles.json").value();
  for (const auto& [what, unread, unlisted, offered] : cases) {
    SCOPED_TRACE(what);
    const std::set<std::string> files = folder.Files();
    std::set<std::string> paths;
    for (const std::string& name : unread) paths.insert(folder.Path(name));
    const int failed = FailEveryOpeningOf(paths, [&] {
      std::optional<RestrictedFolder> restricted;
      if (unlisted) restricted.emplace(folder.Path(), S_IWUSR | S_IXUSR);
      ProfileStore store = Launch();
      const bool told_before = store.ReadNone();
      EXPECT_NE(store.Failures().TakeReadNotice(), told_before);
      const bool added = store.Add("Eve");
      EXPECT_EQ(added, told_before || offered != nullptr);
      if (!added) {
        EXPECT_TRUE(store.Failures().TakeReadNotice());
        return;
      }
      EXPECT_TRUE(store.Select("Eve"));
      store.Save(State(5));
      // The list that cannot be read is not saved: a save that the game tries again.
      EXPECT_TRUE(told_before || store.Failures().TakeNotice());
    });
    ASSERT_GE(failed, 1) << "this system lets no process make another's calls fail";
    EXPECT_EQ(folder.Read("profiles.json"), list);
    ProfileStore store = Launch();
    Offers expected = ALL_FOUR;
    // A numbered profile counts no coins.
    if (offered) expected.emplace_back(offered, std::string_view(offered).starts_with("PLAYER") ? 0 : 5);
    EXPECT_EQ(Offered(store), expected);
    if (offered) {
      EXPECT_TRUE(store.Select(offered));
      EXPECT_EQ(store.Load(), State(5));
    }
    for (const std::string& name : folder.Files()) {
      if (!files.contains(name)) std::filesystem::remove(folder.Path(name));
    }
    folder.Write("profiles-copy.json", list);
  }
}

// Fay's delete removed her file, and then her list could not be saved: the list and its copy still name her. A player
// made while the list cannot be read takes no number that either names, as under Fay's the next launch would offer the
// new player's game as Fay's, in a folder that can be listed or not. Where the copy cannot be read either, nothing
// tells which numbers they name: the new player is turned away and told.
TEST_F(FourPlayers, ANewProfileMadeWhileTheListIsKeptTakesNoNumberThatItNames) {
  std::filesystem::remove(folder.Path("profile-4.json"));
  const std::set<std::string> files = folder.Files();
  const Offers three{{"Ann", 1}, {"Bob", 2}, {"Cy", 3}};
  const std::string unread = folder.Path("profiles.json");
  for (const bool unlisted : {false, true}) {
    SCOPED_TRACE(unlisted ? "in a folder that cannot be listed" : "in a folder that can be listed");
    const int failed = FailEveryOpeningOf({unread}, [&] {
      std::optional<RestrictedFolder> restricted;
      if (unlisted) restricted.emplace(folder.Path(), S_IWUSR | S_IXUSR);
      ProfileStore store = Launch();
      EXPECT_EQ(Offered(store), three);
      EXPECT_TRUE(store.Add("Eve") && store.Select("Eve"));
      store.Save(State(5));
      // The copy names her, but the list that still cannot be read is not saved yet.
      EXPECT_TRUE(store.Failures().TakeNotice());
    });
    ASSERT_GE(failed, 1) << "this system lets no process make another's calls fail";
    Offers expected = three;
    expected.emplace_back("Eve", 5);
    for (const bool next_unlisted : {false, true}) {
      std::optional<RestrictedFolder> restricted;
      if (next_unlisted) restricted.emplace(folder.Path(), S_IWUSR | S_IXUSR);
      ProfileStore store = Launch();
      EXPECT_EQ(Offered(store), expected) << (next_unlisted ? "in a folder that cannot be listed" : "");
    }
    for (const std::string& name : folder.Files()) {
      if (!files.contains(name)) std::filesystem::remove(folder.Path(name));
    }
    WriteList("profiles.json", SOUND);
    WriteList("profiles-copy.json", SOUND);
  }
  const int failed = FailEveryOpeningOf({unread, folder.Path("profiles-copy.json")}, [&] {
    ProfileStore store = Launch();
    EXPECT_EQ(store.List().size(), 3u);
    EXPECT_TRUE(store.Failures().TakeReadNotice());
    EXPECT_FALSE(store.Add("Eve"));
    EXPECT_TRUE(store.Failures().TakeReadNotice());
  });
  ASSERT_GE(failed, 2) << "this system lets no process make another's calls fail";
  ProfileStore store = Launch();
  EXPECT_EQ(Offered(store), three);
}

// A player's file that the disk failed to read, and that reads whole later: nothing that it holds is unknown now, so
// the game that it held is saved again, or where it reads damaged, it is set aside and saved in its place.
TEST_F(FourPlayers, AStateThatReadsWholeAfterAFailedReadIsSavedAgain) {
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "damaged" : "sound");
    const int failed = FailEveryOpeningOf(
        {folder.Path("profile-4.json")},
        [&] {
          ProfileStore store = Launch();
          EXPECT_FALSE(store.Load());
          EXPECT_FALSE(store.Save(State(0)));
          if (damaged) folder.Write("profile-4.json", "{ half a save");
          EXPECT_EQ(store.Load(), damaged ? std::nullopt : std::optional(State(4)));
          EXPECT_TRUE(store.Save(State(9)));
          EXPECT_TRUE(store.Failures().TakeReadNotice());
          EXPECT_FALSE(store.Failures().OwesNotice());
        },
        false, 1);
    ASSERT_EQ(failed, 1) << "this system lets no process make another's calls fail";
    ProfileStore store = Launch();
    EXPECT_EQ(Offered(store), (Offers{{"Ann", 1}, {"Bob", 2}, {"Cy", 3}, {"Fay", 9}}));
    EXPECT_EQ(folder.Read("profile-4.json.damaged-1"),
              damaged ? std::optional<std::string>("{ half a save") : std::nullopt);
  }
}

// A folder that the disk fails to list for now may hold a file that only a listing finds, such as a later file set
// aside: the profile that it keeps is not offered, and the player is told, but the lists keep it in its place, so
// that the next launch offers it; what the player saves meanwhile is saved.
TEST_F(FourPlayers, AFolderThatTheDiskCannotListCostsNoPlayer) {
  KeepBobOnlyByHisSecondFileSetAside();
  const std::string listed = std::filesystem::weakly_canonical(folder.Path());
  const pid_t child = kill_points::Follow([&] {
    ProfileStore store = Launch();
    EXPECT_FALSE(store.Select("Bob"));
    EXPECT_TRUE(store.Select("Ann"));
    EXPECT_TRUE(store.Save(State(11)));
    EXPECT_TRUE(store.Failures().TakeReadNotice());
    EXPECT_FALSE(store.Failures().OwesNotice());
    if (testing::Test::HasFailure()) _exit(EXIT_FAILURE);
  });
  ASSERT_GE(child, 0) << "this system lets no process make another's calls fail";
  int status = 0, failed = 0;
  const auto is_listing = [&](const __ptrace_syscall_info& call) {
    return call.entry.nr == SYS_getdents64 && kill_points::WorksIn(child, listed, call);
  };
  while (kill_points::RunToCall(child, status, is_listing)) {
    ASSERT_TRUE(kill_points::FailCall(child, EIO, status));
    ++failed;
  }
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS);
  EXPECT_GE(failed, 1);
  EXPECT_EQ(folder.Read("profiles.json"), folder.Read("profiles-copy.json"));
  ProfileStore store = Launch();
  EXPECT_EQ(Offered(store), (Offers{{"Ann", 11}, {"Bob", 0}, {"Cy", 3}, {"Fay", 4}}));
}

// Fay, the highest number, is deleted while the copy of the list cannot be written, so that the copy still names her.
// At the next launch the copy cannot be read, and Bea is made; at the one after, the list fails its first read, and
// the copy is all that names the players. Bea takes no number that the copy gives Fay, so neither launch offers Bea's
// game as Fay's, and Bea keeps her name once the list reads again.
TEST_F(FourPlayers, ANumberOnceGivenIsNeverGivenAgain) {
  ASSERT_GE(FailEveryOpeningOf({folder.Path("profiles-copy.json.draft")},
                               [&] {
                                 ProfileStore store = Launch();
                                 EXPECT_TRUE(store.Delete("Fay"));
                                 EXPECT_TRUE(store.Failures().TakeNotice());
                               }),
            1)
      << "this system lets no process make another's calls fail";
  ASSERT_GE(FailEveryOpeningOf({folder.Path("profiles-copy.json")},
                               [&] {
                                 ProfileStore store = Launch();
                                 EXPECT_TRUE(store.Add("Bea") && store.Select("Bea"));
                                 // Her file is written, and the list, but not the copy that cannot be read.
                                 EXPECT_FALSE(store.Save(State(7)));
                               }),
            1);
  const Offers after{{"Ann", 1}, {"Bob", 2}, {"Cy", 3}, {"Bea", 7}};
  ASSERT_EQ(FailEveryOpeningOf(
                {folder.Path("profiles.json")},
                [&] {
                  ProfileStore store = Launch();
                  EXPECT_THAT(store.List(), testing::Not(testing::Contains("Fay")));
                  const std::optional<Value> current = store.Load();
                  EXPECT_TRUE(current && store.Save(*current));
                  EXPECT_EQ(Offered(store), after);
                },
                false, 1),
            1);
  ProfileStore store = Launch();
  EXPECT_FALSE(store.TakeNoticeOfLostNames());
  EXPECT_EQ(Offered(store), after);
}

// Ann was renamed while the copy of the list could not be written. At the next launch the list fails its first read,
// and the copy's name for her is offered; once the list reads again it gives hers back, but a name that this run gave
// stays.
TEST_F(FourPlayers, AListThatReadsAgainGivesBackTheNamesThatThisRunDidNotChange) {
  ASSERT_GE(FailEveryOpeningOf({folder.Path("profiles-copy.json.draft")},
                               [&] { EXPECT_TRUE(Launch().Rename("Ann", "Ana")); }),
            1)
      << "this system lets no process make another's calls fail";
  ASSERT_EQ(FailEveryOpeningOf(
                {folder.Path("profiles.json")},
                [&] {
                  ProfileStore store = Launch();
                  EXPECT_THAT(store.List(), ElementsAre("Ann", "Bob", "Cy", "Fay"));
                  EXPECT_TRUE(store.Rename("Bob", "Bo"));
                  EXPECT_THAT(store.List(), ElementsAre("Ana", "Bo", "Cy", "Fay"));
                },
                false, 1),
            1);
  ProfileStore store = Launch();
  EXPECT_EQ(Offered(store), (Offers{{"Ana", 1}, {"Bo", 2}, {"Cy", 3}, {"Fay", 4}}));
}

// A player that the lists name but whose file the disk fails to tell of is kept, not offered: her name is hers still,
// in any case, and a new player or a renamed one takes another.
TEST_F(FourPlayers, ANewPlayerTakesNotTheNameOfOneKeptUnoffered) {
  ASSERT_GE(FailEveryOpeningOf(
                {folder.Path("profile-2.json")},
                [&] {
                  const RestrictedFolder unlisted(folder.Path(), S_IWUSR | S_IXUSR);
                  ProfileStore store = Launch();
                  EXPECT_THAT(store.List(), ElementsAre("Ann", "Cy", "Fay"));
                  EXPECT_FALSE(store.Add("bob"));
                  EXPECT_FALSE(store.Rename("Cy", "BOB"));
                  Create(store, "Eve", 5);
                  if (testing::Test::HasFailure()) _exit(EXIT_FAILURE);
                },
                true),
            2)
      << "this system lets no process make another's calls fail";
  ProfileStore store = Launch();
  EXPECT_EQ(Offered(store), (Offers{{"Ann", 1}, {"Bob", 2}, {"Cy", 3}, {"Fay", 4}, {"Eve", 5}}));
}

// Cy was renamed Bea while the copy of the list could not be written. The list fails its first read, and the copy
// offers him as Cy: a new player who asks for the name Bea meets the name that the list gives back, which is not
// given twice, and the lists stay sound.
TEST_F(FourPlayers, ANewPlayerTakesNotANameThatTheListGivesBack) {
  WriteList("profiles.json", Entries("Ann:1 Bob:2 Bea:3 Fay:4"));
  WriteList("profiles-copy.json", SOUND);
  ASSERT_EQ(FailEveryOpeningOf(
                {folder.Path("profiles.json")},
                [&] {
                  ProfileStore store = Launch();
                  EXPECT_THAT(store.List(), ElementsAre("Ann", "Bob", "Cy", "Fay"));
                  EXPECT_FALSE(store.Add("Bea"));
                  EXPECT_THAT(store.List(), ElementsAre("Ann", "Bob", "Bea", "Fay"));
                  Create(store, "Eve", 5);
                },
                false, 1),
            1)
      << "this system lets no process make another's calls fail";
  ProfileStore store = Launch();
  EXPECT_EQ(Offered(store), (Offers{{"Ann", 1}, {"Bob", 2}, {"Bea", 3}, {"Fay", 4}, {"Eve", 5}}));
}

// A mark or a number that no game gave, as in a damaged or hostile file, leaves every new player a number: it reads
// as no mark, and nothing above it is needed.
TEST_F(SavedFiles, AMarkThatNoGameGaveRefusesNoNewPlayer) {
  const struct {
    const char* mark;
    const char* entries;  // beside Ann and Bob
  } cases[] = {
      {"2147483647", ""}, {"2147483646", ""}, {"-7", ""},
      {"\"6\"", ""},      {"1e300", ""},      {"2", R"(, {"name": "Max", "number": 2147483647})"},
  };
  for (const auto& [mark, entries] : cases) {
    SCOPED_TRACE(Cat(mark, entries));
    for (const std::string& name : folder.Files()) std::filesystem::remove(folder.Path(name));
    LaunchWithAnnAndBob();
    const std::string list = Cat(R"({"version": 1, "highest_number": )", mark,
                                 R"(, "content": {"current": "Bob", "profiles": [{"name": "Ann", "number": 1}, )",
                                 R"({"name": "Bob", "number": 2})", entries, "]}}");
    for (const char* file : {"profiles.json", "profiles-copy.json"}) folder.Write(file, list);
    folder.Write("profile-2.json", Cat(R"({"version": 1, "highest_number": )", mark, R"(, "content": {"coins": 2}})"));
    {
      ProfileStore store = Launch();
      EXPECT_EQ(store.Load(), State(2));
      Create(store, "Zed", 3);
      Create(store, "Yan", 4);
    }
    EXPECT_TRUE(folder.Files().contains("profile-3.json") && folder.Files().contains("profile-4.json"));
    ProfileStore store = Launch();
    for (const char* name : {"Zed", "Yan"}) EXPECT_TRUE(store.Select(name)) << name;
    EXPECT_EQ(store.Load(), State(4));
  }
}

// A listing of the folder that the disk fails once, at the launch or as a player is made, in a folder that may be
// listed or only written: a first launch is still one, and the new player is taken and saved.
TEST_F(SavedFiles, AListingThatFailsOnceRefusesNothing) {
  const std::string listed = std::filesystem::canonical(folder.Path());
  const auto is_listing = [&](pid_t child, const __ptrace_syscall_info& call) {
    if (call.entry.nr == SYS_getdents64) return kill_points::WorksIn(child, listed, call);
    return call.entry.nr == SYS_openat && kill_points::Reaches(child, static_cast<int>(call.entry.args[0]), listed) &&
           kill_points::OpenedPath(child, call) == listed;
  };
  for (const bool first_launch : {true, false}) {
    if (!first_launch) LaunchWithAnnAndBob();
    std::map<std::string, std::string> before;
    for (const std::string& name : folder.Files()) before[name] = folder.Read(name).value();
    for (const bool unlisted : {false, true}) {
      SCOPED_TRACE(
          Cat(first_launch ? "a first launch" : "Ann and Bob", unlisted ? ", in a folder that cannot be listed" : ""));
      const int points = FailAtEachCall(
          is_listing,
          [&] {
            std::optional<RestrictedFolder> restricted;
            if (unlisted) restricted.emplace(folder.Path(), S_IWUSR | S_IXUSR);
            ProfileStore store = Launch();
            EXPECT_FALSE(store.ReadNone());
            EXPECT_EQ(store.Use(), FolderUse::Own);
            Create(store, "Zed", 3);
            EXPECT_FALSE(store.Failures().OwesNotice());
            if (testing::Test::HasFailure()) _exit(EXIT_FAILURE);
          },
          [&](int point) {
            SCOPED_TRACE(Cat("the listing that fails: ", point));
            EXPECT_TRUE(Launch().Select("Zed"));
            for (const std::string& name : folder.Files()) {
              if (!before.contains(name)) std::filesystem::remove(folder.Path(name));
            }
            for (const auto& [name, content] : before) folder.Write(name, content);
          });
      ASSERT_GE(points, 1) << "this system lets no process make another's calls fail";
    }
  }
}

// A listing that fails for any reason but a right refused, such as a network file system's stale handle, tells
// nothing of whether the folder may be listed: it is asked again, as one that the disk failed to read, and the file
// that no list names is found.
TEST_F(SavedFiles, AListingThatFailsForAnyReasonButARightIsAskedAgain) {
  LaunchWithAnnAndBob();
  folder.Write("profile-3.json", folder.Read("profile-2.json").value());
  std::map<std::string, std::string> before;
  for (const std::string& name : folder.Files()) before[name] = folder.Read(name).value();
  const std::string itself = std::filesystem::canonical(folder.Path());
  for (const int error : {EIO, ESTALE, ENOMEM}) {
    SCOPED_TRACE(std::strerror(error));
    int failed = 0;
    // The folder opened to be listed, not the place that the game keeps of it.
    const auto first_listing = [&](pid_t child, const __ptrace_syscall_info& call) {
      return failed == 0 && call.entry.nr == SYS_openat && (call.entry.args[2] & O_PATH) == 0 &&
             kill_points::OpenedPath(child, call) == itself && ++failed > 0;
    };
    ASSERT_EQ(FailEveryCall(
                  first_listing, [&] { EXPECT_THAT(Launch().List(), testing::Contains("PLAYER 3")); }, error),
              1);
    for (const auto& [name, content] : before) folder.Write(name, content);
  }
}

// A name that the game would refuse from a player is no name in a list that is mended: the other one's is taken, else
// a numbered one, and only a name that the game would take is saved in either file. A list that nothing gainsays keeps
// what an older game saved in it.
TEST_F(FourPlayers, ANameThatTheGameWouldRefuseIsTakenFromNoList) {
  const std::string joiner_first = Entries(R"(Ann:1 \u200DBob:2 Cy:3 Fay:4)");
  const Offers numbered{{"Ann", 1}, {"Cy", 3}, {"Fay", 4}, {"PLAYER 2", 0}};
  const Offers kept{{"Ann", 1}, {"\u200DBob", 2}, {"Cy", 3}, {"Fay", 4}};
  const struct {
    const char* what;
    std::string list, copy;
    Offers offered;
  } cases[] = {
      {"a line separator", Entries(R"(Ann:1 Bob\u2028:2 Cy:3 Fay:4)"), SOUND, ALL_FOUR},
      {"a lone variation selector", Entries(R"(Ann:1 \uFE0F:2 Cy:3 Fay:4)"), SOUND, ALL_FOUR},
      {"a joiner first", joiner_first, SOUND, ALL_FOUR},
      {"a joiner first in the copy as well, as an older game saved it", joiner_first, joiner_first, kept},
      {"a joiner first and no copy", joiner_first, "", kept},
  };
  for (const auto& [what, list, copy, offered] : cases) {
    SCOPED_TRACE(what);
    WriteList("profiles.json", list);
    WriteList("profiles-copy.json", copy);
    ProfileStore store = Launch();
    EXPECT_EQ(Offered(store), offered);
    EXPECT_EQ(store.TakeNoticeOfLostNames(), offered == numbered);
    EXPECT_TRUE(store.Select("Cy") && store.Save(State(3)));
    const Value copy_file = ParseJson(folder.Read("profiles-copy.json").value());
    std::vector<std::string> saved;
    for (const Value& entry : copy_file["content"]["profiles"].Items()) saved.push_back(entry["name"].ToString());
    EXPECT_EQ(saved, store.List());
    EXPECT_EQ(folder.Read("profiles.json"), folder.Read("profiles-copy.json"));
    for (const char* aside : {"profiles.json.damaged-1", "profiles-copy.json.damaged-1"}) {
      std::filesystem::remove(folder.Path(aside));
    }
  }
}

// Where the folder may be written but not listed, each profile that the list or its copy names is looked up by its
// name: only a file that neither names cannot be found, and a new profile still takes another number.
TEST_F(FourPlayers, AFolderThatCannotBeListedLosesNoListedProfile) {
  const struct {
    const char* what;
    std::string list, copy;
    Offers offered;
  } cases[] = {
      {"a deleted entry", Entries("Ann:1 Cy:3 Fay:4"), SOUND, ALL_FOUR},
      {"an entry that only the list has", SOUND, Entries("Ann:1 Bob:2 Cy:3"), ALL_FOUR},
      {"an unreadable list", "{", SOUND, ALL_FOUR},
      {"a file that neither names", Entries("Ann:1 Bob:2 Cy:3"), Entries("Ann:1 Bob:2 Cy:3"),
       Offers(ALL_FOUR.begin(), ALL_FOUR.end() - 1)},
  };
  for (const auto& [what, list, copy, offered] : cases) {
    SCOPED_TRACE(what);
    if (list == "{") {
      folder.Write("profiles.json", list);
    } else {
      WriteList("profiles.json", list);
    }
    WriteList("profiles-copy.json", copy);
    const std::optional<std::string> fays_file = folder.Read("profile-4.json");
    {
      const RestrictedFolder unlisted(folder.Path(), S_IWUSR | S_IXUSR);
      ProfileStore store = Launch();
      EXPECT_EQ(store.Current().name, "Cy");
      EXPECT_EQ(Offered(store), offered);
      EXPECT_FALSE(store.TakeNoticeOfLostNames());
      Create(store, "Zed", 5);
      ProfileStore again = Launch();
      EXPECT_EQ(Offered(again).size(), offered.size() + 1);
    }
    EXPECT_EQ(folder.Read("profile-4.json"), fays_file);
    std::filesystem::remove(folder.Path("profile-5.json"));
    std::filesystem::remove(folder.Path("profiles.json.damaged-1"));
  }
}

// A look-up that the disk fails, of a file that still opens, costs nothing: opening it tells whether it is there.
// Nothing is dropped, written, renamed onto or counted free on a guess, and nothing needs telling. The next launch, on
// a disk that reads, finds every player as they were, in a folder that may be listed and in one that may not.
TEST_F(FourPlayers, ALookUpThatTheDiskFailsCostsNothing) {
  const auto play_cy = [](ProfileStore& store) {
    EXPECT_TRUE(store.Select("Cy"));
    store.Save(State(3));
  };
  const Offers without_bob{{"Ann", 1}, {"Cy", 3}, {"Fay", 4}};
  const struct {
    const char* what;
    std::function<void()> arrange;
    std::set<std::string> unknown;  // the names whose look-ups fail
    std::function<void(ProfileStore&, bool unlisted)> act;
    Offers offered;                           // at the next launch
    std::map<std::string, std::string> kept;  // files that hold this then
    std::set<std::string> absent;
  } cases[] = {
      // Opened, the file tells that it is there.
      {"the file of a profile with one set aside, as it is deleted",
       [this] { folder.Write("profile-2.json.damaged-1", "{ old"); },
       {"profile-2.json"},
       [](ProfileStore& store, bool) { EXPECT_TRUE(store.Delete("Bob")); },
       without_bob,
       {{"profile-2.json.damaged-1", "{ old"}},
       {"profile-2.json"}},
      {"an older file set aside, as the list is set aside",
       [this] {
         folder.Write("profiles.json.damaged-1", "{ old");
         folder.Write("profiles.json", "{ new");
       },
       {"profiles.json.damaged-1"},
       [&](ProfileStore& store, bool) { play_cy(store); },
       ALL_FOUR,
       {{"profiles.json.damaged-1", "{ old"}, {"profiles.json.damaged-2", "{ new"}}},
      {"a damaged list, as it is set aside and mended",
       [this] { folder.Write("profiles.json", "{ new"); },
       {"profiles.json"},
       [&](ProfileStore& store, bool) { play_cy(store); },
       ALL_FOUR,
       {{"profiles.json.damaged-1", "{ new"}}},
      {"the file of a profile, as the profiles are found",
       [] {},
       {"profile-2.json"},
       [&](ProfileStore& store, bool) {
         EXPECT_TRUE(store.Select("Bob"));
         play_cy(store);
       },
       ALL_FOUR},
      {"the mark of a delete, as a new profile takes a number",
       [this] { folder.Write("profile-5.json.deleted", ""); },
       {"profile-5.json.deleted"},
       [](ProfileStore& store, bool) { Create(store, "Zed", 6); },
       {{"Ann", 1}, {"Bob", 2}, {"Cy", 3}, {"Fay", 4}, {"Zed", 6}},
       {{"profile-5.json.deleted", ""}},
       {"profile-5.json"}},
      {"the mark of a delete stopped before the list was saved",
       [this] {
         folder.Write("profile-2.json.damaged-1", "{ old");
         std::filesystem::remove(folder.Path("profile-2.json"));
         folder.Write("profile-2.json.deleted", "");
       },
       {"profile-2.json.deleted"},
       [&](ProfileStore& store, bool) {
         EXPECT_FALSE(store.Select("Bob"));
         play_cy(store);
       },
       without_bob,
       {{"profile-2.json.damaged-1", "{ old"}}},
  };
  std::map<std::string, std::string> files;
  for (const std::string& name : folder.Files()) files[name] = folder.Read(name).value();
  int failed = 0;
  for (const bool unlisted : {false, true}) {
    for (const auto& [what, arrange, unknown, act, offered, kept, absent] : cases) {
      SCOPED_TRACE(Cat(what, unlisted ? ", in a folder that cannot be listed" : ""));
      for (const std::string& name : folder.Files()) std::filesystem::remove(folder.Path(name));
      for (const auto& [name, content] : files) folder.Write(name, content);
      arrange();
      std::set<std::string> paths;
      for (const std::string& name : unknown) paths.insert(folder.Path(name));
      std::optional<RestrictedFolder> restricted;
      if (unlisted) restricted.emplace(folder.Path(), S_IWUSR | S_IXUSR);
      const int failures = FailEveryLookUpOf(paths, [&] {
        ProfileStore store = Launch();
        EXPECT_FALSE(store.TakeNoticeOfLostNames());
        act(store, unlisted);
        EXPECT_FALSE(store.Failures().OwesNotice());
      });
      ASSERT_GE(failures, 0) << "this system lets no process make another's calls fail";
      failed += failures;
      ProfileStore store = Launch();
      EXPECT_FALSE(store.TakeNoticeOfLostNames());
      EXPECT_EQ(Offered(store), offered);
      restricted.reset();
      for (const auto& [name, content] : kept) EXPECT_EQ(folder.Read(name), content) << name;
      for (const std::string& name : absent) EXPECT_FALSE(folder.Read(name)) << name;
    }
  }
  EXPECT_GT(failed, 0);
}

// Each look-up that the disk fails in turn, at the launch and in a delete, a new profile or a save: the next launch,
// on a disk that reads, finds every player with the game last saved, and none that was shown gone; no file set aside
// is written over, and a change that does not go through is told, once. Bob has a file set aside beside his own, Fay
// only one set aside, and a deleted profile left its mark beside its own.
TEST_F(FourPlayers, EachLookUpThatTheDiskFailsCostsNothing) {
  folder.Write("profile-2.json.damaged-1", "{ old Bob");
  std::filesystem::remove(folder.Path("profile-4.json"));
  folder.Write("profile-4.json.damaged-1", "{ old Fay");
  folder.Write("profile-5.json.damaged-1", "{ deleted");
  folder.Write("profile-5.json.deleted", "");
  folder.Write("profiles.json.damaged-1", "{ older list");
  const Offers everyone{{"Ann", 1}, {"Bob", 2}, {"Cy", 3}, {"Fay", 0}};
  const auto without = [&](std::string_view name) {
    Offers rest = everyone;
    std::erase_if(rest, [&](const auto& offer) { return offer.first == name; });
    return rest;
  };
  const auto save_cy = [](ProfileStore& store, bool) { return store.Select("Cy") && store.Save(State(33)); };
  const Offers cy_saved{{"Ann", 1}, {"Bob", 2}, {"Cy", 33}, {"Fay", 0}};
  Offers with_eve = everyone;
  with_eve.emplace_back("Eve", 9);
  // Made while the lists could not be read, a new player is found by its file alone, under its number.
  Offers with_eve_numbered = everyone;
  with_eve_numbered.emplace_back("PLAYER 6", 0);
  const struct {
    const char* what;
    const char* damaged_list;  // put in the list's place before the launch
    std::function<bool(ProfileStore&, bool unlisted)> act;
    Offers unchanged, changed;    // at the next launch, as where `act` answered false or true
    Offers found_by_number = {};  // or else, with the names lost
  } cases[] = {
      {"the delete of a player with a file set aside", nullptr, [](ProfileStore& s, bool) { return s.Delete("Bob"); },
       everyone, without("Bob")},
      {"the delete of a player of whom only a file set aside is left", nullptr,
       [](ProfileStore& s, bool) { return s.Delete("Fay"); }, everyone, without("Fay")},
      {"the delete of a player", nullptr, [](ProfileStore& s, bool) { return s.Delete("Cy"); }, everyone,
       without("Cy")},
      {"a new player", nullptr,
       [](ProfileStore& s, bool) { return s.Add("Eve") && s.Select("Eve") && s.Save(State(9)); }, everyone, with_eve,
       with_eve_numbered},
      {"a save", nullptr, save_cy, everyone, cy_saved},
      {"a save after a launch that sets the list aside", "{ new list", save_cy, everyone, cy_saved},
  };
  const auto is_set_aside = [](const std::string& name) { return name.find(".damaged-") != std::string::npos; };
  // What the child process answered: 0 for false, 1 for true.
  auto* const answer =
      static_cast<int*>(mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(answer, MAP_FAILED);
  for (const bool unlisted : {false, true}) {
    for (const auto& [what, damaged_list, act, unchanged, changed, found_by_number] : cases) {
      SCOPED_TRACE(Cat(what, unlisted ? ", in a folder that cannot be listed" : ""));
      if (damaged_list) folder.Write("profiles.json", damaged_list);
      std::map<std::string, std::string> before;
      for (const std::string& name : folder.Files()) before[name] = folder.Read(name).value();
      std::optional<RestrictedFolder> restricted;
      const auto restrict = [&] {
        if (unlisted) restricted.emplace(folder.Path(), S_IWUSR | S_IXUSR);
      };
      const auto run = [&] {
        const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        const int parts = result.total_part_count();
        *answer = -1;
        ProfileStore store = Launch();
        EXPECT_FALSE(store.TakeNoticeOfLostNames());
        const bool done = act(store, unlisted);
        *answer = done ? 1 : 0;
        // Told once: as a delete stopped, or else as files that cannot be read or a save that failed,
        // or as a folder of which nothing can be read, at the first menu.
        if (!done) {
          const bool stopped = store.TakeNoticeOfStoppedDelete() || store.TakeNoticeOfFailedDelete();
          EXPECT_NE(stopped, store.Failures().OwesNotice() || store.ReadNone());
        }
        if (result.total_part_count() != parts) _exit(EXIT_FAILURE);
      };
      restrict();
      const int made = FailAtEveryLookUp(folder.Path(), run, [&](int point) {
        SCOPED_TRACE(point < 0 ? std::string("no look-up failing") : Cat("look-up ", point, " failing"));
        restricted.reset();
        EXPECT_GE(*answer, 0);
        if (point < 0) {
          EXPECT_EQ(*answer, 1);
        }
        ProfileStore next = Launch();
        const bool names_lost = next.TakeNoticeOfLostNames();
        const Offers found = Offered(next);
        EXPECT_EQ(names_lost, !found_by_number.empty() && found == found_by_number);
        if (names_lost) {
          EXPECT_EQ(found, found_by_number);
        } else if (*answer == 1) {
          EXPECT_EQ(found, changed);
        } else {
          EXPECT_THAT(found, testing::AnyOf(unchanged, changed));
        }
        std::map<std::string, std::string> now;
        for (const std::string& name : folder.Files()) now[name] = folder.Read(name).value();
        for (const auto& [name, content] : before) {
          if (is_set_aside(name)) {
            EXPECT_EQ(now[name], content) << name << " was written over";
          }
        }
        // A damaged list is kept, where it was or set aside.
        if (damaged_list) {
          EXPECT_TRUE(std::ranges::any_of(now, [&](const auto& file) { return file.second == damaged_list; }));
        }
        for (const std::string& name : folder.Files()) {
          if (!before.contains(name)) std::filesystem::remove(folder.Path(name));
        }
        for (const auto& [name, content] : before) folder.Write(name, content);
        restrict();
      });
      restricted.reset();
      EXPECT_GT(made, 0) << "this system lets no process make another's calls fail";
      if (damaged_list) folder.Write("profiles.json", before.at("profiles-copy.json"));
    }
  }
  munmap(answer, sizeof(int));
}

// The calls that a failing disk may fail, by what they do in the saves folder.
enum Calls : unsigned {
  OPENS = 1 << 0,        // of a file, to read it
  READS = 1 << 1,        // of a file opened
  FILE_STATUS = 1 << 2,  // the status of a file opened
  LOOK_UPS = 1 << 3,     // of a file's status, by its name
  LISTINGS = 1 << 4,     // the folder opened to be listed or locked, its status and its entries
  WRITES = 1 << 5,       // a file made, written, synced, renamed or removed
  LOCK_OPENS = 1 << 6,   // the lock's file, and the folder opened to be locked
  LOCKS = 1 << 7,        // a lock taken
  READING = OPENS | READS | FILE_STATUS | LOOK_UPS | LISTINGS,
  ANY = READING | WRITES | LOCK_OPENS | LOCKS,
};

// What the child's descriptor opens, empty where it cannot be told.
std::string Target(pid_t child, int descriptor) {
  std::string target(PATH_MAX, '\0');
  const std::string link = Cat("/proc/", child, "/fd/", descriptor);
  const ssize_t size = descriptor < 0 ? -1 : readlink(link.c_str(), target.data(), target.size());
  target.resize(size < 0 ? 0 : static_cast<std::size_t>(size));
  return target;
}

// What the call does in the folder (given as the system names it), and the path that it reaches; 0 for a call that
// reaches nothing there, or the folder's look-up of itself.
unsigned CallsOf(pid_t child, const std::string& folder, const __ptrace_syscall_info& call, std::string& path) {
  static const std::set<long> by_descriptor{SYS_read,      SYS_pread64,   SYS_readv,   SYS_getdents64, SYS_write,
                                            SYS_pwrite64,  SYS_writev,    SYS_pwritev, SYS_pwritev2,   SYS_fsync,
                                            SYS_fdatasync, SYS_ftruncate, SYS_flock,   SYS_fstat};
  static const std::set<long> by_name{SYS_openat,   SYS_newfstatat, SYS_renameat, SYS_renameat2,
                                      SYS_unlinkat, SYS_linkat,     SYS_mkdirat};
  const long number = static_cast<long>(call.entry.nr);
  const int at = static_cast<int>(call.entry.args[0]);
  bool of_descriptor = by_descriptor.contains(number);
  if (of_descriptor) {
    path = Target(child, at);
  } else if (by_name.contains(number) && kill_points::Reaches(child, at, folder)) {
    path = kill_points::OpenedPath(child, call);
    // An empty name, as the status of what the descriptor opens is asked.
    if (path.ends_with('/')) {
      path.pop_back();
      of_descriptor = true;
    }
  } else {
    return 0;
  }
  if (path != folder && !path.starts_with(folder + "/")) return 0;
  if (path.starts_with(Cat(folder, "/", FolderLock::FILE_NAME))) return number == SYS_flock ? LOCKS : LOCK_OPENS;
  switch (number) {
    case SYS_flock: return LOCKS;
    case SYS_openat:
      if (path == folder) return LISTINGS | LOCK_OPENS;
      return (call.entry.args[2] & O_CREAT) != 0 ? WRITES : OPENS;
    case SYS_newfstatat:
    case SYS_fstat:
      if (of_descriptor) return path == folder ? LISTINGS : FILE_STATUS;
      return path == folder ? 0u : unsigned{LOOK_UPS};
    case SYS_getdents64: return LISTINGS;
    case SYS_read:
    case SYS_pread64:
    case SYS_readv: return READS;
    default: return WRITES;
  }
}

// What a failing disk does in one launch: the `at`-th call of the kinds given that reaches a file whose name starts
// with `file` fails with `error`, or every one from there on. No kinds: a disk that reads.
struct Fault {
  unsigned calls = 0;
  const char* file = "";
  int error = EIO;
  int at = 0;
  bool from_then_on = false;

  bool Picks(unsigned kinds, const std::string& path, const std::string& folder) const {
    return (kinds & calls) != 0 && ((!*file && path == folder) || path.starts_with(Cat(folder, "/", file)));
  }
  std::string Describe() const {
    if (calls == 0) return "a disk that reads";
    static const std::map<unsigned, const char*> names{{OPENS, "opens"},
                                                       {READS, "reads"},
                                                       {FILE_STATUS, "looks at open files"},
                                                       {LOOK_UPS, "look-ups"},
                                                       {LISTINGS, "listings"},
                                                       {WRITES, "writes"},
                                                       {LOCK_OPENS, "lock's opens"},
                                                       {LOCKS, "locks"},
                                                       {READING, "every reading call"},
                                                       {ANY, "every call"}};
    return Cat(names.at(calls), *file ? Cat(" of ", file) : "", " failing with ", strerrorname_np(error),
               from_then_on ? " from the " : " at the ", at, from_then_on ? "th on" : "th only");
  }
};

// Words of the message dialog, as the game tells them: of a change refused, of a failed read or save, and of the
// folder at the launch.
struct Told {
  std::array<std::array<char, 16>, 6> words{};
  int count = 0;

  void Add(std::string_view word) {
    if (count == static_cast<int>(words.size())) return;
    std::ranges::copy(word.substr(0, words[0].size() - 1), words[count++].begin());
  }
  bool Has(std::string_view word) const {
    return std::ranges::any_of(words.begin(), words.begin() + count,
                               [&](const auto& told) { return told.data() == word; });
  }
  bool HasAny(std::initializer_list<std::string_view> some) const {
    return std::ranges::any_of(some, [&](std::string_view word) { return Has(word); });
  }
  std::string All() const {
    std::vector<std::string> all;
    for (int i = 0; i < count; ++i) all.emplace_back(words[i].data());
    return Cat("[", Join(all, " "), "]");
  }
};

// The notices of failed reads and saves that the game tells next, all of them, as the menu does once the player is
// free.
void TellFailures(ProfileStore& store, Told& told) {
  for (std::string_view notice; !(notice = store.Failures().NextNotice()).empty();) {
    told.Add(store.Failures().TakeNextNotice());
  }
}

// One launch of a chain: the current player's game checked, a new player, a rename back and forth of Cy, a game played
// and saved, another player chosen, and last a delete, which nothing saved after it covers up. Each step names players
// by their coins: the first of them that the launch offers is the one that it is made on.
enum Step { SECOND_GAME = -2, LAUNCH = 0, NEW_PLAYER, RENAME, PLAY, CHOOSE, DELETE, STEPS };

struct Plan {
  const char* new_player;
  int new_coins;
  bool only_at_a_first_launch;
  std::vector<const char*> doomed, players;
  int coins;
  std::vector<const char*> chosen;
};

// The highest number is given up in the first launch, and taken in the second.
const Plan PLANS[] = {
    {"Eve", 50, true, {"Fay"}, {"Ann", "Eve"}, 21, {"Bob", "Eve"}},
    {"Gus", 51, false, {"Bob"}, {"Gus", "Ann"}, 22, {"Ann", "Eve"}},
    {"Hal", 52, false, {"Gus", "Eve"}, {"Ann", "Hal"}, 23, {"Fay", "Cy", "Cyd"}},
};

struct StepRecord {
  int made = -1;  // -1 where the step had no one to be made on
  bool saved = false;
  int coins = -1;              // of the game loaded, where one was
  bool numbered = false;       // a player offered under a number, whose name the launch could not read
  bool nothing_saved = false;  // of the game chosen: nothing was ever saved of it
  std::array<char, 16> on{}, to{};
  Told told;
};

// What a launch did, as the child process saw it.
struct LaunchRecord {
  bool ended = false;
  bool held = false;           // this game holds the folder
  bool held_for_both = false;  // a second game took it as well, while this one held it
  FolderUse use = FolderUse::Own;
  int step = LAUNCH;
  int fault_step = -1;                // where the first call failed
  std::array<char, 32> fault_file{};  // what it reached in the folder
  StepRecord steps[STEPS];
};

// The game of each player that a launch offers, by name.
using Games = std::map<std::string, int>;
constexpr int ABSENT = -1;

class ChangesOnAFailingDisk : public FourPlayers, public testing::WithParamInterface<std::tuple<bool, bool>> {
 protected:
  std::map<std::string, std::string> Snapshot() const {
    std::map<std::string, std::string> files;
    for (const std::string& name : folder.Files()) files[name] = folder.Read(name).value();
    return files;
  }
  // Put back as plain writes: the next run reads them, and no crash comes in between.
  void Restore(const std::map<std::string, std::string>& files) const {
    for (const std::string& name : folder.Files()) {
      if (!files.contains(name)) std::filesystem::remove(folder.Path(name));
    }
    for (const auto& [name, content] : files) std::ofstream(folder.Path(name), std::ios::binary) << content;
  }

  // The launch in the child process: the folder locked as the game does, and each step of the plan.
  void Play(const Plan& plan, LaunchRecord& record) {
    record = {};
    FolderLock lock(folder.Path());
    record.held = lock.Hold() == FolderLock::State::Held;
    if (record.held) {
      record.step = SECOND_GAME;
      record.held_for_both = FolderLock(folder.Path()).Hold() == FolderLock::State::Held;
      record.step = LAUNCH;
    }
    // As the game uses it.
    const FolderUse use = lock.HeldElsewhere()         ? FolderUse::Shared
                          : lock.Opened().Unreadable() ? FolderUse::Unreadable
                          : record.held                ? FolderUse::Own
                                                       : FolderUse::Unlocked;
    ProfileStore store(lock.Opened(), log, use);
    record.use = store.Use();
    const auto first_offered = [&](const std::vector<const char*>& names) -> const char* {
      for (const char* name : names) {
        if (std::ranges::count(store.List(), name) > 0) return name;
      }
      return nullptr;
    };
    const auto step = [&](Step which, const char* on, const std::function<void(StepRecord&)>& make) {
      record.step = which;
      StepRecord& made = record.steps[which];
      if (!on) return;
      std::ranges::copy(std::string_view(on).substr(0, made.on.size() - 1), made.on.begin());
      make(made);
      TellFailures(store, made.told);
    };
    // The current player's game is loaded and saved back, as the menu checks it; a game that loads not is damaged
    // only where it was read whole.
    const auto check = [&](StepRecord& made) {
      made.numbered = store.HasNumberedName(made.on.data());
      const bool has_saved_state = store.HasSavedState();
      made.nothing_saved = !has_saved_state;
      const std::optional<Value> state = store.Load();
      made.made = state.has_value();
      if (state) {
        made.coins = (*state)["coins"].AsInt().value_or(-1);
        made.saved = store.Save(*state);
      } else if (has_saved_state && !store.CouldNotReadCurrent()) {
        made.told.Add("corrupt");
      }
    };
    const CurrentProfile current = store.Current();
    step(LAUNCH, current.status == ProfileStatus::NoProfiles ? "" : current.name.c_str(), [&](StepRecord& made) {
      if (store.Use() == FolderUse::Unreadable) made.told.Add(store.ReadNone() ? "cannotreadany" : "cannotopen");
      if (store.Use() == FolderUse::Shared) made.told.Add("folderinuse");
      if (store.Use() == FolderUse::Unlocked) made.told.Add("cannotlock");
      if (store.TakeNoticeOfLostNames()) made.told.Add("lostnames");
      if (current.status == ProfileStatus::DamagedList) made.told.Add("corrupt");
      if (current.status == ProfileStatus::Selected) check(made);
    });
    const bool first_launch = store.List().empty();
    step(NEW_PLAYER, !plan.only_at_a_first_launch || first_launch ? plan.new_player : nullptr, [&](StepRecord& made) {
      made.made = store.Add(plan.new_player);
      if (!made.made) made.told.Add(store.Failures().TakeReadNotice() ? "notadded" : "existprofile");
      made.saved = made.made && store.Select(plan.new_player) && store.Save(State(plan.new_coins));
    });
    const char* renamed = first_offered({"Cy", "Cyd"});
    step(RENAME, renamed, [&](StepRecord& made) {
      const std::string_view new_name = renamed == std::string_view("Cy") ? "Cyd" : "Cy";
      std::ranges::copy(new_name, made.to.begin());
      made.made = store.Rename(renamed, new_name);
      if (!made.made) made.told.Add("existprofile");
      made.saved = made.made && !store.Failures().OwesNotice();
    });
    step(PLAY, first_offered(plan.players), [&](StepRecord& made) {
      made.made = store.Select(made.on.data());
      made.saved = made.made && store.Save(State(plan.coins));
    });
    step(CHOOSE, first_offered(plan.chosen), [&](StepRecord& made) {
      if (store.Select(made.on.data())) check(made);
    });
    step(DELETE, first_offered(plan.doomed), [&](StepRecord& made) {
      made.made = store.Delete(made.on.data());
      if (store.TakeNoticeOfStoppedDelete()) made.told.Add("notdeleted");
      if (store.TakeNoticeOfFailedDelete()) made.told.Add("cannotdelete");
    });
    record.step = STEPS;
    record.ended = true;
  }

  // Checks what one launch did against the fault, and against what the next launch, on a disk that reads, finds.
  // Answers what that launch offers.
  Games Check(const Games& before, const Plan& plan, const Fault& fault, int failed, const LaunchRecord& record,
              const std::map<std::string, std::string>& files_before) {
    EXPECT_TRUE(record.ended) << "the launch broke off";
    Told all;
    for (const StepRecord& step : record.steps) {
      for (int i = 0; i < step.told.count; ++i) all.Add(step.told.words[i].data());
    }
    SCOPED_TRACE(Cat("told ", all.All()));
    const bool reading = (fault.calls & ~READING) == 0, writing = fault.calls == WRITES;
    // The words told are true of the fault.
    if (failed == 0) {
      EXPECT_EQ(all.count, 0) << "a disk that reads gave no cause";
    }
    EXPECT_FALSE(all.Has("corrupt")) << "no file was damaged";
    EXPECT_FALSE(all.Has("lostnames")) << "no name was lost";
    EXPECT_FALSE(all.Has("folderinuse")) << "no other game is running";
    if (all.Has("notallowed")) {
      EXPECT_EQ(fault.error, EACCES) << "told that a file may not be read";
    }
    if (fault.error == EACCES && reading && failed > 0) {
      EXPECT_FALSE(all.Has("cannotread")) << "a file that may not be read was told as one that the disk failed";
    }
    // A look-up that fails is answered by opening the file.
    if (fault.calls == LOOK_UPS) {
      EXPECT_EQ(all.count, 0) << "a look-up that failed was not answered by opening the file";
    }
    if (writing) {
      EXPECT_FALSE(all.HasAny({"cannotread", "notallowed", "notdeleted", "notadded", "cannotreadany", "cannotopen"}))
          << "only writing failed";
    }
    if (all.Has("cannotdelete")) {
      EXPECT_TRUE(fault.calls & WRITES) << "told that the files cannot be changed";
    }
    if (all.Has("notdeleted")) {
      EXPECT_TRUE(fault.calls & READING) << "told that a delete was stopped by what could not be read";
    }
    // A change that meets a failed read may fail to be saved, but none after it.
    if (reading && !fault.from_then_on) {
      for (int which = LAUNCH; which < STEPS; ++which) {
        EXPECT_TRUE(which == record.fault_step || !record.steps[which].told.Has("cannotsave"))
            << "one failed read kept step " << which << " from being saved";
      }
    }
    if (all.Has("cannotreadany")) {
      EXPECT_TRUE(std::ranges::any_of(files_before, [](const auto& file) { return !file.first.starts_with("lock"); }))
          << "told that nothing in an empty folder can be read";
      EXPECT_TRUE(fault.from_then_on) << "told that nothing can be read after one failure";
    }
    // A game that does not hold the folder is told so; one that does keeps a second game out.
    if (record.held) {
      EXPECT_FALSE(record.held_for_both) << "a second game would play as the holder as well";
    } else {
      EXPECT_TRUE(fault.calls & (LOCKS | LOCK_OPENS | LISTINGS));
      EXPECT_GT(record.steps[LAUNCH].told.count, 0) << "a game that could not lock the folder was not told";
    }
    // What each step was shown to do, and what it may have left at the next launch.
    std::map<std::string, std::set<int>> allowed;
    for (const auto& [name, coins] : before) allowed[name] = {coins};
    const auto may = [&](const std::string& name) -> std::set<int>& {
      return allowed.try_emplace(name, std::set<int>{ABSENT}).first->second;
    };
    std::vector<std::pair<std::string, std::string>> either;  // exactly one of them
    bool numbered_allowed = false;
    Told so_far;
    const bool owned = record.use == FolderUse::Own;
    // A player whose own file failed to be read plays a game other than the one stored: what she changes is turned
    // away, as she was told, until a load of her reads the file whole.
    std::string unread_game;
    for (int which = LAUNCH; which < STEPS; ++which) {
      const StepRecord& step = record.steps[which];
      for (int i = 0; i < step.told.count; ++i) so_far.Add(step.told.words[i].data());
      if (step.made < 0) continue;
      SCOPED_TRACE(Cat("step ", which, " on ", step.on.data()));
      const std::string on = step.on.data();
      // A failed save is told once in a run, and a file that could not be read turns away what would take its place.
      const bool told = so_far.HasAny({"cannotsave", "cannotread", "notallowed"});
      const bool kept = step.saved && !told;
      if ((which == LAUNCH || which == CHOOSE) && step.made == 0 && which == record.fault_step &&
          std::string_view(record.fault_file.data()).starts_with("profile-")) {
        unread_game = on;
      }
      if (which == CHOOSE && step.made == 1 && on == unread_game) unread_game.clear();
      if (!fault.from_then_on && which > record.fault_step && on != unread_game) {
        EXPECT_TRUE(step.made == 1 && (step.saved || which == DELETE || which == LAUNCH))
            << "a change after a single failure did not go through";
      }
      switch (which) {
        case LAUNCH:
        case CHOOSE:
          if (step.numbered || (step.made == 0 && step.nothing_saved)) break;
          if (step.made == 1) {
            EXPECT_TRUE(may(on).contains(step.coins)) << on << " holds another's game: " << step.coins;
          } else {
            EXPECT_TRUE(so_far.HasAny({"cannotread", "notallowed", "cannotreadany", "cannotopen", "folderinuse"}))
                << on << "'s game was not loaded, untold";
          }
          break;
        case NEW_PLAYER:
          if (step.made == 0) {
            EXPECT_TRUE(step.told.HasAny({"notadded", "existprofile"}));
            EXPECT_FALSE(step.told.Has("existprofile") && !before.contains(on) && record.steps[LAUNCH].told.count == 0)
                << "a free name was refused as taken";
            break;
          }
          if (!kept) {
            EXPECT_TRUE(told) << "the new player's save failed untold";
            numbered_allowed = true;
          }
          may(on) = kept ? std::set<int>{plan.new_coins} : std::set<int>{ABSENT, plan.new_coins};
          break;
        case RENAME: {
          if (step.made == 0) break;
          // Cy is one player under either name: a launch that could not read the list may offer the name that its
          // copy gives.
          const std::string to = step.to.data();
          std::set<int> games = may(on);
          games.insert(may(to).begin(), may(to).end());
          games.erase(ABSENT);
          if (on == unread_game) unread_game = to;
          if (kept) {
            may(to) = games;
            may(on) = {ABSENT};
          } else {
            EXPECT_TRUE(told) << "a rename was not saved, untold";
            games.insert(ABSENT);
            may(to) = games;
            may(on).insert(ABSENT);
            either.emplace_back(on, to);
          }
          break;
        }
        case DELETE:
          // Shown gone, the player is gone; kept, she is there with her game.
          if (step.made == 1) {
            may(on) = {ABSENT};
          } else {
            EXPECT_TRUE(step.told.HasAny({"notdeleted", "cannotdelete"})) << "a delete not made was not told";
          }
          break;
        case PLAY:
          if (kept) {
            may(on) = {plan.coins};
          } else {
            EXPECT_TRUE(told) << "a game was not saved, untold";
            may(on).insert(plan.coins);
          }
          break;
      }
    }
    // Nothing of a folder that this game does not own lasts.
    if (!owned) allowed.clear();
    if (!owned) {
      for (const auto& [name, coins] : before) allowed[name] = {coins};
      either.clear();
      numbered_allowed = false;
    }
    ProfileStore next = Launch();
    EXPECT_NE(next.Current().status, ProfileStatus::DamagedList);
    Games after;
    for (const auto& [name, coins] : Offered(next)) after[name] = coins;
    EXPECT_EQ(next.TakeNoticeOfLostNames(), numbered_allowed && std::ranges::any_of(after, [](const auto& game) {
                                              return game.first.starts_with("PLAYER ");
                                            }));
    for (const auto& [name, games] : allowed) {
      const int found = after.contains(name) ? after[name] : ABSENT;
      EXPECT_TRUE(games.contains(found)) << name << (found == ABSENT ? " is gone" : Cat(" holds ", found));
    }
    for (const auto& [name, coins] : after) {
      if (allowed.contains(name)) continue;
      EXPECT_TRUE(numbered_allowed && name.starts_with("PLAYER ") && std::exchange(numbered_allowed, false))
          << name << " was never made";
    }
    for (const auto& [name, to] : either) {
      EXPECT_NE(after.contains(name), after.contains(to)) << name << "'s game is gone or doubled";
    }
    // Nothing read was damaged: nothing is set aside, and what was set aside before stays as it was.
    const std::map<std::string, std::string> files = Snapshot();
    for (const auto& [name, content] : files) {
      if (name.find(".damaged-") == std::string::npos) continue;
      EXPECT_TRUE(files_before.contains(name) && files_before.at(name) == content) << name << " was set aside";
    }
    for (const auto& [name, content] : files_before) {
      if (name.find(".damaged-") != std::string::npos) {
        EXPECT_TRUE(files.contains(name)) << name << " was lost";
      }
    }
    return after;
  }
};

// What the player changes over three launches, each on a disk that fails in its own way, and each followed by a
// launch on a disk that reads: every change either goes through, and that launch shows it, or the player is told at
// the time, in words true of the fault; a change that was not made leaves things as they were, and none lost untold.
// No refusal outlasts its cause: after one failure every later change goes through, but one to a player whose own file
// could not be read, until a load of her reads it.
// No player is lost or holds another's game, nothing is taken for damaged, and a game that cannot lock the folder
// does not act as its holder. The faults of each launch are drawn from a fixed sequence: one kind of call (opens,
// reads, looks at files opened or by name, listings, writes, the lock's opens and locks, or all that read), of one file
// or any, failing with one of the errors that a disk, a network file system or a short system gives, once or from
// then on; and chains in which one launch leaves the next what it needs to fail are played as they are.
TEST_P(ChangesOnAFailingDisk, ReachTheDiskOrAreTold) {
  const auto [unlisted, from_then_on] = GetParam();
  folder.Write("profile-2.json.damaged-1", "{ old Bob");
  const std::map<std::string, std::string> four_players = Snapshot();
  const std::string followed = std::filesystem::canonical(folder.Path());
  auto* const record = static_cast<LaunchRecord*>(
      mmap(nullptr, sizeof(LaunchRecord), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(record, MAP_FAILED);
  std::optional<RestrictedFolder> restricted;
  const auto restrict = [&] {
    if (unlisted) restricted.emplace(folder.Path(), S_IWUSR | S_IXUSR);
  };
  const auto launch = [&](const Plan& plan, const Fault& fault, std::vector<std::pair<unsigned, std::string>>* calls) {
    restrict();
    std::string picked;
    const int failed = FailCallsFrom(
        [&](pid_t child, const __ptrace_syscall_info& call) {
          std::string path;
          const unsigned kinds = CallsOf(child, followed, call, path);
          if (calls && kinds != 0) calls->emplace_back(kinds, path);
          if (!fault.Picks(kinds, path, followed)) return false;
          picked = path.substr(std::min(path.size(), followed.size() + 1));
          return true;
        },
        [&] {
          const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
          const int parts = result.total_part_count();
          try {
            Play(plan, *record);
          } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what();
          }
          if (result.total_part_count() != parts) _exit(EXIT_FAILURE);
        },
        fault.error, fault.at, fault.from_then_on,
        [&] {
          record->fault_step = record->step;
          std::ranges::copy(std::string_view(picked).substr(0, record->fault_file.size() - 1),
                            record->fault_file.begin());
        });
    restricted.reset();
    return failed;
  };

  // How many calls of each kind a launch makes, for the faults to be drawn among them.
  std::vector<std::pair<unsigned, std::string>> calls;
  ASSERT_GE(launch(PLANS[0], {}, &calls), 0) << "this system lets no process make another's calls fail";
  Restore(four_players);
  const auto calls_of = [&](const Fault& fault) {
    return std::max<int>(1, static_cast<int>(std::ranges::count_if(calls, [&](const auto& call) {
                           return fault.Picks(call.first, call.second, followed);
                         })));
  };

  struct Chain {
    bool from_nothing;  // at a first launch, or with four players
    std::array<Fault, 3> faults;
  };
  constexpr Fault NONE{};
  const char* const LIST = "profiles.json";
  const char* const COPY = "profiles-copy.json";
  const char* const STATES = "profile-";
  std::vector<Chain> chains;
  if (!from_then_on) {
    chains = {
        {false, {NONE, NONE, NONE}},
        // The highest number given up while the copy is not written, or cannot be read; a new player made while the
        // copy cannot be read; and the list read again after it failed once.
        {false, {Fault{WRITES, COPY, EIO, 0, true}, Fault{OPENS, COPY, EIO, 0, true}, Fault{OPENS, LIST, EIO, 0}}},
        {false, {Fault{OPENS, COPY, ESTALE, 0, true}, Fault{READS, COPY, EIO, 0, true}, Fault{READS, LIST, EIO, 0}}},
        {false,
         {Fault{WRITES, COPY, EROFS, 0, true}, Fault{OPENS, COPY, EACCES, 0, true}, Fault{OPENS, LIST, ENOMEM, 0}}},
        // Both lists that cannot be read, after a delete that only the copy missed.
        {false, {Fault{WRITES, COPY, EIO, 0, true}, Fault{OPENS, "profiles", EIO, 0, true}, NONE}},
        // A save that the copy missed, and the list unread at the next launch.
        {false, {Fault{WRITES, COPY, EIO, 2, true}, Fault{OPENS, LIST, EIO, 0, true}, Fault{OPENS, LIST, EIO, 0}}},
        // A game's own file that cannot be opened or looked at, whatever the error.
        {false,
         {Fault{OPENS, STATES, ENFILE, 0}, Fault{FILE_STATUS, STATES, EACCES, 0}, Fault{OPENS, STATES, ESTALE, 0}}},
        {false,
         {Fault{OPENS, STATES, ENOMEM, 1, true}, Fault{FILE_STATUS, STATES, EIO, 1, true},
          Fault{READS, STATES, EACCES, 0, true}}},
        {false,
         {Fault{FILE_STATUS, LIST, EACCES, 0}, Fault{FILE_STATUS, COPY, ENFILE, 0, true},
          Fault{LOOK_UPS, "", ESTALE, 0, true}}},
        // A folder whose locks fail, or whose lock cannot be opened.
        {false, {Fault{LOCKS, "", ENOLCK, 0, true}, Fault{LOCK_OPENS, "", EIO, 0, true}, Fault{LOCKS, "", EIO, 0}}},
        {true, {Fault{LOCKS, "", ENOLCK, 0, true}, Fault{LOCK_OPENS, "", EIO, 0, true}, NONE}},
    };
    // The folder opened to be listed, failing once; and its first listing at the launch, before a new player.
    chains.push_back(
        {false, {Fault{LISTINGS, "", EIO, 2}, Fault{LISTINGS, "", ESTALE, 2}, Fault{LISTINGS, "", EIO, 3}}});
    chains.push_back({false, {NONE, Fault{LISTINGS, "", EIO, 2}, Fault{LISTINGS, "", EIO, 2}}});
    // A first listing that fails once, at each of its calls, and the writes of a first player.
    for (int at = 0; at < 4; ++at) {
      chains.push_back(
          {true, {Fault{LISTINGS, "", EIO, at}, Fault{WRITES, "", EIO, at}, Fault{LISTINGS, "", EIO, at + 4}}});
    }
  }
  // The rest are drawn from a fixed sequence, so that each run tries the same.
  std::mt19937 draw(unlisted * 2 + from_then_on + 1);
  const auto drawn = [&] {
    static constexpr unsigned KINDS[] = {OPENS,  READS,  FILE_STATUS, LOOK_UPS, LISTINGS,
                                         WRITES, WRITES, LOCK_OPENS,  LOCKS,    READING};
    static constexpr const char* FILES[] = {"", "profiles.json", "profiles-copy.json", "profile-"};
    static constexpr int ERRORS[] = {EIO, EACCES, EROFS, ENFILE, ESTALE, ENOMEM, EIO, ENOLCK};
    Fault fault{KINDS[draw() % std::size(KINDS)]};
    if ((fault.calls & (LISTINGS | LOCK_OPENS | LOCKS)) == 0) fault.file = FILES[draw() % std::size(FILES)];
    fault.error = ERRORS[draw() % (std::size(ERRORS) - (fault.calls == LOCKS ? 0 : 1))];
    fault.from_then_on = from_then_on;
    fault.at = static_cast<int>(draw() % calls_of(fault));
    return fault;
  };
#ifdef __SANITIZE_ADDRESS__
  constexpr int DRAWN = 10;
#else
  constexpr int DRAWN = 24;
#endif
  for (int i = 0; i < DRAWN; ++i) chains.push_back({i % 5 == 4, {drawn(), drawn(), drawn()}});

  for (std::size_t c = 0; c < chains.size(); ++c) {
    const Chain& chain = chains[c];
    Restore(chain.from_nothing ? std::map<std::string, std::string>{} : four_players);
    Games games;
    if (!chain.from_nothing) {
      for (const auto& [name, coins] : ALL_FOUR) games[name] = coins;
    }
    for (std::size_t k = 0; k < chain.faults.size(); ++k) {
      const Fault& fault = chain.faults[k];
      SCOPED_TRACE(
          Cat("chain ", c, chain.from_nothing ? " from a first launch" : "", ", launch ", k, ": ", fault.Describe()));
      const std::map<std::string, std::string> files = Snapshot();
      const int failed = launch(PLANS[k], fault, nullptr);
      ASSERT_GE(failed, 0);
      games = Check(games, PLANS[k], fault, failed, *record, files);
      if (HasFailure()) break;
    }
    if (HasFailure()) break;
  }
  munmap(record, sizeof(LaunchRecord));
}

INSTANTIATE_TEST_SUITE_P(InAFolderThatCanBeListedOrNot, ChangesOnAFailingDisk,
                         testing::Combine(testing::Bool(), testing::Bool()), [](const auto& info) {
                           return Cat(std::get<0>(info.param) ? "Unlisted" : "Listed",
                                      std::get<1>(info.param) ? "DiskThatStops" : "OneFailure");
                         });

// A copy of the list that was not there, but that the disk failed to look up and to open at the launch, holds back no
// save once its look-up answers: a rename made then is saved in the list and in a new copy.
TEST_F(FourPlayers, AFileThatTurnsOutNotToBeThereWaitsNoMore) {
  std::filesystem::remove(folder.Path("profiles-copy.json"));
  const int failed = FailEveryOpeningOf(
      {folder.Path("profiles-copy.json")},
      [&] {
        ProfileStore store = Launch();
        EXPECT_TRUE(store.Failures().TakeReadNotice());
        EXPECT_TRUE(store.Rename("Cy", "Cyd"));
        EXPECT_FALSE(store.Failures().OwesNotice());
      },
      true, 3);
  ASSERT_EQ(failed, 3) << "this system lets no process make another's calls fail";
  EXPECT_TRUE(folder.Read("profiles-copy.json"));
  ProfileStore store = Launch();
  EXPECT_EQ(Offered(store), (Offers{{"Ann", 1}, {"Bob", 2}, {"Cyd", 3}, {"Fay", 4}}));
}

// A listing or a look-up that the disk fails is logged once, naming the folder or the file, however often it fails
// again; and a list that reads whole is not said to be unread.
TEST_F(FourPlayers, AFailedListingOrLookUpIsLoggedOnce) {
  const std::string listed = std::filesystem::canonical(folder.Path());
  const std::string bobs = Cat(listed, "/profile-2.json");
  const int failed = FailEveryCall(
      [&](pid_t child, const __ptrace_syscall_info& call) {
        if (call.entry.nr == SYS_getdents64) return kill_points::WorksIn(child, listed, call);
        return call.entry.nr == SYS_newfstatat && kill_points::OpenedPath(child, call) == bobs;
      },
      [&] {
        std::vector<std::string> lines;
        log.SetErrorSink([&](std::string_view line) { lines.emplace_back(line); });
        ProfileStore store = Launch();
        EXPECT_EQ(store.List().size(), 4u);
        for (const char* name : {"Fay", "Cy"}) {
          EXPECT_TRUE(store.Select("Bob") && store.HasSavedState() && store.Save(State(2)));
          store.Delete(name);
        }
        const auto count = [&](std::string_view start, const std::string& name) {
          return std::ranges::count_if(lines, [&](const std::string& line) {
            return line.starts_with(start) && line.find(name) != std::string::npos;
          });
        };
        EXPECT_EQ(count("cannot list ", listed), 1) << testing::PrintToString(lines);
        EXPECT_EQ(count("cannot look up ", "profile-2.json"), 1) << testing::PrintToString(lines);
        EXPECT_EQ(count("", "profiles.json"), 0) << testing::PrintToString(lines);
      });
  ASSERT_GE(failed, 2) << "this system lets no process make another's calls fail";
}

// A name whose look-up the disk fails is opened to tell whether it is there, and nothing of the file is read for that:
// one that opens but cannot be read, or is no file to read, such as a link, is there all the same.
TEST_F(SavedFiles, ALookUpThatTheDiskFailsIsAnsweredByAnOpeningAlone) {
  folder.Write("save.json", "{}");
  std::filesystem::create_symlink("save.json", folder.Path("link.json"));
  const std::string in = std::filesystem::canonical(folder.Path()), save = in + "/save.json";
  const std::set<std::string> looked_up{save, in + "/link.json", in + "/missing.json"};
  const int failed = FailEveryCall(
      [&](pid_t child, const __ptrace_syscall_info& call) {
        if (call.entry.nr == SYS_read) return kill_points::Reaches(child, static_cast<int>(call.entry.args[0]), save);
        return call.entry.nr == SYS_newfstatat && looked_up.contains(kill_points::OpenedPath(child, call));
      },
      [&] {
        const UserFiles files(folder.Path(), log);
        EXPECT_EQ(files.Look("save.json"), Found::There);
        EXPECT_EQ(files.Look("link.json"), Found::There);
        EXPECT_EQ(files.Look("missing.json"), Found::Gone);
      });
  ASSERT_EQ(failed, 3) << "this system lets no process make another's calls fail, or the file was read";
}

// A new profile takes no number that the disk fails to tell of. Where the folder can be listed, its listing tells of
// every number, and one is taken however the look-ups fail; where it cannot, a file whose look-up fails is opened to
// tell, and only where the openings of every number that is left fail too is the new profile turned away, as by
// files that cannot be read.
TEST_F(FourPlayers, ANewProfileTakesANumberThatTheDiskTellsOf) {
  const struct {
    const char* what;
    bool unlisted, openings_fail;
  } cases[] = {
      {"in a folder that can be listed", false, false},
      {"in a folder that cannot be listed, whose files open", true, false},
      {"in a folder that cannot be listed, whose files do not open either", true, true},
  };
  for (const auto& [what, unlisted, openings_fail] : cases) {
    SCOPED_TRACE(what);
    // In a folder that cannot be listed, the players that are there are found all the same.
    std::set<std::string> unknown;
    for (int number = unlisted ? 5 : 1; number <= 40; ++number) {
      for (const char* suffix : {"", ".deleted", ".damaged-1"}) {
        unknown.insert(folder.Path(Cat("profile-", number, ".json", suffix)));
      }
    }
    std::optional<RestrictedFolder> restricted;
    if (unlisted) restricted.emplace(folder.Path(), S_IWUSR | S_IXUSR);
    const auto act = [&] {
      ProfileStore store = Launch();
      EXPECT_EQ(store.List().size(), 4u);
      if (openings_fail) {
        EXPECT_FALSE(store.Add("Eve"));
        EXPECT_TRUE(store.Failures().TakeReadNotice());
      } else {
        Create(store, "Eve", 5);
        EXPECT_FALSE(store.Failures().OwesNotice());
      }
    };
    const int failed = openings_fail ? FailEveryOpeningOf(unknown, act, true) : FailEveryLookUpOf(unknown, act);
    restricted.reset();
    ASSERT_GT(failed, 0) << "this system lets no process make another's calls fail";
    ProfileStore store = Launch();
    Offers offered = ALL_FOUR;
    if (!openings_fail) offered.emplace_back("Eve", 5);
    EXPECT_EQ(Offered(store), offered);
    if (!openings_fail) {
      EXPECT_TRUE(store.Delete("Eve"));
    }
  }
}

// Where the file system cannot refuse a taken name in a rename, a file is set aside under a name that a look-up finds
// free, and under none where the look-up fails: then it stays where it is, and nothing is saved over it.
TEST_F(FourPlayers, AFileSetAsideTakesThePlaceOfNoneWhereTheSystemCannotRefuseATakenName) {
  const std::string older = folder.Path("profiles.json.damaged-1");
  // The look-up that fails first: a game that renames onto what it takes for a free name loses the older file there.
  for (const bool look_up_fails : {true, false}) {
    SCOPED_TRACE(look_up_fails ? "the look-up fails" : "the look-up answers");
    folder.Write("profiles.json.damaged-1", "{ old");
    folder.Write("profiles.json", "{ new");
    const std::string aside = std::filesystem::weakly_canonical(older);
    const int failed = FailEveryCall(
        [&](pid_t child, const __ptrace_syscall_info& call) {
          if (call.entry.nr == SYS_renameat2) return (call.entry.args[4] & RENAME_NOREPLACE) != 0;
          return look_up_fails && call.entry.nr == SYS_newfstatat && kill_points::OpenedPath(child, call) == aside;
        },
        [&] {
          ProfileStore store = Launch();
          EXPECT_EQ(Offered(store), ALL_FOUR);
          EXPECT_NE(store.Select("Cy") && store.Save(State(3)), look_up_fails);
        },
        EINVAL);
    ASSERT_GE(failed, 1) << "this system lets no process make another's calls fail";
    EXPECT_EQ(folder.Read("profiles.json.damaged-1"), "{ old");
    EXPECT_EQ(folder.Read(look_up_fails ? "profiles.json" : "profiles.json.damaged-2"), "{ new");
    ProfileStore store = Launch();
    EXPECT_EQ(Offered(store), ALL_FOUR);
  }
}

// A file system that answers every rename onto a free name as one taken: the search for a free number to set Bob's
// damaged file aside under ends, his file stays as it is, and his save fails, told, rather than the game hanging.
TEST_F(FourPlayers, TheSearchForANameToSetAsideUnderEnds) {
  folder.Write("profile-2.json", "{ half a save");
  const int failed = FailEveryCall(
      [](pid_t, const __ptrace_syscall_info& call) {
        return call.entry.nr == SYS_renameat2 && (call.entry.args[4] & RENAME_NOREPLACE) != 0;
      },
      [&] {
        ProfileStore store = Launch();
        EXPECT_TRUE(store.Select("Bob"));
        EXPECT_FALSE(store.Load());
        EXPECT_FALSE(store.Save(State(2)));
        EXPECT_TRUE(store.Failures().TakeNotice());
      },
      EEXIST);
  ASSERT_GE(failed, UserFiles::MOST_SET_ASIDE) << "this system lets no process make another's calls fail";
  EXPECT_EQ(folder.Read("profile-2.json"), "{ half a save");
  EXPECT_FALSE(folder.Read("profile-2.json.damaged-1"));
}

TEST_F(SavedFiles, ADamagedListWithNothingToOfferIsReported) {
  const std::string damage = R"({"version": 1, "content": {"profiles": [{"name": "Ann", "number": "../x"}]}})";
  folder.Write("profiles.json", damage);
  ProfileStore store = Launch();
  EXPECT_FALSE(store.Save(State(0)));
  EXPECT_EQ(store.Current().status, ProfileStatus::DamagedList);
  EXPECT_THAT(store.List(), IsEmpty());

  Create(store, "Ann", 3);
  EXPECT_EQ(store.Current().status, ProfileStatus::Selected);
  EXPECT_EQ(folder.Read("profiles.json.damaged-1"), damage);
}

// What stands where a save belongs and is no plain file, or is far too large, is set aside as a damaged file is: no
// link is followed, no pipe holds the launch up, and a huge file is not read at all.
TEST_F(SavedFiles, WhatIsNoPlainSaveIsSetAsideUnread) {
  namespace fs = std::filesystem;
  const auto link_to = [](std::string target) {
    return [target](const std::string& path) { fs::create_symlink(target, path); };
  };
  const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> intruders{
      {"a link to an endless device", link_to("/dev/zero")},
      {"a link to a good save", link_to("profile-1.json")},
      {"a named pipe", [](const std::string& path) { mkfifo(path.c_str(), 0600); }},
      // These two cannot even be opened, and say so with the same error every time.
      {"a socket",
       [](const std::string& path) {
         sockaddr_un address{.sun_family = AF_UNIX};
         ASSERT_LT(path.size(), sizeof address.sun_path);
         path.copy(address.sun_path, path.size());
         const int server = socket(AF_UNIX, SOCK_STREAM, 0);
         ASSERT_EQ(bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
         close(server);
       }},
      {"a device that no driver serves",
       [](const std::string& path) { ASSERT_EQ(mknod(path.c_str(), S_IFCHR | 0600, makedev(240, 0)), 0) << path; }},
      {"a huge file",
       [](const std::string& path) {
         std::ofstream{path} << R"({"version": 1, "content": {"pages": [)";
         fs::resize_file(path, std::size_t{200} << 20);
       }},
      {"a sound file a little too large",
       [](const std::string& path) {
         std::string numbers(UserFiles::MAX_FILE_SIZE, '0');
         for (std::size_t i = 1; i < numbers.size(); i += 2) numbers[i] = ',';
         std::ofstream{path} << R"({"version": 1, "content": {"pages": [)" << numbers << "0]}}";
       }},
      {"a folder", [](const std::string& path) { fs::create_directory(path); }},
  };
  for (const char* file : {"profile-2.json", "profiles.json", "settings.json"}) {
    for (const auto& [intruder, make] : intruders) {
      SCOPED_TRACE(Cat(intruder, " as ", file));
      TempFolder place;
      {
        ProfileStore store(place.Path(), log);
        Create(store, "Ann", 1);
        Create(store, "Bob", 2);
        Settings settings(place.Path(), log);
        settings.gamma = 1.25;
        settings.Save();
      }
      std::map<std::string, std::optional<std::string>> others;
      for (const char* other : {"profile-1.json", "profile-2.json", "profiles.json", "settings.json"}) {
        if (other != std::string_view(file)) others[other] = place.Read(other);
      }
      fs::remove(place.Path(file));
      make(place.Path(file));

      ProfileStore store(place.Path(), log);
      const Settings settings(place.Path(), log);
      if (store.Select("Bob")) store.Load();
      EXPECT_EQ(settings.gamma, file == std::string_view("settings.json") ? 1 : 1.25);
      EXPECT_TRUE(store.Select("Ann") || file == std::string_view("profiles.json"));

      std::error_code error;
      EXPECT_FALSE(fs::exists(fs::symlink_status(place.Path(file), error)));
      EXPECT_TRUE(fs::exists(fs::symlink_status(place.Path(Cat(file, ".damaged-1")), error)));
      for (const auto& [other, content] : others) EXPECT_EQ(place.Read(other), content) << other;
    }
  }
}

// Whatever stands where the lock belongs, one game holds the folder and a second finds it held, also one that may not
// list the folder and so can only take the file; nothing is followed.
TEST_F(SavedFiles, OneGameHoldsTheFolderWhateverStandsInPlaceOfItsLock) {
  namespace fs = std::filesystem;
  const std::string lock = folder.Path(FolderLock::FILE_NAME);
  const std::pair<const char*, std::function<void()>> intruders[] = {
      {"nothing", [] {}},
      {"a link to a file elsewhere", [&] { fs::create_symlink(folder.Path("elsewhere"), lock); }},
      {"a link to a device", [&] { fs::create_symlink("/dev/null", lock); }},
      {"a named pipe", [&] { mkfifo(lock.c_str(), 0600); }},
      {"a folder", [&] { fs::create_directory(lock); }},
  };
  for (const auto& [intruder, make] : intruders) {
    SCOPED_TRACE(intruder);
    make();
    {
      const FolderLock first(folder.Path());
      EXPECT_FALSE(first.HeldElsewhere());
      EXPECT_TRUE(FolderLock(folder.Path()).HeldElsewhere());
      const RestrictedFolder unlisted(folder.Path(), S_IWUSR | S_IXUSR);
      EXPECT_TRUE(FolderLock(folder.Path()).HeldElsewhere());
    }
    EXPECT_FALSE(FolderLock(folder.Path()).HeldElsewhere());
    EXPECT_FALSE(fs::exists(folder.Path("elsewhere")));
    fs::remove_all(lock);
  }
}

// A game holds the folder, not a file in it: however the files change meanwhile, a second game finds the folder held.
TEST_F(SavedFiles, AFolderStaysHeldWhateverBecomesOfItsFiles) {
  namespace fs = std::filesystem;
  const std::pair<const char*, std::function<void(const std::string& path)>> changes[] = {
      {"removed", [](const std::string&) {}},
      {"each replaced by a file that no one may open",
       [](const std::string& path) {
         std::ofstream{path} << "{}";
         fs::permissions(path, fs::perms::none);
       }},
  };
  for (const auto& [change, make] : changes) {
    SCOPED_TRACE(change);
    LaunchWithAnnAndBob();
    const FolderLock first(folder.Path());
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder.Path())) files.push_back(entry.path());
    for (const std::string& file : files) {
      fs::remove_all(file);
      make(file);
    }
    EXPECT_TRUE(FolderLock(folder.Path()).HeldElsewhere());
    for (const std::string& file : files) fs::remove_all(file);
  }
}

// Where the folder itself cannot be locked, such as one that this user may write to but not list, a file in it is,
// and the folder is claimed; one that this user may only read is held by its locks alone, as it can take no claim.
TEST_F(SavedFiles, AFolderThatCannotBeOpenedIsHeldAllTheSame) {
  ProfileStore store = LaunchWithAnnAndBob();
  const auto claimed = [&] { return std::filesystem::exists(folder.Path(FolderLock::CLAIM_NAME)); };
  {
    const RestrictedFolder unlisted(folder.Path(), S_IWUSR | S_IXUSR);
    {
      const FolderLock first(folder.Path());
      EXPECT_EQ(first.Hold(), FolderLock::State::Held) << first.Trouble();
      EXPECT_TRUE(FolderLock(folder.Path()).HeldElsewhere());
      EXPECT_TRUE(store.Save(State(3)));
      EXPECT_TRUE(claimed());
    }
    EXPECT_FALSE(FolderLock(folder.Path()).HeldElsewhere());
  }
  EXPECT_FALSE(claimed());
  const ReadOnlyFolder read_only(folder.Path());
  const FolderLock first(folder.Path());
  EXPECT_EQ(first.Hold(), FolderLock::State::Held) << first.Trouble();
  EXPECT_TRUE(FolderLock(folder.Path()).HeldElsewhere());
  EXPECT_FALSE(claimed());
}

// Whatever keeps a game from taking a lock that has its place here, the folder is not held: neither of two games that
// both fail so holds it. The first game's claim keeps the second out where the file system has no locks at all, and
// also where only the second finds none, and goes as the first closes.
TEST_F(SavedFiles, ALockNotTakenLeavesTheFolderNotHeld) {
  namespace fs = std::filesystem;
  using Hold = FolderLock::State;
  const std::string followed = fs::canonical(folder.Path());
  const auto opens = [&](std::set<std::string> paths) {
    return [&followed, paths](pid_t child, const __ptrace_syscall_info& call) {
      return call.entry.nr == SYS_openat &&
             kill_points::Reaches(child, static_cast<int>(call.entry.args[0]), followed) &&
             paths.contains(kill_points::OpenedPath(child, call));
    };
  };
  const auto locks = [](pid_t, const __ptrace_syscall_info& call) { return call.entry.nr == SYS_flock; };
  const std::string itself = followed, file = Cat(followed, "/", FolderLock::FILE_NAME),
                    claim = Cat(followed, "/", FolderLock::CLAIM_NAME);
  // The first game takes its two locks; the second's are refused.
  int locks_taken = 0;
  const auto later_locks = [&](pid_t, const __ptrace_syscall_info& call) {
    return call.entry.nr == SYS_flock && ++locks_taken > 2;
  };
  // The claim, and the draft that it is written in.
  const auto claims = [&](pid_t child, const __ptrace_syscall_info& call) {
    return call.entry.nr == SYS_openat && kill_points::OpenedPath(child, call).starts_with(claim);
  };
  const struct {
    const char* what;
    std::function<bool(pid_t, const __ptrace_syscall_info&)> fails;
    int error;
    Hold first, second;
  } cases[] = {
      {"the disk fails each open of a lock", opens({itself, file}), EIO, Hold::Unsure, Hold::Unsure},
      {"the disk fails the folder's open", opens({itself}), EIO, Hold::Unsure, Hold::Unsure},
      {"the disk fails the lock file's opens", opens({file}), EIO, Hold::Unsure, Hold::Unsure},
      {"each lock fails with an I/O error", locks, EIO, Hold::Unsure, Hold::Unsure},
      {"the file system has no locks", locks, ENOLCK, Hold::Held, Hold::HeldElsewhere},
      {"nor can the claim be made",
       [&](pid_t child, const __ptrace_syscall_info& call) { return locks(child, call) || claims(child, call); },
       ENOLCK, Hold::Unsure, Hold::Unsure},
      {"only the second game finds no locks", later_locks, ENOLCK, Hold::Held, Hold::HeldElsewhere},
      // The lock keeps the second out as before.
      {"the claim cannot be made", claims, EIO, Hold::Held, Hold::HeldElsewhere},
      // Which is no link: another game may hold it.
      {"the lock file's opens answer ELOOP", opens({file}), ELOOP, Hold::Unsure, Hold::Unsure},
  };
  // No game takes the lock file away, where another game may hold it.
  const auto lock_file = [&]() -> ino_t {
    struct stat status {};
    return lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) ? status.st_ino : 0;
  };
  FolderLock(folder.Path());
  const ino_t lock_made = lock_file();
  ASSERT_NE(lock_made, 0);
  for (const auto& [what, fails, error, first_hold, second_hold] : cases) {
    SCOPED_TRACE(what);
    locks_taken = 0;
    const int failed = FailEveryCall(
        fails,
        [&] {
          const FolderLock first(folder.Path());
          EXPECT_EQ(first.Hold(), first_hold) << first.Trouble();
          EXPECT_EQ(first.Hold() == Hold::Held, first.Trouble().empty());
          EXPECT_EQ(FolderLock(folder.Path()).Hold(), second_hold);
          EXPECT_EQ(fs::exists(claim),
                    first_hold == Hold::Held && what != std::string_view("the claim cannot be made"));
        },
        error);
    EXPECT_GT(failed, 0) << "this system lets no process make another's calls fail";
    EXPECT_FALSE(fs::exists(claim));
    EXPECT_EQ(lock_file(), lock_made);
  }
  EXPECT_EQ(FolderLock(folder.Path()).Hold(), Hold::Held);
}

// A claim that a game finds in the folder, whether its own file system has locks or not, keeps it out unless the game
// that it names has ended; a claim left by one that ended gives way to this game's own.
TEST_F(SavedFiles, AClaimKeepsOtherGamesOutUntilItsGameHasEnded) {
  namespace fs = std::filesystem;
  using Hold = FolderLock::State;
  const auto first_line = [](const std::string& path) {
    const std::string text = ReadFile(path).value_or("");
    return text.substr(0, text.find('\n'));
  };
  const auto started = [](pid_t process) {
    const std::string status = ReadFile(Cat("/proc/", process, "/stat")).value();
    return Split(status.substr(status.rfind(')') + 2), ' ').at(19);
  };
  std::array<char, 256> host{};
  gethostname(host.data(), host.size() - 1);
  const std::string boot = first_line("/proc/sys/kernel/random/boot_id");
  const std::string processes = fs::read_symlink("/proc/self/ns/pid");
  const auto claim = [&](std::string_view of_host, std::string_view of_boot, pid_t process, std::string_view start) {
    return Cat("host ", of_host, "\nboot ", of_boot, "\nprocesses ", processes, "\nprocess ", process, "\nstarted ",
               start, "\n");
  };
  // A process that has ended, and the time at which it started.
  const pid_t ended = fork();
  if (ended == 0) {
    pause();
    _exit(0);
  }
  const std::string ended_start = started(ended);
  kill(ended, SIGKILL);
  waitpid(ended, nullptr, 0);
  const std::string mine = claim(host.data(), boot, getpid(), started(getpid()));
  const std::string path = folder.Path(FolderLock::CLAIM_NAME);

  // A game that held the lock says so: one that takes the lock after it knows that game to have ended.
  const auto locked = [](std::string text) { return text + "locked yes\n"; };

  const struct {
    const char* what;
    std::string content;  // empty for a link to a file elsewhere
    Hold with_locks, without;
  } cases[] = {
      {"a game that runs", mine, Hold::HeldElsewhere, Hold::HeldElsewhere},
      {"a game that runs, and says that it did not lock", mine + "locked no\n", Hold::HeldElsewhere,
       Hold::HeldElsewhere},
      {"a game that has ended", claim(host.data(), boot, ended, ended_start), Hold::Held, Hold::Held},
      {"a process of its number started later", claim(host.data(), boot, getpid(), "1"), Hold::Held, Hold::Held},
      {"a game from before the machine started again", claim(host.data(), "another boot", getpid(), started(getpid())),
       Hold::Held, Hold::Held},
      {"a game of another machine", claim("elsewhere.example", boot, ended, ended_start), Hold::Unsure, Hold::Unsure},
      // Another process that runs, as this one's own claim is this one's to make.
      {"a game that locked", locked(claim(host.data(), boot, getppid(), started(getppid()))), Hold::Held,
       Hold::HeldElsewhere},
      {"a game of another machine that locked", locked(claim("elsewhere.example", boot, ended, ended_start)),
       Hold::Held, Hold::Unsure},
      {"nothing that names a game", "host\n", Hold::Unsure, Hold::Unsure},
      {"a link to a file elsewhere", "", Hold::Held, Hold::Held},
  };
  for (const bool has_locks : {true, false}) {
    for (const auto& [what, content, with_locks, without] : cases) {
      SCOPED_TRACE(Cat(what, has_locks ? "" : ", on a file system without locks"));
      const Hold hold = has_locks ? with_locks : without;
      if (content.empty()) {
        fs::create_symlink(folder.Path("elsewhere"), path);
      } else {
        std::ofstream{path} << content;
      }
      const auto act = [&] {
        const FolderLock lock(folder.Path());
        EXPECT_EQ(lock.Hold(), hold) << lock.Trouble();
        // Where it is taken, the claim there is this game's own, saying whether it holds the lock.
        if (hold == Hold::Held) {
          const std::string now = ReadFile(path).value_or("");
          EXPECT_TRUE(now.starts_with(Cat("host ", host.data(), "\n"))) << now;
          EXPECT_TRUE(now.ends_with(has_locks ? "\nlocked yes\n" : "\nlocked no\n")) << now;
          EXPECT_NE(now, content);
        }
      };
      if (has_locks) {
        act();
      } else {
        EXPECT_GT(FailEveryCall([](pid_t, const __ptrace_syscall_info& call) { return call.entry.nr == SYS_flock; },
                                act, ENOLCK),
                  0)
            << "this system lets no process make another's calls fail";
      }
      std::error_code none;
      if (hold == Hold::Held) {
        EXPECT_FALSE(fs::exists(fs::symlink_status(path, none)));
      } else {
        EXPECT_EQ(ReadFile(path), content);
      }
      EXPECT_FALSE(fs::exists(folder.Path("elsewhere")));
      fs::remove(path);
      // Nothing is left of the claim's draft, nor of one taken away.
      EXPECT_THAT(folder.Files(), testing::Each(testing::Not(testing::StartsWith(FolderLock::CLAIM_NAME))));
    }
  }

  // A second game that finds the same ended claim takes it away as this one reads it, and puts its own in its place:
  // this one takes away only the claim that it read, and heeds the new one.
  std::ofstream{path} << claim(host.data(), boot, ended, ended_start);
  const std::string followed = Cat(fs::canonical(folder.Path()).string(), "/", FolderLock::CLAIM_NAME);
  bool reading = false, replaced = false;
  EXPECT_GT(FailEveryCall(
                [&](pid_t child, const __ptrace_syscall_info& call) {
                  if (std::exchange(reading, false) && !replaced) {
                    std::ofstream{folder.Path("other")} << mine;
                    fs::rename(folder.Path("other"), path);
                    replaced = true;
                  }
                  reading = call.entry.nr == SYS_openat && kill_points::OpenedPath(child, call) == followed;
                  return false;
                },
                [&] { EXPECT_EQ(FolderLock(folder.Path()).Hold(), Hold::HeldElsewhere); }),
            -1);
  EXPECT_TRUE(replaced);
  EXPECT_EQ(ReadFile(path), mine);
  fs::remove(path);

  // A game killed as it makes its claim leaves none, or one that names it whole: the next game takes its place.
  EXPECT_GT(KillAtEveryChange([&] { EXPECT_EQ(FolderLock(folder.Path()).Hold(), Hold::Held); },
                              [&](int point) {
                                SCOPED_TRACE(Cat("killed before change ", point));
                                {
                                  const FolderLock next(folder.Path());
                                  EXPECT_EQ(next.Hold(), Hold::Held) << next.Trouble();
                                }
                                EXPECT_FALSE(fs::exists(path));
                              }),
            2);
}

// A store keeps to the folder that it opened: moved away, that folder goes on being read, written, set aside in and
// removed from, and one put in its place, with files of the same names, is never touched.
TEST_F(SavedFiles, AStoreKeepsToTheFolderThatItOpened) {
  namespace fs = std::filesystem;
  ProfileStore store = LaunchWithAnnAndBob();
  const TempFolder elsewhere;
  const std::string moved = elsewhere.Path("moved");
  fs::rename(folder.Path(), moved);
  {
    ProfileStore other = Launch();
    Create(other, "Cy", 7);
    Create(other, "Di", 8);
  }
  const auto contents = [](const std::string& place) {
    std::map<std::string, std::optional<std::string>> files;
    for (const auto& entry : fs::directory_iterator(place)) files[entry.path().filename()] = ReadFile(entry.path());
    return files;
  };
  const auto theirs = contents(folder.Path());

  EXPECT_TRUE(store.Save(State(3)));
  EXPECT_EQ(store.PeekCurrent(), State(3));
  std::ofstream{moved + "/profile-1.json"} << "rubbish";
  EXPECT_TRUE(store.Select("Ann"));
  EXPECT_FALSE(store.Load());
  EXPECT_TRUE(store.Save(State(1)));
  EXPECT_TRUE(store.Delete("Bob"));
  Create(store, "Eve", 5);

  EXPECT_EQ(contents(folder.Path()), theirs);
  EXPECT_EQ(ReadFile(moved + "/profile-1.json.damaged-1"), "rubbish");
  // Bob's file went, and Eve took its number.
  ProfileStore again(moved, log);
  EXPECT_THAT(again.List(), ElementsAre("Ann", "Eve"));
  EXPECT_EQ(again.Load(), State(5));
  EXPECT_TRUE(again.Select("Ann"));
  EXPECT_EQ(again.Load(), State(1));
}

// A folder removed while a game runs is not made again at its path: the saves fail from then on.
TEST_F(SavedFiles, AFolderRemovedMeanwhileIsNotMadeAgain) {
  ProfileStore store = LaunchWithAnnAndBob();
  std::filesystem::remove_all(folder.Path());
  EXPECT_FALSE(store.Save(State(3)));
  // Ann's file went with the folder; the list that no longer names her cannot be written, which is told.
  EXPECT_TRUE(store.Delete("Ann"));
  EXPECT_TRUE(store.Failures().TakeNotice());
  EXPECT_FALSE(std::filesystem::exists(folder.Path()));
}

// What stands under a draft's name is cleared away, never written into: a pipe cannot hold the save up, and a file
// elsewhere that it is a link to or another name of stays as it was.
TEST_F(SavedFiles, WhatStandsInPlaceOfADraftIsNeverWrittenInto) {
  namespace fs = std::filesystem;
  ProfileStore store = LaunchWithAnnAndBob();
  const TempFolder elsewhere;
  elsewhere.Write("theirs", "theirs");
  const std::string draft = folder.Path("profile-2.json.draft");
  const std::pair<const char*, std::function<void()>> intruders[] = {
      {"a named pipe", [&] { mkfifo(draft.c_str(), 0600); }},
      {"a link to a file elsewhere", [&] { fs::create_symlink(elsewhere.Path("theirs"), draft); }},
      {"another name of a file elsewhere", [&] { fs::create_hard_link(elsewhere.Path("theirs"), draft); }},
  };
  int coins = 3;
  for (const auto& [intruder, make] : intruders) {
    SCOPED_TRACE(intruder);
    make();
    EXPECT_TRUE(store.Save(State(++coins)));
    EXPECT_EQ(Launch().Load(), State(coins));
    EXPECT_EQ(elsewhere.Read("theirs"), "theirs");
    std::error_code error;
    EXPECT_FALSE(fs::exists(fs::symlink_status(draft, error)));
  }
}

// A write or a read that the system keeps interrupting is made again only so many times, and then fails as one that
// the disk failed: a save fails and is told, with the file saved before whole, and a claim that cannot be read leaves
// the folder not held. Neither holds the game up.
TEST_F(SavedFiles, ACallThatKeepsBeingInterruptedFailsAtLast) {
  namespace fs = std::filesystem;
  constexpr int ENDLESS = 5'000;  // far more times than any call is made again
  ProfileStore store = LaunchWithAnnAndBob();
  const std::string draft = fs::weakly_canonical(folder.Path("profile-2.json.draft"));
  int writes = 0;
  EXPECT_LT(FailEveryCall(
                [&](pid_t child, const __ptrace_syscall_info& call) {
                  return call.entry.nr == SYS_write &&
                         kill_points::Reaches(child, static_cast<int>(call.entry.args[0]), draft) && ++writes < ENDLESS;
                },
                [&] {
                  EXPECT_FALSE(store.Save(State(3)));
                  EXPECT_TRUE(store.Failures().TakeNotice());
                },
                EINTR),
            ENDLESS - 1);
  EXPECT_GT(writes, 0) << "this system lets no process make another's calls fail";
  EXPECT_EQ(Launch().Load(), State(2));

  // A claim of a game of another machine, which this game must read before it can heed it.
  folder.Write(FolderLock::CLAIM_NAME, "host elsewhere\nboot 1\nprocesses 1\nprocess 1\nstarted 1\nlocked no\n");
  const int failed = FailEveryCallOn(
      FileCall::Read, folder.Path(FolderLock::CLAIM_NAME), EINTR,
      [&] {
        const FolderLock lock(folder.Path());
        EXPECT_EQ(lock.Hold(), FolderLock::State::Unsure);
        EXPECT_THAT(lock.Trouble(), testing::HasSubstr("read the claim"));
      },
      ENDLESS);
  EXPECT_GT(failed, 0);
  EXPECT_LT(failed, ENDLESS);
}

TEST_F(SavedFiles, AKeptStateServesOneLoadOfTheSameProfile) {
  for (const std::string& place : {folder.Path(), std::string()}) {
    ProfileStore store(place, log);
    Create(store, "Ann", 1);
    Create(store, "Bob", 2);
    store.KeepForNextLoad(State(7));
    store.Select("Bob");
    EXPECT_EQ(store.PeekCurrent(), State(2));  // a look at the file passes the kept state over
    EXPECT_EQ(store.Load(), State(7));
    EXPECT_EQ(store.Load(), State(2));

    store.KeepForNextLoad(State(7));
    store.Select("Ann");
    EXPECT_EQ(store.Load(), State(1));
  }
}

// What a disk that takes no changes turns away waits: the game handed to a save, the lists that a rename or a new
// player changes, the options, and the new player herself, until the first write that the next launch would find her
// by. Each chance writes all of it once the disk takes changes again, and then nothing waits.
TEST_F(SavedFiles, WhatCouldNotBeWrittenWaitsAndIsWrittenAtTheNextChance) {
  ProfileStore store = LaunchWithAnnAndBob();
  Settings settings(folder.Path(), log, FolderUse::Own, &store.Failures());
  store.KeepOptions(settings);
  const struct {
    const char* what;
    std::function<bool()> change;
    Waiting waits;
  } changes[] = {
      {"the game", [&] { return store.Save(State(9)); }, {.game = true}},
      {"a rename", [&] { return store.Rename("Ann", "Ada"); }, {.players = true}},
      {"the options",
       [&] {
         settings.gamma = 0.75;
         return settings.Save();
       },
       {.options = true}},
      {"a new player",
       [&] { return store.Add("Cy") && store.Select("Cy") && store.Save(State(3)); },
       {.game = true, .players = true}},
  };
  for (const auto& [what, change, waits] : changes) {
    SCOPED_TRACE(what);
    {
      const FullDisk full_disk;
      change();
      const Waiting waiting = store.WhatWaits();
      EXPECT_EQ(waiting.game, waits.game);
      EXPECT_EQ(waiting.players, waits.players);
      EXPECT_EQ(waiting.options, waits.options);
      EXPECT_EQ(waiting.unsaved_players,
                std::string_view(what) == "a new player" ? std::vector<std::string>{"Cy"} : std::vector<std::string>{});
      EXPECT_FALSE(store.WriteWaiting());
    }
    EXPECT_TRUE(store.WriteWaiting());
    EXPECT_FALSE(store.WhatWaits().Any());
    EXPECT_THAT(store.WhatWaits().unsaved_players, IsEmpty());
  }
  ProfileStore again = Launch();
  EXPECT_THAT(again.List(), ElementsAre("Ada", "Bob", "Cy"));
  EXPECT_EQ(again.Current().name, "Cy");
  EXPECT_EQ(again.Load(), State(3));
  EXPECT_TRUE(again.Select("Bob"));
  EXPECT_EQ(again.Load(), State(9));
  EXPECT_EQ(Settings(folder.Path(), log).gamma, 0.75);

  // A save of the game makes a chance for the options too.
  {
    const FullDisk full_disk;
    settings.gamma = 1.25;
    EXPECT_FALSE(settings.Save());
  }
  EXPECT_TRUE(store.Save(State(3)));
  EXPECT_FALSE(store.WhatWaits().options);
  EXPECT_EQ(Settings(folder.Path(), log).gamma, 1.25);
}

// A game that waits is its player's own: another chosen or the player deleted lets it go, as the player was asked, and
// no later chance writes it into another's file. A player made in this run is written all the same, as she was first
// saved, without which the next launch would not find her.
TEST_F(SavedFiles, AGameThatWaitsGoesWithItsPlayer) {
  const struct {
    const char* what;
    std::function<bool(ProfileStore&)> save, change;
    std::vector<std::string> listed;
    Value bobs;
  } cases[] = {
      {"another chosen",
       [](ProfileStore& store) { return store.Save(State(9)); },
       [](ProfileStore& store) { return store.Select("Ann"); },
       {"Ann", "Bob"},
       State(2)},
      {"deleted",
       [](ProfileStore& store) { return store.Save(State(9)); },
       [](ProfileStore& store) { return store.Delete("Bob"); },
       {"Ann"},
       {}},
      {"made, and another chosen",
       [](ProfileStore& store) {
         return store.Add("Cy") && store.Select("Cy") && (store.Save(State(3)) || store.Save(State(4)));
       },
       [](ProfileStore& store) { return store.Select("Ann"); },
       {"Ann", "Bob", "Cy"},
       State(2)},
  };
  for (const auto& [what, save, change, listed, bobs] : cases) {
    SCOPED_TRACE(what);
    std::filesystem::remove_all(folder.Path());
    ProfileStore store = LaunchWithAnnAndBob();
    {
      const FullDisk full_disk;
      EXPECT_FALSE(save(store));
      EXPECT_TRUE(change(store));
    }
    EXPECT_TRUE(store.WriteWaiting());
    ProfileStore again = Launch();
    EXPECT_EQ(again.List(), listed);
    EXPECT_EQ(again.Current().name, "Ann");
    EXPECT_EQ(again.Load(), State(1));
    EXPECT_EQ(again.Select("Bob") ? again.Load() : std::nullopt, bobs.IsNull() ? std::nullopt : std::optional(bobs));
    if (listed.size() == 3) {
      EXPECT_TRUE(again.Select("Cy"));
      EXPECT_EQ(again.Load(), State(3));
    }
  }
}

// A game turned away by its file, which cannot be read now, does not wait: nothing is saved in that file's place until
// it reads, so no later chance may write it.
TEST_F(SavedFiles, AGameThatItsUnreadFileTurnsAwayDoesNotWait) {
  LaunchWithAnnAndBob();
  const int failed = FailEveryOpeningOf({folder.Path("profile-2.json")}, [&] {
    ProfileStore store = Launch();
    EXPECT_FALSE(store.Load());
    EXPECT_FALSE(store.Save(State(7)));
    EXPECT_FALSE(store.WhatWaits().Any());
  });
  ASSERT_GE(failed, 1) << "this system lets no process make another's calls fail";
  EXPECT_EQ(Launch().Load(), State(2));
}

// The notices of failed saves: one a run, the options alone in words of their own, and none for a failure that a later
// write has made good, whether or not it was told.
TEST(FailedSavesTest, AreOwedOncePerRunOfWhatStillFails) {
  using Of = FailedSaves::Of;
  enum Step { FailGames, FailOptions, WriteGames, WriteOptions, GamesAsTheyWere, Tell, FailForGood };
  const struct {
    const char* what;
    std::vector<Step> steps;
    std::string_view owed;
  } cases[] = {
      {"the saved games", {FailGames}, "cannotsave"},
      {"the options alone", {FailOptions}, "cannotsaveoptions"},
      {"both", {FailOptions, FailGames}, "cannotsave"},
      {"made good before it was told", {FailGames, WriteGames}, ""},
      {"made good, and failing again", {FailGames, WriteGames, FailGames}, "cannotsave"},
      {"told, and failing again with nothing written", {FailGames, Tell, FailGames}, ""},
      {"told, written, and failing again", {FailGames, Tell, WriteGames, FailGames}, "cannotsave"},
      {"a save that writes nothing ends nothing", {FailGames, GamesAsTheyWere}, "cannotsave"},
      {"the saved games' words tell of the options", {FailGames, Tell, FailOptions}, ""},
      {"the options' words do not tell of the saved games", {FailOptions, Tell, FailGames}, "cannotsave"},
      {"a write of the saved games leaves the options failing",
       {FailOptions, FailGames, WriteGames},
       "cannotsaveoptions"},
      {"the options written leave the saved games failing", {FailOptions, FailGames, WriteOptions}, "cannotsave"},
      {"a failure that nothing tries again is told all the same", {FailForGood, WriteGames}, "cannotsave"},
      {"and ends its run once told", {FailForGood, Tell, WriteGames, FailGames}, "cannotsave"},
  };
  for (const auto& [what, steps, owed] : cases) {
    SCOPED_TRACE(what);
    FailedSaves failures;
    for (const Step step : steps) {
      switch (step) {
        case FailGames: failures.Count(Of::Profiles, false, false); break;
        case FailOptions: failures.Count(Of::Settings, false, false); break;
        case WriteGames: failures.Count(Of::Profiles, true, true); break;
        case WriteOptions: failures.Count(Of::Settings, true, true); break;
        case GamesAsTheyWere: failures.Count(Of::Profiles, true, false); break;
        case Tell: failures.Take(failures.NextNotice()); break;
        case FailForGood: failures.Fail(Of::Profiles, false); break;
      }
    }
    EXPECT_EQ(failures.NextNotice(), owed);
    EXPECT_EQ(failures.OwesNotice(), !owed.empty());
    // It stays owed until it is taken.
    EXPECT_EQ(failures.NextNotice(), owed);
    failures.Take(owed);
    EXPECT_FALSE(failures.OwesNotice());
  }
}

TEST_F(SavedFiles, SettingsLastOnlyOnceSaved) {
  Settings settings(folder.Path(), log);
  settings.Volume(SoundChannel::Music) = 0.25;
  settings.wide_screen = true;
  settings.performance_mode = PerformanceMode::Reduced;
  EXPECT_TRUE(settings.Save());
  settings.Volume(SoundChannel::Music) = 0.1;
  settings.consent_given = true;
  EXPECT_TRUE(settings.SaveAnswers());

  Settings again(folder.Path(), log);
  EXPECT_EQ(again.Volume(SoundChannel::Music), 0.25);
  EXPECT_TRUE(again.wide_screen && again.consent_given);
  EXPECT_EQ(again.performance_mode, PerformanceMode::Reduced);
}

// Settings that the disk failed to read at the launch are refused while it still fails, a failed save that is told, and
// saved once it reads: what the file held is kept, but for what the player changed meanwhile, also a choice taken back
// to what the file held.
TEST_F(SavedFiles, SettingsThatCouldNotBeReadAreSavedOnceTheyRead) {
  {
    Settings settings(folder.Path(), log);
    settings.Volume(SoundChannel::Music) = 0.25;
    settings.Volume(SoundChannel::Voice) = 0.75;
    settings.wide_screen = settings.system_cursor = settings.rated = true;
    ASSERT_TRUE(settings.Save());
  }
  const std::string before = folder.Read("settings.json").value();
  const int failed = FailEveryOpeningOf(
      {folder.Path("settings.json")},
      [&] {
        Settings settings(folder.Path(), log);
        EXPECT_EQ(settings.Failures().TakeNextNotice(), "cannotreadoptions");
        EXPECT_FALSE(settings.wide_screen);
        settings.Volume(SoundChannel::Voice) = 0.375;
        settings.wide_screen = true;
        settings.gamma = 0.75;
        EXPECT_FALSE(settings.Save()) << "saved over a file that still cannot be read";
        EXPECT_EQ(folder.Read("settings.json"), before);
        EXPECT_EQ(settings.Failures().TakeNextNotice(), "cannotsaveoptions");
        settings.wide_screen = false;
        settings.consent_given = true;
        EXPECT_TRUE(settings.Save());
        EXPECT_FALSE(settings.Failures().OwesNotice());
      },
      false, 2);
  ASSERT_EQ(failed, 2) << "this system lets no process make another's calls fail";
  Settings again(folder.Path(), log);
  EXPECT_EQ(again.gamma, 0.75);
  EXPECT_FALSE(again.wide_screen);
  EXPECT_TRUE(again.system_cursor && again.rated && again.consent_given);
  EXPECT_EQ(again.Volume(SoundChannel::Music), 0.25);
  EXPECT_EQ(again.Volume(SoundChannel::Voice), 0.375);
}

TEST_F(SavedFiles, WildSettingsAreTamed) {
  folder.Write("settings.json", R"({"version": 1, "content": {"gamma": 40, "volumes": {"sfx": -1}, "rated": "x"}})");
  Settings settings(folder.Path(), log);
  EXPECT_EQ(settings.gamma, Settings::MAX_GAMMA);
  EXPECT_EQ(settings.Volume(SoundChannel::Effects), 0);
  EXPECT_FALSE(settings.rated);
}

}  // namespace
}  // namespace curio
