// A player deleted or made in the profile dialog, the game killed at any point of it or unable to write the list: at
// the next launch the deleted player stays deleted, and the new one is there under the name given, or not at all. And
// a player of whom only a file set aside is left stays through any change to the list, stopped or failing anywhere,
// also where the disk cannot read the lists.

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "framework/core/game.h"
#include "framework/core/profile_format.h"
#include "platform/failing_disk.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/kill_points.h"
#include "platform/log.h"
#include "platform/profile_store.h"
#include "platform/temp_folder.h"
#include "runner/test_game.h"

namespace curio {
namespace {

namespace fs = std::filesystem;
using testing::AnyOf;
using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr char BOS_FILE[] = "profile-2.json";
constexpr char BOS_SET_ASIDE[] = "profile-2.json.damaged-1";
constexpr char OLD_DAMAGE[] = "{ half a save";
constexpr char NOTICE[] = "prop txt_dialog_common text str_dialog_common_cannotsave";
constexpr char CIDS_FILE[] = "profile-3.json";
constexpr char DEES_FILE[] = "profile-4.json";
constexpr char DEES_SET_ASIDE[] = "profile-4.json.damaged-1";

using Snapshot = std::map<std::string, std::string>;

// The files as they are, but the lock that the game running in this process holds.
Snapshot Files(const std::string& folder) {
  Snapshot files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    if (name != FolderLock::FILE_NAME) files[name] = ReadFile(entry.path()).value_or("");
  }
  return files;
}

void PutBack(const std::string& folder, const Snapshot& files) {
  for (const auto& [name, content] : Files(folder)) {
    if (!files.contains(name)) fs::remove(folder + "/" + name);
  }
  for (const auto& [name, content] : files) std::ofstream(folder + "/" + name, std::ios::binary) << content;
}

// Ann, Bo and Cid, each with a game of their own; Bo's file was once damaged and set aside, by the game or by hand.
class StoppedProfileChange : public testing::Test {
 protected:
  void MakePlayers(bool set_aside_by_the_game) {
    ProfileStore store(folder.Path(), log);
    for (const auto& [name, play] : PLAYERS) {
      TestGame game;
      game.Play(play);
      store.Add(name);
      store.Select(name);
      store.Save(WriteProfileState(game.game().profile_state));
      states[name] = store.PeekCurrent().value();
    }
    if (set_aside_by_the_game) {
      // Bo played on from where he was.
      folder.Write(BOS_FILE, OLD_DAMAGE);
      ProfileStore later(folder.Path(), log);
      later.Select("Bo");
      EXPECT_FALSE(later.Load());
      EXPECT_TRUE(later.Save(states["Bo"]));
    } else {
      folder.Write(BOS_SET_ASIDE, OLD_DAMAGE);
    }
    ASSERT_EQ(folder.Read(BOS_SET_ASIDE), OLD_DAMAGE);
  }

  // Dee, of whom only her file set aside is left: it could not be read, and nothing could be saved in its place. Ann
  // is the current player again.
  void AddDee() {
    ProfileStore store(folder.Path(), log);
    EXPECT_TRUE(store.Add("Dee") && store.Select("Dee") && store.Save(states["Ann"]));
    folder.Write(DEES_FILE, OLD_DAMAGE);
    ProfileStore later(folder.Path(), log);
    later.Select("Dee");
    EXPECT_FALSE(later.Load());
    {
      const FullDisk full_disk(0);
      EXPECT_FALSE(later.Save(states["Ann"]));
    }
    EXPECT_TRUE(later.Select("Ann") && later.Save(states["Ann"]));
    ASSERT_FALSE(folder.Read(DEES_FILE));
    ASSERT_EQ(folder.Read(DEES_SET_ASIDE), OLD_DAMAGE);
  }

  // The game at the menu, in the profile dialog.
  void OpenTheProfiles(TestGame& game) {
    game.Play(R"(launch
                 until room rm_menu
                 settle
                 expect not shown txt_dialog_common
                 click menu_but_profile
                 settle)");
  }

