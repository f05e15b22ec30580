#include "platform/read_in.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/failing_disk.h"
#include "platform/format.h"
#include "platform/json.h"
#include "platform/kill_points.h"
#include "platform/log.h"
#include "platform/profile_store.h"
#include "platform/settings.h"
#include "platform/temp_folder.h"

namespace curio {
namespace {

namespace fs = std::filesystem;
using Outcome = ReadInFiles::Outcome;

// Everything that a folder holds, by its path in it: a file's bytes, a link's target, or what else it is.
std::map<std::string, std::string> Contents(const std::string& path) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::recursive_directory_iterator(path)) {
    const std::string name = entry.path().lexically_relative(path);
    if (entry.is_symlink()) {
      contents[name] = "link to " + fs::read_symlink(entry.path()).string();
    } else if (entry.is_directory()) {
      contents[name] = "folder";
    } else if (entry.is_regular_file()) {
      contents[name] = ReadFile(entry.path()).value_or("unreadable");
    } else {
      contents[name] = "something else";
    }
  }
  return contents;
}

Value Game(int coins) { return Value::Table{{"coins", coins}}; }

// Four players, each with her number's coins, and Cy current; and settings of a player's own.
void MakeFourPlayers(const std::string& path, const Log& log) {
  ProfileStore store(path, log);
  for (const char* name : {"Ann", "Bob", "Cy", "Fay"}) {
    ASSERT_TRUE(store.Add(name) && store.Select(name));
    ASSERT_TRUE(store.Save(Game(static_cast<int>(store.List().size()))));
  }
  store.Select("Cy");
  ASSERT_TRUE(store.Save(Game(3)));
  Settings settings(path, log);
  settings.gamma = 1.25;
  settings.Volume(SoundChannel::Music) = 0.75;
  ASSERT_TRUE(settings.Save());
}

// A list as an earlier game wrote it, from "Ann:1 Bob:2"; any other word stands in it as it is.
std::string List(std::string_view current, std::string_view names) {
  std::vector<std::string> entries;
  for (const std::string& word : Split(names, ' ')) {
    const std::vector<std::string> parts = Split(word, ':');
    entries.push_back(parts.size() == 2 ? Cat(R"({"name": ")", parts[0], R"(", "number": )", parts[1], "}") : word);
  }
  return Cat(R"({"version": 1, "content": {"current": ")", current, R"(", "profiles": [)", Join(entries, ", "), "]}}");
}

class ReadIn : public testing::Test {
 protected:
  TempFolder folder;
  Log log;
};

// What today's game offers of a folder, launched on it, with each player chosen in turn: the read-in of the same
// folder gives the same names in the same order, numbered alike, the same one current, each game as it loads, and the
// settings as they read. The files that the game sets aside as it reads them damaged are those that the read-in gives
// as damage.
void ExpectOfferedAsTodaysGameOffers(const ReadInFiles& read, const std::string& path, bool unlisted, const Log& log) {
  ASSERT_EQ(read.outcome, Outcome::Read);
  const std::map<std::string, std::string> before = Contents(path);
  {
    std::optional<RestrictedFolder> restricted;
    if (unlisted) restricted.emplace(path, S_IWUSR | S_IXUSR);
    ProfileStore store(path, log);
    const Settings settings(path, log);
    const CurrentProfile current = store.Current();
    std::vector<std::string> names;
    for (const ReadInPlayer& player : read.players) names.push_back(player.name);
    EXPECT_EQ(names, store.List());
    EXPECT_EQ(read.current ? read.players.at(*read.current).name : "(none)",
              current.status == ProfileStatus::Selected ? current.name : "(none)");
    EXPECT_EQ(read.list_damaged, current.status == ProfileStatus::DamagedList);
    EXPECT_EQ(read.names_lost, store.TakeNoticeOfLostNames());
    for (const ReadInPlayer& player : read.players) {
      SCOPED_TRACE(player.name);
      ASSERT_TRUE(store.Select(player.name));
      EXPECT_EQ(player.numbered_name, store.HasNumberedName(player.name));
      EXPECT_EQ(player.game, store.Load());
      EXPECT_TRUE(!player.damaged || !player.game);
    }
  }
  std::vector<std::string> set_aside, damaged;
  for (const auto& [name, content] : Contents(path)) {
    if (name.starts_with("profile-") && !UserFiles::SetAsideFrom(name).empty() && !before.contains(name)) {
      set_aside.push_back(content.starts_with("link to ") ? "" : content);
    }
  }
  for (const ReadInPlayer& player : read.players) {
    if (player.damaged) damaged.push_back(*player.damaged);
  }
  std::ranges::sort(set_aside);
  std::ranges::sort(damaged);
  EXPECT_EQ(damaged, set_aside);
  const std::optional<std::string> settings = ReadFile(Cat(path, "/settings.json"));
  EXPECT_EQ(read.options, settings ? std::optional(ParseJson(*settings)["content"]) : std::nullopt);
}