  // What the next launch offers; each player that it offers loads the game saved last.
  std::vector<std::string> Offered() {
    ProfileStore store(folder.Path(), log);
    EXPECT_FALSE(store.TakeNoticeOfLostNames());
    for (const std::string& name : store.List()) {
      EXPECT_FALSE(store.HasNumberedName(name)) << name;
      store.Select(name);
      if (states.contains(name)) {
        EXPECT_EQ(store.Load(), states[name]) << name;
      }
    }
    EXPECT_EQ(folder.Read(BOS_SET_ASIDE), OLD_DAMAGE);
    return store.List();
  }

  static constexpr std::pair<const char*, const char*> PLAYERS[] = {{"Ann", "walk level1 until get_knife"},
                                                                    {"Bo", "walk level2 until get_mitten"},
                                                                    {"Cid", "walk level1 until use_goblet"}};

  TempFolder folder;
  Log log;
  std::map<std::string, Value> states;
};

// Words that a child process leaves for this one, in memory that both share.
class SharedWords {
 public:
  SharedWords()
      : text_(static_cast<char*>(mmap(nullptr, SIZE, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))) {}
  SharedWords(const SharedWords&) = delete;
  ~SharedWords() { munmap(text_, SIZE); }

  void Set(std::string_view words) {
    const std::size_t size = std::min(words.size(), SIZE - 1);
    std::copy_n(words.data(), size, text_);
    text_[size] = '\0';
  }
  std::string Get() const { return text_; }

 private:
  static constexpr std::size_t SIZE = 4096;
  char* text_;
};

// What a change made in the game does to the players: as the next launch offers them, with the current one first.
struct Players {
  std::string current;
  std::vector<std::string> offered;

  bool operator==(const Players&) const = default;
  friend void PrintTo(const Players& players, std::ostream* out) {
    *out << players.current << " of " << Join(players.offered, ", ");
  }
};

const Players EVERYONE{"Ann", {"Ann", "Bo", "Cid", "Dee"}};

struct Change {
  const char* what;
  const char* arrange;  // in the profile dialog, before the files are taken as they were
  const char* act;      // what is stopped and fails
  Players after;
  const char* deleted = "";
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.what; }

const Change CHANGES[] = {
    {"the delete of a player whose file was once set aside",
     "click txt_dialog_profile_names_2\n click dialog_profile_button_right",
     "settle\n click dialog_common_button_left\n settle",
     {"Ann", {"Ann", "Cid", "Dee"}},
     "Bo"},
    {"the delete of the current player",
     "click txt_dialog_profile_names_1\n click dialog_profile_button_right",
     "settle\n click dialog_common_button_left\n settle",
     {"Bo", {"Bo", "Cid", "Dee"}},
     "Ann"},
    {"the delete of the player of whom only a file set aside is left",
     "click txt_dialog_profile_names_4\n click dialog_profile_button_right",
     "settle\n click dialog_common_button_left\n settle",
     {"Ann", {"Ann", "Bo", "Cid"}},
     "Dee"},
    {"a new player",
     "click dialog_profile_button_center\n settle\n repeat 6 click wnd_dialog_addprofile_backspace\n type Eve",
     "click dialog_addprofile_button_left\n settle",
     {"Eve", {"Ann", "Bo", "Cid", "Dee", "Eve"}}},
    {"the choice of another player",
     "click txt_dialog_profile_names_3",
     "click dialog_profile_button_left\n settle",
     {"Cid", EVERYONE.offered}},
    {"the choice of the player of whom only a file set aside is left",
     "click txt_dialog_profile_names_4",
     "click dialog_profile_button_left\n settle",
     {"Dee", EVERYONE.offered}},
};

// Dee, of whom only a file set aside is left, and the list of players changed beside her.
class BesideASetAsideFile : public StoppedProfileChange {
 protected:
  void SetUp() override {
    MakePlayers(true);
    AddDee();
  }

  Players AtTheNextLaunch() {
    std::vector<std::string> offered = Offered();
    return {ProfileStore(folder.Path(), log).Current().name, std::move(offered)};
  }

  // Stopped at each change that `act` makes to the files, or with each of its operations on them failing in turn, the
  // next launch finds the players as they were or as `after`, and so when nothing stops it; a player deleted while
  // the game showed it deleted stays so. What was set aside stays as it was, and Dee stays unless she is deleted. Of
  // the files, only those `damaged` on purpose may be set aside.
  void StopAndFailEverywhere(const std::function<void()>& act, const Players& before, const Players& after,
                             const std::string& deleted = "", const std::set<std::string>& damaged = {}) {
    const Snapshot files = Files(folder.Path());
    SharedWords shown;
    const auto run = [&] {
      act();
      shown.Set(Join(game.platform().profiles.List(), "\n"));
      game.Close();
    };
    bool reached = false;
    const auto check = [&](bool stopped, int point) {
      SCOPED_TRACE(Cat(stopped ? "killed before change " : "failing at operation ", point));
      // Only a file that was damaged is set aside, and its player starts afresh. One that the disk could not read
      // stays where it is, as it is.
      const std::map<std::string, Value> saved = states;
      for (const auto& [file, content] : Files(folder.Path())) {
        if (files.contains(file) || file.find(".damaged-") == std::string::npos) continue;
        const std::string name = file.substr(0, file.find(".damaged-"));
        EXPECT_TRUE(damaged.contains(name)) << name << ", which was sound, was set aside";
        if (name == CIDS_FILE) states.erase("Cid");
      }
      const Players found = AtTheNextLaunch();
      states = saved;
      EXPECT_THAT(found, AnyOf(before, after));
      if (point < 0 || (stopped && reached)) {
        EXPECT_EQ(found, after);
      }
      reached = reached || found == after;
      if (!deleted.empty() && !stopped && point >= 0) {
        EXPECT_EQ(std::ranges::count(found.offered, deleted), std::ranges::count(Split(shown.Get(), '\n'), deleted))
            << "the game showed otherwise";
      }
      const Snapshot now = Files(folder.Path());
      for (const auto& [name, content] : files) {
        if (name.find(".damaged-") != std::string::npos) {
          EXPECT_TRUE(now.contains(name) && now.at(name) == content) << name << " is not as it was";
        }
      }
      PutBack(folder.Path(), files);
    };
    ASSERT_GT(KillAtEveryChange(run, [&](int point) { check(true, point); }), 0)
        << "this system lets no process follow another";
    reached = false;
    ASSERT_GT(FailAtEveryOperation(folder.Path(), run, [&](int point) { check(false, point); }), 0)
        << "this system lets no process make another's calls fail";
  }