// The folders that today's game leaves, and that it mends as it reads them: each is read in as today's game offers it,
// and the read-in changes nothing there.
TEST_F(ReadIn, GivesWhatTodaysGameOffers) {
  // Without content the file is not there.
  const auto write = [](const TempFolder& place, const char* file, std::string_view content) {
    if (content.empty()) return (void)fs::remove(place.Path(file));
    place.Write(file, content);
  };
  using Names = std::vector<std::string>;
  const Names four{"Ann", "Bob", "Cy", "Fay"}, numbered{"PLAYER 1", "PLAYER 2", "PLAYER 3", "PLAYER 4"};
  const struct {
    const char* what;
    std::function<void(const TempFolder&)> change;
    Names offered;
    bool unlisted = false;
  } cases[] = {
      {"a sound list", [](const TempFolder&) {}, four},
      {"a list damaged, mended from its copy",
       [&](const TempFolder& place) {
         std::string list = place.Read("profiles.json").value();
         list[list.find("Ann") + 3] = '#';
         write(place, "profiles.json", list);
       },
       four},
      {"both lists damaged: the names are lost",
       [&](const TempFolder& place) {
         write(place, "profiles.json", "{");
         write(place, "profiles-copy.json", "[");
       },
       numbered},
      {"the lists gone",
       [&](const TempFolder& place) {
         write(place, "profiles.json", "");
         write(place, "profiles-copy.json", "");
       },
       numbered},
      {"a list that reads well but lacks a file",
       [&](const TempFolder& place) {
         write(place, "profiles.json", List("Cy", "Ann:1 Bob:2 Cy:3"));
         write(place, "profiles-copy.json", List("Cy", "Ann:1 Bob:2 Cy:3"));
       },
       {"Ann", "Bob", "Cy", "PLAYER 4"}},
      {"one file given to two names",
       [&](const TempFolder& place) {
         write(place, "profiles.json", List("Cy", "Ann:2 Bob:2 Cy:3 Fay:4"));
         write(place, "profiles-copy.json", "");
       },
       {"Cy", "Fay", "PLAYER 1", "PLAYER 2"}},
      {"a player under a number, current",
       [&](const TempFolder& place) {
         write(place, "profiles.json", "{");
         write(place, "profiles-copy.json",
               List("PLAYER-2", R"(Ann:1 {"name":"PLAYER-2","number":2,"numbered_name":true} Cy:3 Fay:4)"));
       },
       {"Ann", "Cy", "Fay", "PLAYER 2"}},
      {"a name that today's game refuses, in a list mended",
       [&](const TempFolder& place) {
         write(place, "profiles.json", List("\u200DFay", "Ann:1 Cy:3 \u200DFay:4"));
         write(place, "profiles-copy.json", List("\u200DFay", "Ann:1 Bob:2 Cy:3 \u200DFay:4"));
       },
       {"Ann", "Bob", "Cy", "PLAYER 4"}},
      {"a damaged game", [&](const TempFolder& place) { write(place, "profile-2.json", "{ half a save"); }, four},
      {"a game that is no table",
       [&](const TempFolder& place) { write(place, "profile-3.json", R"({"version": 1, "content": 5})"); }, four},
      {"a game of another version",
       [&](const TempFolder& place) { write(place, "profile-3.json", R"({"version": 2, "content": {}})"); }, four},
      {"a link in place of a game",
       [&](const TempFolder& place) {
         fs::remove(place.Path("profile-2.json"));
         fs::create_symlink("profile-1.json", place.Path("profile-2.json"));
       },
       four},
      {"a game set aside, nothing saved in its place",
       [&](const TempFolder& place) {
         fs::rename(place.Path("profile-2.json"), place.Path("profile-2.json.damaged-1"));
         write(place, "profiles.json", "{");
       },
       four},
      {"a game set aside and its player deleted",
       [&](const TempFolder& place) {
         fs::rename(place.Path("profile-2.json"), place.Path("profile-2.json.damaged-1"));
         place.Write("profile-2.json.deleted", "");
         write(place, "profiles.json", "{");
       },
       {"Ann", "Cy", "Fay"}},
      {"a list with nothing to offer",
       [&](const TempFolder& place) {
         for (const char* file : {"profile-1.json", "profile-2.json", "profile-3.json", "profile-4.json"}) {
           write(place, file, "");
         }
         write(place, "profiles.json", R"({"version": 1, "content": {"profiles": [{"name": "Ann", "number": "x"}]}})");
       },
       {}},
      {"drafts of saves broken off",
       [&](const TempFolder& place) {
         write(place, "profile-1.json.draft", "{ half");
         write(place, "settings.json.draft", "{");
       },
       four},
      {"damaged settings", [&](const TempFolder& place) { write(place, "settings.json", "{"); }, four},
      {"no settings", [&](const TempFolder& place) { write(place, "settings.json", ""); }, four},
      {"a list damaged in a folder that may not be listed",
       [&](const TempFolder& place) {
         write(place, "profiles.json", "{");
         write(place, "profile-7.json", R"({"version": 1, "content": {"coins": 7}})");
       },
       four, true},
  };
  for (const auto& [what, change, offered, unlisted] : cases) {
    SCOPED_TRACE(what);
    const TempFolder place, today;
    MakeFourPlayers(place.Path(), log);
    change(place);
    fs::copy(place.Path(), today.Path(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    const std::map<std::string, std::string> before = Contents(place.Path());
    ReadInFiles read;
    {
      std::optional<RestrictedFolder> restricted;
      if (unlisted) restricted.emplace(place.Path(), S_IWUSR | S_IXUSR);
      read = ReadInFolder(place.Path(), log);
    }
    EXPECT_EQ(Contents(place.Path()), before);
    Names names;
    for (const ReadInPlayer& player : read.players) names.push_back(player.name);
    EXPECT_EQ(names, offered);
    ExpectOfferedAsTodaysGameOffers(read, today.Path(), unlisted, log);
  }
}

// No files of earlier games: nothing to read in, whatever else the folder holds. A folder that holds only their
// settings gives those.
TEST_F(ReadIn, FindsNothingWhereEarlierGamesKeptNothing) {
  EXPECT_EQ(ReadInFolder("", log).outcome, Outcome::None);
  EXPECT_EQ(ReadInFolder(folder.Path("not there"), log).outcome, Outcome::None);
  EXPECT_FALSE(fs::exists(folder.Path("not there")));
  EXPECT_EQ(ReadInFolder(folder.Path(), log).outcome, Outcome::None);
  for (const char* file : {"curio.db", "curio.db-journal", "lock", "lock.owner", "profile-x.json", "profile-01.json",
                           "profiles.json.damaged-x", "notes.txt"}) {
    folder.Write(file, "{}");
  }
  fs::create_directories(folder.Path("screenshots"));
  EXPECT_EQ(ReadInFolder(folder.Path(), log).outcome, Outcome::None);

  folder.Write("settings.json", R"({"version": 1, "content": {"gamma": 0.75}})");
  const ReadInFiles read = ReadInFolder(folder.Path(), log);
  EXPECT_EQ(read.outcome, Outcome::Read);
  EXPECT_EQ(read.options, (Value::Table{{"gamma", 0.75}}));
  EXPECT_TRUE(read.players.empty());
  EXPECT_FALSE(read.current || read.names_lost || read.list_damaged);
}

// Far more times than any read is tried again: a read that got this far would have been tried again for ever.
constexpr int ENDLESS = 5'000;

// Each way that a read fails for the moment, which today's reader took for damage or waited on for ever: a read that
// comes back with part of the file and then nothing, ELOOP at the opening of a file that is no link, and a read that
// the system keeps interrupting. Neither the read-in nor today's store takes any of them for damage: the read-in takes
// nothing, today's store sets nothing aside and offers every player, and nothing in the folder changes.
TEST_F(ReadIn, AReadThatFailsForNowIsNoDamage) {
  MakeFourPlayers(folder.Path(), log);
  const std::map<std::string, std::string> before = Contents(folder.Path());
  const struct {
    const char* what;
    std::function<int(const std::string& path, const std::function<void()>& act)> fail;
  } faults[] = {
      {"every read comes back empty", [](const auto& path, const auto& act) { return CutEveryReadOf(path, 0, act); }},
      {"reads cut short after 10 bytes",
       [](const auto& path, const auto& act) { return CutEveryReadOf(path, 10, act); }},
      {"ELOOP at the opening",
       [](const auto& path, const auto& act) { return FailEveryCallOn(FileCall::Open, path, ELOOP, act); }},
      {"every read interrupted",
       [](const auto& path, const auto& act) { return FailEveryCallOn(FileCall::Read, path, EINTR, act, ENDLESS); }},
  };
  for (const auto& [what, fail] : faults) {
    for (const char* file : {"profiles.json", "profile-2.json", "settings.json"}) {
      SCOPED_TRACE(Cat(what, ": ", file));
      const int failed = fail(folder.Path(file), [&] {
        const ReadInFiles read = ReadInFolder(folder.Path(), log);
        EXPECT_EQ(read.outcome, Outcome::NotReadNow);
        EXPECT_FALSE(read.not_allowed);
        ProfileStore store(folder.Path(), log);
        const Settings settings(folder.Path(), log);
        EXPECT_THAT(store.List(), testing::ElementsAre("Ann", "Bob", "Cy", "Fay"));
        ASSERT_TRUE(store.Select("Bob"));
        EXPECT_EQ(store.Load(), file == std::string_view("profile-2.json") ? std::nullopt : std::optional(Game(2)));
        EXPECT_EQ(store.CouldNotReadCurrent(), file == std::string_view("profile-2.json"));
      });
      if (failed < 0) GTEST_SKIP() << "this system lets no process change another's calls";
      EXPECT_GT(failed, 0);
      EXPECT_LT(failed, ENDLESS);
      EXPECT_EQ(Contents(folder.Path()), before);
    }
  }
}

// Whatever keeps a file from being read now, the read-in takes nothing and changes nothing, and tells whether each
// file was one that this user may not read.
TEST_F(ReadIn, TakesNothingWhereAFileCannotBeReadNow) {
  MakeFourPlayers(folder.Path(), log);
  fs::rename(folder.Path("profile-4.json"), folder.Path("profile-4.json.damaged-1"));
  const std::map<std::string, std::string> before = Contents(folder.Path());
  const auto read_in = [&](bool not_allowed) {
    return [&, not_allowed] {
      const ReadInFiles read = ReadInFolder(folder.Path(), log);
      EXPECT_EQ(read.outcome, Outcome::NotReadNow);
      EXPECT_EQ(read.not_allowed, not_allowed);
      EXPECT_TRUE(read.players.empty());
    };
  };
  const struct {
    const char* file;
    FileCall call;
    int error;
  } faults[] = {
      {"profiles.json", FileCall::Open, EIO},       {"profiles-copy.json", FileCall::Read, ESTALE},
      {"profile-1.json", FileCall::Status, ENOMEM}, {"profile-3.json", FileCall::Open, ENFILE},
      {"settings.json", FileCall::Read, EIO},       {"settings.json", FileCall::Open, EACCES},
      {"profile-2.json", FileCall::Read, EPERM},    {"profiles-copy.json", FileCall::Open, EACCES},
  };
  for (const auto& [file, call, error] : faults) {
    SCOPED_TRACE(Cat(file, ": ", std::generic_category().message(error)));
    const int failed = FailEveryCallOn(call, folder.Path(file), error, read_in(error == EACCES || error == EPERM));
    if (failed < 0) GTEST_SKIP() << "this system lets no process make another's calls fail";
    EXPECT_GT(failed, 0);
    EXPECT_EQ(Contents(folder.Path()), before);
  }

  // The folder's listing, at the read-in's first look and at today's store's.
  for (const int listings_before : {0, 1}) {
    SCOPED_TRACE(Cat(listings_before, " listings read"));
    const std::string followed = fs::canonical(folder.Path());
    int listings = 0;
    EXPECT_GT(FailEveryCall(
                  [&](pid_t child, const __ptrace_syscall_info& call) {
                    if (call.entry.nr != SYS_getdents64) return false;
                    if (!kill_points::Reaches(child, static_cast<int>(call.entry.args[0]), followed)) return false;
                    // A listing reads until it reads nothing.
                    return ++listings > 2 * listings_before;
                  },
                  read_in(false)),
              0);
    EXPECT_EQ(Contents(folder.Path()), before);
  }

  // A look-up of a player's file that finds no answer, nor its opening, in a folder that may not be listed: she is not
  // offered, and nothing of hers is read.
  {
    const RestrictedFolder unlisted(folder.Path(), S_IWUSR | S_IXUSR);
    EXPECT_GT(FailEveryOpeningOf({folder.Path("profile-2.json")}, read_in(false), true), 0);
  }
  EXPECT_EQ(Contents(folder.Path()), before);

  // Rights refused for real: a file, and the folder itself.
  chmod(folder.Path("profile-3.json").c_str(), 0);
  {
    const RestrictedFolder restricted(folder.Path(), S_IRWXU);
    read_in(true)();
    // One file refused, and another that the disk fails.
    EXPECT_GT(FailEveryCallOn(FileCall::Read, folder.Path("profile-1.json"), EIO, read_in(false)), 0);
  }
  {
    const RestrictedFolder restricted(folder.Path(), 0);
    read_in(true)();
  }
  chmod(folder.Path("profile-3.json").c_str(), S_IRUSR | S_IWUSR);
  EXPECT_EQ(Contents(folder.Path()), before);

  // A damaged game, whose bytes cannot be read again to be kept.
  folder.Write("profile-2.json", "{ half a save");
  const std::map<std::string, std::string> damaged = Contents(folder.Path());
  const std::string game = fs::weakly_canonical(folder.Path("profile-2.json"));
  EXPECT_EQ(FailCallsFrom(
                [&](pid_t child, const __ptrace_syscall_info& call) {
                  return call.entry.nr == SYS_openat && kill_points::OpenedPath(child, call) == game;
                },
                [&] {
                  read_in(false)();
                  if (testing::Test::HasFailure()) _exit(EXIT_FAILURE);
                },
                EIO, 1, false),
            1);
  EXPECT_EQ(Contents(folder.Path()), damaged);
}

// The files of earlier games that a folder might hold, and what else it might: the database, the locks and claims of
// earlier games, a player's notes, a folder, names of earlier games' kind that no earlier game gave.
class PutAway : public ReadIn {
 protected:
  inline static const std::vector<std::string> EARLIER_GAMES_FILES{
      "profiles.json",           "profiles-copy.json",   "profiles.json.damaged-1",      "profile-1.json",
      "profile-2.json",          "profile-12.json",      "profile-2.json.damaged-1",     "profile-2.json.damaged-3",
      "profile-3.json.deleted",  "profile-1.json.draft", "profile-3.json.deleted.draft", "settings.json",
      "settings.json.damaged-2", "settings.json.draft",  "profiles-copy.json.draft",     "profile-5.json"};
  inline static const std::vector<std::string> OTHERS{"curio.db",
                                                      "curio.db-journal",
                                                      "lock",
                                                      "lock.owner",
                                                      "lock.owner.host-12.draft",
                                                      "lock.owner.host-12.old",
                                                      "notes.txt",
                                                      "profile-01.json",
                                                      "profile-x.json",
                                                      "profile-2.json.damaged-x",
                                                      "settings.json.old"};

  PutAway() {
    for (const std::string& name : EARLIER_GAMES_FILES) folder.Write(name, Cat("held by ", name));
    // A link is moved as it is, not what it leads to.
    fs::remove(folder.Path("profile-5.json"));
    fs::create_symlink("notes.txt", folder.Path("profile-5.json"));
    for (const std::string& name : OTHERS) folder.Write(name, Cat("held by ", name));
    fs::create_directories(folder.Path("profile-9.json/in"));
    fs::create_directories(folder.Path("screenshots"));
    before_ = Contents(folder.Path());
  }

  // What the folder held, with every file of earlier games moved, under the names given where not its own.
  std::map<std::string, std::string> PutAwayAs(const std::map<std::string, std::string>& renamed = {}) const {
    std::map<std::string, std::string> contents = before_;
    contents[READ_IN_FOLDER] = "folder";
    for (const std::string& name : EARLIER_GAMES_FILES) {
      const auto moved = renamed.find(name);
      contents[Cat(READ_IN_FOLDER, "/", moved == renamed.end() ? name : moved->second)] = contents.at(name);
      contents.erase(name);
    }
    return contents;
  }

  std::map<std::string, std::string> before_;
};

// Every file of earlier games goes into the folder of those read in, as it is, and nothing else does; called again,
// it finds nothing more to move.
TEST_F(PutAway, MovesEveryFileOfEarlierGamesAndNothingElse) {
  EXPECT_TRUE(PutReadInFilesAway(folder.Path(), log));
  EXPECT_EQ(Contents(folder.Path()), PutAwayAs());
  EXPECT_EQ(fs::status(folder.Path(READ_IN_FOLDER)).permissions(), fs::perms::owner_all);
  EXPECT_TRUE(PutReadInFilesAway(folder.Path(), log));
  EXPECT_EQ(Contents(folder.Path()), PutAwayAs());
  EXPECT_TRUE(PutReadInFilesAway(folder.Path("not there"), log));
  EXPECT_FALSE(fs::exists(folder.Path("not there")));
}

// A file there of the same name, as one put away before that an earlier game saved again since, is never taken the
// place of: the one moved takes the first free number. Also where the file system cannot refuse a taken name itself.
TEST_F(PutAway, TakesThePlaceOfNoFileThere) {
  for (const bool refuses_taken_names : {true, false}) {
    SCOPED_TRACE(refuses_taken_names ? "a file system that refuses a taken name" : "one that cannot");
    const TempFolder place;
    fs::copy(folder.Path(), place.Path(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    fs::create_directories(place.Path(READ_IN_FOLDER));
    for (const char* name : {"profiles.json", "profiles.json.1", "profile-1.json.2"}) {
      place.Write(Cat(READ_IN_FOLDER, "/", name), "put away before");
    }
    const auto put_away = [&] { EXPECT_TRUE(PutReadInFilesAway(place.Path(), log)); };
    if (refuses_taken_names) {
      put_away();
    } else {
      ASSERT_GT(FailEveryCall([](pid_t, const __ptrace_syscall_info& call) { return call.entry.nr == SYS_renameat2; },
                              put_away, EINVAL),
                0);
    }
    std::map<std::string, std::string> expected = PutAwayAs({{"profiles.json", "profiles.json.2"}});
    for (const char* name : {"profiles.json", "profiles.json.1", "profile-1.json.2"}) {
      expected[Cat(READ_IN_FOLDER, "/", name)] = "put away before";
    }
    EXPECT_EQ(Contents(place.Path()), expected);
  }
}

// A move stopped at any point, or a file that could not be moved, leaves each file whole in one place or the other;
// the next call moves the rest, as if nothing had stopped it.
TEST_F(PutAway, IsSafeToRunAgainAfterAMoveThatStopped) {
  const std::string original = folder.Path() + ".original";
  fs::copy(folder.Path(), original, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  const auto start_again = [&] {
    fs::remove_all(folder.Path());
    fs::copy(original, folder.Path(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  };
  const int points = KillAtEveryChange([&] { PutReadInFilesAway(folder.Path(), log); },
                                       [&](int point) {
                                         SCOPED_TRACE(Cat("killed at change ", point));
                                         EXPECT_TRUE(PutReadInFilesAway(folder.Path(), log));
                                         EXPECT_EQ(Contents(folder.Path()), PutAwayAs());
                                         start_again();
                                       });
  if (points < 0) GTEST_SKIP() << "this system lets no process follow another's calls";
  EXPECT_GT(points, static_cast<int>(EARLIER_GAMES_FILES.size()));

  const std::string settings = fs::weakly_canonical(folder.Path("settings.json"));
  EXPECT_EQ(FailEveryCall(
                [&](pid_t child, const __ptrace_syscall_info& call) {
                  return call.entry.nr == SYS_renameat2 && kill_points::OpenedPath(child, call) == settings;
                },
                [&] { EXPECT_FALSE(PutReadInFilesAway(folder.Path(), log)); }),
            1);
  EXPECT_EQ(Contents(folder.Path()).at("settings.json"), before_.at("settings.json"));
  EXPECT_TRUE(PutReadInFilesAway(folder.Path(), log));
  EXPECT_EQ(Contents(folder.Path()), PutAwayAs());
  fs::remove_all(original);
}

// Where the folder may be written but not listed, each file that the lists name is found by its name, with what was
// set aside of it and its drafts, also after the lists were moved; only a file that no list names is not found.
TEST_F(PutAway, FindsTheFilesByTheirNamesWhereTheFolderCannotBeListed) {
  const TempFolder place;
  MakeFourPlayers(place.Path(), log);
  place.Write("profile-2.json.damaged-1", "{");
  place.Write("profile-2.json.damaged-2", "{");
  place.Write("profile-3.json.draft", "{");
  place.Write("profile-7.json", "{}");
  place.Write("notes.txt", "mine");
  const std::map<std::string, std::string> before = Contents(place.Path());
  // Stopped once the lists went, and called again.
  std::map<std::string, std::string> expected;
  for (const bool lists_moved : {true, false}) {
    SCOPED_TRACE(lists_moved ? "the lists moved already" : "nothing moved yet");
    if (lists_moved) {
      fs::create_directories(place.Path(READ_IN_FOLDER));
      for (const char* list : {"profiles.json", "profiles-copy.json"}) {
        fs::rename(place.Path(list), place.Path(Cat(READ_IN_FOLDER, "/", list)));
      }
    }
    {
      const RestrictedFolder restricted(place.Path(), S_IWUSR | S_IXUSR);
      EXPECT_TRUE(PutReadInFilesAway(place.Path(), log));
    }
    std::map<std::string, std::string> top;
    for (const auto& [name, content] : Contents(place.Path())) {
      if (!name.starts_with(READ_IN_FOLDER)) top[name] = content;
    }
    EXPECT_EQ(top, (std::map<std::string, std::string>{{"notes.txt", "mine"}, {"profile-7.json", "{}"}}));
    EXPECT_EQ(Contents(place.Path(READ_IN_FOLDER)).size(), before.size() - 2);
    fs::remove_all(place.Path(READ_IN_FOLDER));
    for (const auto& [name, content] : before) place.Write(name, content);
  }
}

// What stands in place of the folder of the files read in is neither written into nor followed: nothing moves.
TEST_F(PutAway, MovesNothingWhereTheFolderOfFilesReadInCannotBeMade) {
  const TempFolder elsewhere;
  const std::pair<const char*, std::function<void()>> intruders[] = {
      {"a file", [&] { folder.Write(READ_IN_FOLDER, "mine"); }},
      {"a link to a folder elsewhere",
       [&] { fs::create_directory_symlink(elsewhere.Path(), folder.Path(READ_IN_FOLDER)); }},
  };
  for (const auto& [intruder, make] : intruders) {
    SCOPED_TRACE(intruder);
    make();
    const std::map<std::string, std::string> before = Contents(folder.Path());
    EXPECT_FALSE(PutReadInFilesAway(folder.Path(), log));
    EXPECT_EQ(Contents(folder.Path()), before);
    EXPECT_TRUE(fs::is_empty(elsewhere.Path()));
    fs::remove(folder.Path(READ_IN_FOLDER));
  }
}

}  // namespace
}  // namespace curio