  TestGame game{{.profiles_folder = folder.Path()}};
};

class ChangeBesideASetAsideFile : public BesideASetAsideFile, public testing::WithParamInterface<Change> {};

TEST_P(ChangeBesideASetAsideFile, KeepsThatPlayerWhereverItStopsOrFails) {
  const Change& change = GetParam();
  OpenTheProfiles(game);
  game.Play(change.arrange);
  StopAndFailEverywhere([&] { game.Play(change.act); }, EVERYONE, change.after, change.deleted);
}

INSTANTIATE_TEST_SUITE_P(InTheProfileDialog, ChangeBesideASetAsideFile, testing::ValuesIn(CHANGES));

// A launch that finds the list damaged takes it from its copy, then sets aside the current player's file, which cannot
// be read either; stopped before the mended list is saved, it costs neither player.
TEST_F(BesideASetAsideFile, ALaunchThatMendsTheListKeepsThatPlayer) {
  {
    ProfileStore store(folder.Path(), log);
    store.Select("Cid");
    EXPECT_TRUE(store.Save(states["Cid"]));
  }
  states.erase("Cid");
  folder.Write(CIDS_FILE, OLD_DAMAGE);
  // Readable entry by entry, so that a copy that cannot be read loses no name.
  std::string list = folder.Read("profiles.json").value();
  list.insert(list.find('[') + 1, "0, ");
  folder.Write("profiles.json", list);
  const Players everyone{"Cid", EVERYONE.offered};
  StopAndFailEverywhere([&] { game.Play("launch\n until room rm_menu\n settle"); }, everyone, everyone, "",
                        {CIDS_FILE, "profiles.json"});
}

// Files that the disk cannot read at one launch, the list and its copy or the current player's state: nothing is set
// aside or written in their place, and the player is told that the saves cannot be read now, not that names were lost
// or a game was damaged, and plays on. The next launch, which reads them, offers every player by name, Dee too, of
// whom only her file set aside is left, and each with the game saved last.
TEST_F(BesideASetAsideFile, ALaunchThatCannotReadSomeFilesCostsNoPlayer) {
  const struct {
    const char* what;
    std::set<std::string> unread;
    Players after;  // the second player was chosen
  } cases[] = {
      {"the list and its copy", {"profiles.json", "profiles-copy.json"}, EVERYONE},
      {"the current player's state", {"profile-1.json"}, {"Bo", EVERYONE.offered}},
  };
  for (const auto& [what, unread, after] : cases) {
    SCOPED_TRACE(what);
    const Snapshot files = Files(folder.Path());
    std::set<std::string> paths;
    for (const std::string& name : unread) paths.insert(folder.Path(name));
    const int failed = FailEveryOpeningOf(paths, [&] {
      game.Play(R"(launch
                   until room rm_menu
                   settle
                   expect prop txt_dialog_common text str_dialog_common_cannotread
                   click dialog_common_button_center
                   settle
                   expect not shown txt_dialog_common
                   click menu_but_profile
                   settle
                   click txt_dialog_profile_names_2
                   click dialog_profile_button_left
                   settle
                   expect not shown txt_dialog_common)");
      game.Close();
    });
    ASSERT_GE(failed, static_cast<int>(unread.size())) << "this system lets no process make another's calls fail";
    const Snapshot now = Files(folder.Path());
    for (const auto& [name, content] : now) EXPECT_TRUE(files.contains(name)) << name;
    for (const std::string& name : unread) EXPECT_EQ(now.at(name), files.at(name)) << name;
    EXPECT_EQ(AtTheNextLaunch(), after);
    PutBack(folder.Path(), files);
  }
}

// A look-up that the disk fails tells nothing of a file: Dee, of whom only a file set aside is left, is chosen while
// her own file cannot be looked up, and plays on afresh as she would have, untold of damage; and a new player made
// while no free number can be looked up or opened, in a folder that cannot be listed, is turned away and told so, not
// as by a name taken.
TEST_F(BesideASetAsideFile, ALookUpThatFailsIsNeitherDamageNorANameTaken) {
  constexpr char TO_THE_PROFILES[] = R"(launch
                                        until room rm_menu
                                        settle
                                        expect not shown txt_dialog_common
                                        click menu_but_profile
                                        settle
                                        )";
  ASSERT_GT(FailEveryLookUpOf({folder.Path(DEES_FILE)},
                              [&] {
                                game.Play(Cat(TO_THE_PROFILES, R"(click txt_dialog_profile_names_4
                                                                  click dialog_profile_button_left
                                                                  settle
                                                                  wait 1
                                                                  expect not shown txt_dialog_common)"));
                                game.Close();
                              }),
            0)
      << "this system lets no process make another's calls fail";
  EXPECT_EQ(AtTheNextLaunch(), (Players{"Dee", EVERYONE.offered}));

  // The numbers from 5 on: those that a new player could take. Where the folder can be listed, its listing tells which
  // are free: here it cannot, and where their look-ups fail, opening them tells; here that fails as well.
  std::optional<RestrictedFolder> unlisted(std::in_place, folder.Path(), S_IWUSR | S_IXUSR);
  const std::string numbers = Cat(fs::canonical(folder.Path()).string(), "/profile-");
  const int failed = FailEveryCall(
      [&](pid_t child, const __ptrace_syscall_info& call) {
        if (call.entry.nr != SYS_newfstatat && call.entry.nr != SYS_openat) return false;
        const std::string path = kill_points::OpenedPath(child, call);
        return path.starts_with(numbers) &&
               ParseInt(path.substr(numbers.size(), path.find('.', numbers.size()) - numbers.size())).value_or(0) >= 5;
      },
      [&] {
        game.Play(Cat(TO_THE_PROFILES, R"(click dialog_profile_button_center
                                          settle
                                          repeat 6 click wnd_dialog_addprofile_backspace
                                          type Eve
                                          click dialog_addprofile_button_left
                                          expect prop txt_dialog_common text str_dialog_common_notadded
                                          click dialog_common_button_center
                                          settle
                                          click dialog_addprofile_button_right
                                          settle
                                          click dialog_profile_button_left
                                          settle
                                          wait 1
                                          expect not shown txt_dialog_common)"));
        EXPECT_EQ(game.platform().profiles.List(), EVERYONE.offered);
        game.Close();
      });
  unlisted.reset();
  ASSERT_GT(failed, 0) << "this system lets no process make another's calls fail";
  EXPECT_EQ(AtTheNextLaunch(), (Players{"Dee", EVERYONE.offered}));
}

TEST_F(StoppedProfileChange, ADeletedPlayerComesNotBackThroughAnOldSetAsideFile) {
  for (const bool set_aside_by_the_game : {true, false}) {
    SCOPED_TRACE(set_aside_by_the_game ? "set aside by the game" : "set aside by hand");
    fs::remove_all(folder.Path());
    fs::create_directory(folder.Path());
    MakePlayers(set_aside_by_the_game);
    TestGame game{{.profiles_folder = folder.Path()}};
    OpenTheProfiles(game);
    game.Play(R"(click txt_dialog_profile_names_2
                 click dialog_profile_button_right
                 settle
                 expect prop txt_dialog_common text str_dialog_common_delprofile)");
    const Snapshot before = Files(folder.Path());
    const auto delete_bo = [&] {
      game.Play("click dialog_common_button_left\n settle");
      game.Close();
    };

    // Until his file goes Bo keeps his game, and from then on he is gone.
    int removals = 0;
    const int points = KillAtEveryChange(delete_bo, [&](int point) {
      SCOPED_TRACE(Cat("killed before change ", point));
      const bool removed = !folder.Read(BOS_FILE);
      removals += removed;
      if (removed) {
        EXPECT_THAT(Offered(), ElementsAre("Ann", "Cid"));
      } else {
        EXPECT_THAT(Offered(), ElementsAre("Ann", "Bo", "Cid"));
      }
      EXPECT_TRUE(removed || point >= 0);
      PutBack(folder.Path(), before);
    });
    ASSERT_GT(points, 0) << "this system lets no process follow another";
    EXPECT_GT(removals, 1);

    // The list cannot be written, and the delete goes through all the same.
    const pid_t deleter = fork();
    if (deleter == 0) {
      const FullDisk full_disk(0);
      delete_bo();
      _exit(EXIT_SUCCESS);
    }
    int status = 0;
    waitpid(deleter, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS);
    EXPECT_FALSE(folder.Read(BOS_FILE));
    EXPECT_THAT(Offered(), ElementsAre("Ann", "Cid"));
  }
}

TEST_F(StoppedProfileChange, ANewPlayerKeepsTheNameGivenOrIsNotThere) {
  MakePlayers(true);
  TestGame game{{.profiles_folder = folder.Path()}};
  OpenTheProfiles(game);
  game.Play(R"(click dialog_profile_button_center
               settle
               repeat 6 click wnd_dialog_addprofile_backspace
               type Eve)");
  const Snapshot before = Files(folder.Path());
  const int points = KillAtEveryChange(
      [&] {
        game.Play("click dialog_addprofile_button_left\n settle");
        game.Close();
      },
      [&](int point) {
        SCOPED_TRACE(Cat("killed before change ", point));
        const std::vector<std::string> offered = Offered();
        EXPECT_THAT(offered, testing::AnyOf(ElementsAre("Ann", "Bo", "Cid"), ElementsAre("Ann", "Bo", "Cid", "Eve")));
        if (point < 0) {
          EXPECT_EQ(offered.size(), 4u) << "Eve was not made";
        }
        PutBack(folder.Path(), before);
      });
  ASSERT_GT(points, 0) << "this system lets no process follow another";
}

// While the names cannot be read every player is offered under a number, and the player cannot tell whose game one is:
// a delete of one is stopped, and told in words that say that it was not deleted. The next launch, which reads the
// names, offers every player.
TEST_F(StoppedProfileChange, ADeleteOfAPlayerUnderANumberIsStoppedAndTold) {
  MakePlayers(true);
  const int failed = FailEveryOpeningOf({folder.Path("profiles.json"), folder.Path("profiles-copy.json")}, [&] {
    TestGame game{{.profiles_folder = folder.Path()}};
    game.Play(R"(launch
                 until room rm_menu
                 settle
                 expect prop txt_dialog_common text str_dialog_common_cannotread
                 click dialog_common_button_center
                 settle
                 click menu_but_profile
                 settle
                 click txt_dialog_profile_names_2
                 click dialog_profile_button_right
                 settle
                 click dialog_common_button_left
                 settle
                 expect prop txt_dialog_common text str_dialog_common_notdeleted
                 click dialog_common_button_center
                 settle
                 expect not shown txt_dialog_common
                 click dialog_profile_button_left
                 settle
                 wait 1
                 expect not shown txt_dialog_common)");
    EXPECT_EQ(game.platform().profiles.List().size(), 3u);
  });
  ASSERT_GE(failed, 2) << "this system lets no process make another's calls fail";
  EXPECT_THAT(Offered(), ElementsAre("Ann", "Bo", "Cid"));
}

// A delete whose mark cannot be emptied as the disk fails to write it: the player is gone all the same, since the
// mark stands for the delete whatever it holds, and is told once, as of any failed save, that the game cannot save.
TEST_F(StoppedProfileChange, AMarkThatCannotBeEmptiedIsTold) {
  MakePlayers(true);
  TestGame game{{.profiles_folder = folder.Path()}};
  OpenTheProfiles(game);
  game.Play("click txt_dialog_profile_names_2\n click dialog_profile_button_right\n settle");
  const Snapshot before = Files(folder.Path());
  SharedWords notices;
  // A failure elsewhere may put another message in the way: the child process then tells what stopped it.
  const auto delete_bo = [&] {
    try {
      game.Play("click dialog_common_button_left\n settle\n click dialog_profile_button_left\n settle\n wait 1");
      int told = 0;
      for (bool up = true; up && told < 3;) {
        try {
          game.Play(Cat("expect shown txt_dialog_common\n expect ", NOTICE));
        } catch (const PlayFailure&) {
          up = false;
          continue;
        }
        game.Play("click dialog_common_button_center\n settle\n wait 1");
        ++told;
      }
      notices.Set(Cat(told));
      game.Close();
    } catch (const PlayFailure& failure) {
      notices.Set(failure.what());
    }
  };
  int kept = 0;
  const int points = FailAtEveryOperation(folder.Path(), delete_bo, [&](int point) {
    SCOPED_TRACE(Cat("failing at operation ", point));
    const std::optional<std::string> mark = folder.Read("profile-2.json.deleted");
    if (point < 0) {
      EXPECT_EQ(mark, "");
      EXPECT_EQ(notices.Get(), "0");
    }
    if (mark && !mark->empty()) {
      ++kept;
      EXPECT_EQ(notices.Get(), "1");
      EXPECT_THAT(Offered(), ElementsAre("Ann", "Cid"));
    }
    PutBack(folder.Path(), before);
  });
  ASSERT_GT(points, 0) << "this system lets no process make another's calls fail";
  EXPECT_GT(kept, 0) << "no failure left the mark holding Bo's game";
}

}  // namespace
}  // namespace curio
