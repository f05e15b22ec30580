// A folder of real profiles put in the way of two running games and of files that are not what they seem: the game
// never hangs, offers every profile again and leaves the files of the others as they were.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "app/made_once.h"
#include "framework/core/game.h"
#include "framework/core/profile_format.h"
#include "framework/core/profiles.h"
#include "platform/failing_disk.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/kill_points.h"
#include "platform/log.h"
#include "platform/own_process.h"
#include "platform/platform.h"
#include "platform/platform_options.h"
#include "platform/profile_store.h"
#include "platform/settings.h"
#include "platform/temp_folder.h"
#include "runner/test_game.h"

namespace curio {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// Six players, each with a real game: the chapters of the story, the bonus chapter, all three kinds of progress, and
// a replay puzzle half done. Cid, in chapter 3, is the current one.
struct Player {
  const char* name;
  const char* play;
};
constexpr Player PLAYERS[] = {
    {"Ann", "walk level1 until get_knife"},
    {"Bob", "walk level2 until get_mitten"},
    {"Dot", "walk levelext until win_electrolock"},
    {"Eve", "walk profiles/three_kinds_of_progress"},
    {"Fay",
     "start levelscr\n settle\n call cmn.GotoRoom('mg_stashroom_scr')\n settle\n"
     "drag spr_stashroom_scr_mmg_1_button_6 spr_stashroom_scr_mmg_1_button_5\n settle"},
    {"Cid", "walk level3 until win_picture"},
};
constexpr char CURRENT_FILE[] = "profile-6.json";

// From the launch to the game in play, whatever the menu has to say first, and a little careless play.
constexpr char CONTINUE_AND_PLAY[] = R"(
  launch
  until room rm_menu
  settle
  if shown dialog_common_button_right then click dialog_common_button_right
  settle
  if shown dialog_common_button_center then click dialog_common_button_center
  settle
  click menu_but_play
  settle
  if shown spr_dialog_playchoice_std_button_play then click spr_dialog_playchoice_std_button_play
  if shown dialog_gamemode_button_center then click dialog_gamemode_button_center
  until not level menu
  settle
  monkey 8
  settle)";

constexpr char TO_THE_MENU[] = "launch\n until room rm_menu\n settle";
constexpr char FOLDER_IN_USE[] = "prop txt_dialog_common text str_dialog_common_folderinuse";
constexpr char CANNOT_LOCK[] = "prop txt_dialog_common text str_dialog_common_cannotlock";
constexpr char CANNOT_OPEN[] = "prop txt_dialog_common text str_dialog_common_cannotopen";
constexpr char CANNOT_READ_ANY[] = "prop txt_dialog_common text str_dialog_common_cannotreadany";

using Snapshot = std::map<std::string, std::string>;

Snapshot Files(const std::string& folder) {
  Snapshot files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.symlink_status().type() == fs::file_type::regular) {
      files[entry.path().lexically_relative(folder)] = ReadFile(entry.path()).value_or("");
    }
  }
  return files;
}

// The names of the files that one of them lacks or holds otherwise.
std::vector<std::string> Changed(const Snapshot& before, const Snapshot& after) {
  std::vector<std::string> names;
  for (const auto& [name, content] : before) {
    if (!after.contains(name) || after.at(name) != content) names.push_back(name);
  }
  for (const auto& [name, content] : after) {
    if (!before.contains(name)) names.push_back(name);
  }
  return names;
}

void CopyFolder(const std::string& from, const std::string& to) {
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const Player& player : PLAYERS) names.emplace_back(player.name);
  return names;
}

constexpr char SIX_PLAYERS[] = "six-players";

// The six players' folder, made by play.
bool MakeSixPlayers(const std::string& path) {
  const Log silent;
  ProfileStore store(path, silent);
  for (const Player& player : PLAYERS) {
    TestGame game;
    game.Play(player.play);
    store.Add(player.name);
    store.Select(player.name);
    store.Save(WriteProfileState(game.game().profile_state));
  }
  Settings settings(path, silent);
  settings.gamma = 1.25;
  // As a game that has played there leaves it.
  std::ofstream{Cat(path, "/", FolderLock::FILE_NAME)};
  return settings.Save();
}

// Made once and copied for each test.
const TempFolder& Pristine() {
  static const TempFolder folder;
  static const bool made = [] {
    const std::optional<std::string> kept = MadeOncePath(SIX_PLAYERS);
    if (!kept || !fs::is_directory(*kept)) return MakeSixPlayers(folder.Path());
    CopyFolder(*kept, folder.Path());
    return true;
  }();
  EXPECT_TRUE(made);
  return folder;
}

TEST(MadeOnce, SixPlayers) {
  const std::optional<std::string> kept = MadeOncePath(SIX_PLAYERS);
  if (!kept) GTEST_SKIP() << "no folder is given to keep it in";
  EXPECT_TRUE(
      KeepMadeOnce(*kept, [](const std::string& path) { return fs::create_directory(path) && MakeSixPlayers(path); }));
}

class SavesFolder : public testing::Test {
 protected:
  SavesFolder() { CopyFolder(Pristine().Path(), folder.Path()); }

  // Offered again after a second launch.
  std::vector<std::string> OfferedAtTheNextLaunch() {
    TestGame again{{.profiles_folder = folder.Path()}};
    again.Play(TO_THE_MENU);
    return again.platform().profiles.List();
  }

  TempFolder folder;
};

TEST_F(SavesFolder, ASecondGameInTheSameProcessPlaysOnWithoutSavingOrCloses) {
  {
    // Room for a new profile in each game.
    ProfileStore store(folder.Path(), Log{});
    store.Delete("Ann");
    store.Delete("Bob");
  }
  TestGame first{{.profiles_folder = folder.Path()}};
  first.Play(TO_THE_MENU);
  first.Play(Cat("expect not ", FOLDER_IN_USE));
  const Snapshot before = Files(folder.Path());

  TestGame closing{{.profiles_folder = folder.Path()}};
  closing.Play(Cat(TO_THE_MENU, "\n expect ", FOLDER_IN_USE, "\n click dialog_common_button_left\n expect quit"));

  // The second game makes a profile of its own and plays it, and none of it reaches the folder.
  TestGame second{{.profiles_folder = folder.Path()}};
  second.Play(Cat(TO_THE_MENU, "\n expect ", FOLDER_IN_USE, "\n click dialog_common_button_right\n settle"));
  second.Play(R"(click menu_but_profile
                 settle
                 click dialog_profile_button_center
                 settle
                 repeat 6 click wnd_dialog_addprofile_backspace
                 type Zed
                 click dialog_addprofile_button_left
                 settle
                 click dialog_profile_button_left
                 settle
                 click menu_but_play
                 settle
                 click dialog_gamemode_button_center
                 until level level1
                 settle
                 monkey 8)");
  EXPECT_THAT(second.platform().profiles.List(), testing::Contains("Zed"));
  second.Close();
  EXPECT_THAT(Changed(before, Files(folder.Path())), IsEmpty());

  // The first still saves as it should.
  first.Play(R"(click menu_but_profile
                settle
                click dialog_profile_button_center
                settle
                repeat 6 click wnd_dialog_addprofile_backspace
                type Amy
                click dialog_addprofile_button_left
                settle
                click dialog_profile_button_left
                settle)");
  first.Close();
  std::vector<std::string> expected{"Cid", "Dot", "Eve", "Fay", "Amy"};
  const std::vector<std::string> offered = OfferedAtTheNextLaunch();
  EXPECT_THAT(offered, IsSupersetOf(expected));
  EXPECT_THAT(offered, Not(testing::Contains("Zed")));
}

// What a second process finds: the folder held while a game runs, free once it has closed or was killed.
TEST_F(SavesFolder, AnotherProcessFindsTheFolderHeldUntilTheGameEndsHoweverItEnds) {
  const auto held_in_a_child = [this] {
    const pid_t child = fork();
    if (child == 0) {
      const Platform platform(PlatformOptions{.profiles_folder = folder.Path()});
      _exit(platform.profiles.IsShared() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  };
  {
    TestGame game{{.profiles_folder = folder.Path()}};
    game.Play(TO_THE_MENU);
    EXPECT_TRUE(held_in_a_child());
  }
  EXPECT_FALSE(held_in_a_child());

  // A game in another process, killed: the folder is free at once.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  if (holder == 0) {
    const Platform platform(PlatformOptions{.profiles_folder = folder.Path()});
    const char byte = platform.profiles.IsShared() ? 'n' : 'y';
    if (write(ready[1], &byte, 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  EXPECT_EQ(byte, 'y');
  {
    TestGame game{{.profiles_folder = folder.Path()}};
    game.Play(Cat(TO_THE_MENU, "\n expect ", FOLDER_IN_USE));
  }
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
  TestGame game{{.profiles_folder = folder.Path()}};
  game.Play(Cat(TO_THE_MENU, "\n expect not ", FOLDER_IN_USE));

  // Whoever else locks the folder itself, as a save of an older game did, cannot make a save wait.
  const int open_folder = open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY);
  const pid_t locker = fork();
  if (locker == 0) {
    flock(open_folder, LOCK_EX);
    pause();
    _exit(0);
  }
  usleep(100'000);
  game.Act([&] { game.world().profiles.Save(); });
  kill(locker, SIGKILL);
  waitpid(locker, nullptr, 0);
  close(open_folder);
}

// A new game at a folder without profiles, which asks for a name first.
constexpr char NEW_PLAYER_ZED[] = R"(
  launch
  until shown wnd_dialog_addprofile
  click wnd_dialog_addprofile_z
  click wnd_dialog_addprofile_e
  click wnd_dialog_addprofile_d
  click dialog_addprofile_button_center
  settle)";

// A game goes on saving into the folder that it opened when that is moved away while it runs, and reads it back from
// there; no folder put in its place is written, whoever made it.
TEST_F(SavesFolder, AFolderMovedAwayGoesOnGettingTheSaves) {
  const struct {
    const char* what;
    bool with_profiles;  // else a second game makes the folder anew
  } cases[] = {
      {"renamed, and a second game started at its path", false},
      {"replaced by another folder of profiles", true},
  };
  for (const auto& [what, with_profiles] : cases) {
    SCOPED_TRACE(what);
    fs::remove_all(folder.Path());
    CopyFolder(Pristine().Path(), folder.Path());
    const TempFolder elsewhere;
    const std::string moved = elsewhere.Path("moved");

    TestGame first{{.profiles_folder = folder.Path()}};
    first.Play(CONTINUE_AND_PLAY);
    fs::rename(folder.Path(), moved);
    if (with_profiles) {
      CopyFolder(Pristine().Path(), folder.Path());
      ProfileStore other(folder.Path(), Log{});
      for (const char* name : {"Cid", "Dot", "Eve", "Fay"}) other.Delete(name);
    }
    {
      TestGame second{{.profiles_folder = folder.Path()}};
      second.Play(with_profiles ? CONTINUE_AND_PLAY : NEW_PLAYER_ZED);
      second.Play(Cat("expect not ", FOLDER_IN_USE));
    }
    const Snapshot theirs = Files(folder.Path());

    first.Act([&] { first.world().profiles.Save(); });
    const Value saved = WriteProfileState(first.game().profile_state);
    EXPECT_EQ(first.platform().profiles.PeekCurrent(), saved);
    EXPECT_EQ(ProfileStore(moved, Log{}).Load(), saved);
    first.Play("monkey 8\n settle");
    first.Close();
    EXPECT_THAT(Changed(theirs, Files(folder.Path())), IsEmpty());
    const ProfileStore again(moved, Log{});
    EXPECT_THAT(again.List(), IsSupersetOf(Names()));
    EXPECT_EQ(again.Current().name, "Cid");
  }
}

// A folder whose mode changes while a game runs lets a second game take only the other kind of lock: the one that the
// first game also holds, so the second finds the folder in use and changes nothing in it.
TEST_F(SavesFolder, AFolderGivenAnotherModeWhileAGameRunsStaysHeld) {
  for (const bool listed_at_first : {true, false}) {
    SCOPED_TRACE(listed_at_first ? "listed, then not" : "not listed, then listed");
    std::optional<RestrictedFolder> unlisted;
    if (!listed_at_first) unlisted.emplace(folder.Path(), S_IWUSR | S_IXUSR);
    TestGame first{{.profiles_folder = folder.Path()}};
    first.Play(TO_THE_MENU);
    Snapshot before;
    if (listed_at_first) {
      before = Files(folder.Path());
      unlisted.emplace(folder.Path(), S_IWUSR | S_IXUSR);
    } else {
      unlisted.reset();
      before = Files(folder.Path());
    }
    TestGame{{.profiles_folder = folder.Path()}}.Play(Cat(TO_THE_MENU, "\n expect ", FOLDER_IN_USE));
    unlisted.reset();
    EXPECT_THAT(Changed(before, Files(folder.Path())), IsEmpty());
    first.Close();
  }
  EXPECT_THAT(OfferedAtTheNextLaunch(), IsSupersetOf(Names()));
}

// A folder that may be written but not listed: a list that disagrees with its copy, as a kill between their saves
// leaves it, or a damaged one, costs no name, since each file that either names is looked up by its name.
TEST_F(SavesFolder, AFolderThatCannotBeListedLosesNoName) {
  const struct {
    const char* what;
    std::function<void(std::string& list)> damage;
  } cases[] = {
      {"a list without an entry that its copy has",
       [](std::string& list) {
         Value file = ParseJson(list);
         Value content = file["content"];
         Value::List profiles = content["profiles"].Items();
         profiles.erase(profiles.begin() + 2);
         content.Set("profiles", std::move(profiles));
         file.Set("content", std::move(content));
         list = ToJson(file, JsonStyle::Indented);
       }},
      {"one bad byte in the list", [](std::string& list) { list[list.find("Dot") - 1] = '#'; }},
  };
  for (const auto& [what, damage] : cases) {
    SCOPED_TRACE(what);
    fs::remove_all(folder.Path());
    CopyFolder(Pristine().Path(), folder.Path());
    std::string list = ReadFile(folder.Path("profiles.json")).value();
    damage(list);
    std::ofstream{folder.Path("profiles.json")} << list;
    Snapshot kept = Files(folder.Path());
    for (const char* changes : {"profiles.json", "profiles-copy.json", "settings.json", CURRENT_FILE}) {
      kept.erase(changes);
    }
    {
      const RestrictedFolder unlisted(folder.Path(), S_IWUSR | S_IXUSR);
      {
        TestGame game{{.profiles_folder = folder.Path()}};
        game.Play(CONTINUE_AND_PLAY);
        game.Play("expect level level3");
      }
      EXPECT_THAT(OfferedAtTheNextLaunch(), IsSupersetOf(Names()));
    }
    Snapshot after = Files(folder.Path());
    std::erase_if(after, [&](const auto& file) { return !kept.contains(file.first); });
    EXPECT_THAT(Changed(kept, after), IsEmpty());
  }
}

struct Intrusion {
  const char* what;
  const char* file;                                   // the file that it takes the place of
  std::function<void(const std::string& path)> make;  // the file as it was is at path + ".kept"
  bool is_set_aside = true;
  bool starts_afresh = false;  // the player of the current profile starts a new game
};

void PrintTo(const Intrusion& intrusion, std::ostream* out) { *out << intrusion.what; }

void LinkTo(const std::string& target, const std::string& path) { fs::create_symlink(target, path); }

// The file as it was, changed as a table and written back.
void Rewrite(const std::string& path, const std::function<void(Value& content)>& change,
             JsonStyle style = JsonStyle::Indented) {
  Value file = ParseJson(ReadFile(path + ".kept").value());
  Value content = file["content"];
  change(content);
  file.Set("content", std::move(content));
  std::ofstream{path} << ToJson(file, style);
}

const Intrusion INTRUSIONS[] = {
    {"the current profile as a link to an endless device", CURRENT_FILE,
     [](const std::string& path) { LinkTo("/dev/zero", path); }, true, true},
    {"the list as a link to random noise", "profiles.json",
     [](const std::string& path) { LinkTo("/dev/urandom", path); }},
    {"the settings as a named pipe", "settings.json", [](const std::string& path) { mkfifo(path.c_str(), 0600); }},
    {"a huge current profile", CURRENT_FILE,
     [](const std::string& path) {
       std::ofstream{path} << R"({"version": 1, "content": {"diary": [)";
       fs::resize_file(path, std::size_t{200} << 20);
     },
     true, true},
    {"the story of the current profile without its common record", CURRENT_FILE,
     [](const std::string& path) {
       Rewrite(path, [](Value& content) {
         Value progress = content["progress"];
         Value::Table story = Value(progress["std"]).TakeFields();
         std::erase_if(story, [](const auto& field) { return field.first == "common"; });
         progress.Set("std", std::move(story));
         content.Set("progress", std::move(progress));
       });
     },
     true, true},
    // What the reading of the profile resets is set aside first, as it was.
    {"one flipped bit in the key of the story's common record", CURRENT_FILE,
     [](const std::string& path) {
       std::string profile = ReadFile(path + ".kept").value();
       const std::size_t key = profile.find(R"("common": {)");
       profile[key + 6] ^= 'n' ^ 'N';
       std::ofstream{path} << profile;
     },
     true, true},
    {"one bad byte in the list", "profiles.json",
     [](const std::string& path) {
       std::string list = ReadFile(path + ".kept").value();
       const std::string name = R"("name": ")";
       list[list.find('"', list.find(name) + name.size())] = '#';
       std::ofstream{path} << list;
     }},
    // A list that reads well but lost entries, or gives Fay a number whose file is not there.
    {"an empty list", "profiles.json",
     [](const std::string& path) { Rewrite(path, [](Value& content) { content.Set("profiles", Value::List{}); }); },
     false},
    {"a flipped digit in the list", "profiles.json",
     [](const std::string& path) {
       Rewrite(path, [](Value& content) {
         Value::List profiles = content["profiles"].Items();
         for (Value& entry : profiles) {
           if (entry["name"] == "Fay") entry.Set("number", 9);
         }
         content.Set("profiles", std::move(profiles));
       });
     },
     false},
    {"a copy with one bad entry while the list reads well", "profiles-copy.json",
     [](const std::string& path) {
       Rewrite(path, [](Value& content) {
         Value::List profiles = content["profiles"].Items();
         profiles.at(1) = 0;
         content.Set("profiles", std::move(profiles));
       });
     }},
    {"a current profile with 200,000 keys of no meaning", CURRENT_FILE,
     [](const std::string& path) {
       Rewrite(path, [](Value& content) {
         Value::Table fields = content.TakeFields();
         for (int key = 0; key < 200'000; ++key) fields.emplace_back(Cat("key_", key), key);
         content = std::move(fields);
       });
     },
     false},
    {"a current profile that is small enough to be read only as it is written compact", CURRENT_FILE,
     [](const std::string& path) {
       Rewrite(
           path,
           [](Value& content) {
             Value progress = content["progress"];
             Value::Table story = Value(progress["std"]).TakeFields();
             // In a step record, which keeps what it does not know, deep down where indents take the most room.
             const auto step = std::ranges::find_if(story, [](const auto& field) { return field.first != "common"; });
             Value::Table fields = step->second.TakeFields();
             for (int key = 0; key < 130'000; ++key) fields.emplace_back(Cat("key_", key), std::string(44, 'x'));
             step->second = std::move(fields);
             progress.Set("std", std::move(story));
             content.Set("progress", std::move(progress));
           },
           JsonStyle::Compact);
       const Value written = ParseJson(ReadFile(path).value());
       EXPECT_LE(ToJson(written).size(), UserFiles::MAX_FILE_SIZE);
       EXPECT_GT(ToJson(written, JsonStyle::Indented).size(), UserFiles::MAX_FILE_SIZE);
     },
     false},
};

class IntrudedFolder : public SavesFolder, public testing::WithParamInterface<Intrusion> {};

TEST_P(IntrudedFolder, EveryOtherProfileIsOfferedAndKept) {
  const Intrusion& intrusion = GetParam();
  const std::string path = folder.Path(intrusion.file);
  fs::rename(path, path + ".kept");
  intrusion.make(path);
  fs::remove(path + ".kept");
  std::error_code error;
  const bool readable = fs::is_regular_file(fs::symlink_status(path, error)) && fs::file_size(path) < (1 << 20);
  const std::optional<std::string> intruded = readable ? ReadFile(path) : std::nullopt;
  Snapshot kept = Files(folder.Path());
  for (const char* changes : {"profiles.json", "settings.json", CURRENT_FILE, intrusion.file}) kept.erase(changes);

  {
    TestGame game{{.profiles_folder = folder.Path()}};
    game.Play(CONTINUE_AND_PLAY);
    game.Play(intrusion.starts_afresh ? "expect level level1\n expect not holds inv_ruler" : "expect level level3");
  }
  EXPECT_THAT(OfferedAtTheNextLaunch(), IsSupersetOf(Names()));
  Snapshot after = Files(folder.Path());
  std::erase_if(after, [&](const auto& file) { return !kept.contains(file.first); });
  EXPECT_THAT(Changed(kept, after), IsEmpty());
  const std::string aside = folder.Path(Cat(intrusion.file, ".damaged-1"));
  EXPECT_EQ(fs::exists(fs::symlink_status(aside, error)), intrusion.is_set_aside);
  if (intrusion.is_set_aside && intruded) {
    EXPECT_EQ(ReadFile(aside), intruded) << "it was not set aside as it was";
  }

  // The address checker keeps freed memory back and pads every block, so only a plain build says what a player's
  // game would hold.
#ifndef __SANITIZE_ADDRESS__
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  EXPECT_LT(usage.ru_maxrss, 400 << 10) << "kB at most";
#endif
}

// Another game holds the folder: this one plays and saves nothing at all.
TEST_F(SavesFolder, AHeldFolderIsLeftAsItWas) {
  {
    const FolderLock other_game(folder.Path());
    const Snapshot before = Files(folder.Path());
    TestGame game{{.profiles_folder = folder.Path()}};
    game.Play(CONTINUE_AND_PLAY);
    game.Play("expect level level3");
    game.Close();
    EXPECT_THAT(Changed(before, Files(folder.Path())), IsEmpty());
  }
  EXPECT_THAT(OfferedAtTheNextLaunch(), IsSupersetOf(Names()));
}

// A folder that cannot be written: the game plays on, and whatever it fails to save costs nothing that was there.
TEST_F(SavesFolder, AFolderThatCannotBeWrittenIsLeftAsItWas) {
  {
    const Snapshot before = Files(folder.Path());
    const ReadOnlyFolder read_only(folder.Path());
    TestGame game{{.profiles_folder = folder.Path()}};
    game.Play(CONTINUE_AND_PLAY);
    game.Play("expect level level3");
    game.Close();
    EXPECT_THAT(Changed(before, Files(folder.Path())), IsEmpty());
  }
  EXPECT_THAT(OfferedAtTheNextLaunch(), IsSupersetOf(Names()));
}

// A folder that the player may not open, as another user's of mode 700 is, or whose opening fails for the disk: the
// first menu says that the saves cannot be read before it asks for a name, and the game closes, or plays on and saves
// nothing there. A launch that may open it finds every player again.
TEST_F(SavesFolder, AFolderThatCannotBeOpenedIsToldOfAndNotSavedIn) {
  const Snapshot before = Files(folder.Path());
  const auto answered = [this](std::string_view answer) {
    TestGame game{{.profiles_folder = folder.Path()}};
    game.Play(Cat(TO_THE_MENU, "\n expect ", CANNOT_OPEN, "\n expect not shown wnd_dialog_addprofile\n", answer));
  };
  // A new player, saved as soon as it is made; `into_the_chapter` plays on from there.
  const auto close_or_play_on = [&](std::string_view into_the_chapter) {
    answered("click dialog_common_button_left\n expect quit");
    answered(Cat(R"(click dialog_common_button_right
                    settle
                    expect shown wnd_dialog_addprofile
                    repeat 6 click wnd_dialog_addprofile_backspace
                    type Zed
                    click dialog_addprofile_button_center
                    settle
                    expect not shown txt_dialog_common
                    )",
                 into_the_chapter));
  };
  ASSERT_EQ(fs::status(folder.Path()).permissions(), fs::perms::owner_all) << "others may open it";
  InAProcessOfItsOwn([&] {
    constexpr uid_t NOBODY = 65534;
    if (setgroups(0, nullptr) != 0 || setresgid(NOBODY, NOBODY, NOBODY) != 0 ||
        setresuid(NOBODY, NOBODY, NOBODY) != 0) {
      return false;
    }
    close_or_play_on(R"(click menu_but_play
                        settle
                        click dialog_gamemode_button_center
                        until level level1
                        settle
                        expect prop txt_dialog_common text str_dialog_common_elfuse
                        click dialog_common_button_right
                        settle
                        expect not shown txt_dialog_common)");
    return true;
  });
  EXPECT_GE(FailEveryOpeningOf({folder.Path()}, [&] { close_or_play_on(""); }), 2)
      << "this system lets no process make another's calls fail";
  EXPECT_THAT(Changed(before, Files(folder.Path())), IsEmpty());
  EXPECT_THAT(OfferedAtTheNextLaunch(), IsSupersetOf(Names()));
}

// A disk that stops reading: the folder opens, but nothing in it can be read, nor can it be listed. That is no first
// launch: the first menu says so before it asks for a name, and the game closes, or plays on and saves nothing there,
// in a folder that may be listed and in one that may not. A launch on a disk that reads finds every player again.
TEST_F(SavesFolder, ADiskThatStopsReadingIsToldOfBeforeANameIsAsked) {
  const Snapshot before = Files(folder.Path());
  const char* const answers[] = {"click dialog_common_button_left\n expect quit", R"(click dialog_common_button_right
                                   settle
                                   expect shown wnd_dialog_addprofile
                                   repeat 6 click wnd_dialog_addprofile_backspace
                                   type Zed
                                   click dialog_addprofile_button_center
                                   settle
                                   expect not shown txt_dialog_common)"};
  for (const bool unlisted : {false, true}) {
    for (const char* answer : answers) {
      SCOPED_TRACE(Cat(answer, unlisted ? ", in a folder that cannot be listed" : ""));
      std::optional<RestrictedFolder> restricted;
      if (unlisted) restricted.emplace(folder.Path(), S_IWUSR | S_IXUSR);
      const int failed = FailEveryReadIn(folder.Path(), [&] {
        TestGame game{{.profiles_folder = folder.Path()}};
        game.Play(
            Cat(TO_THE_MENU, "\n expect ", CANNOT_READ_ANY, "\n expect not shown wnd_dialog_addprofile\n", answer));
      });
      EXPECT_GE(failed, 2) << "this system lets no process make another's calls fail";
    }
  }
  EXPECT_THAT(Changed(before, Files(folder.Path())), IsEmpty());
  EXPECT_THAT(OfferedAtTheNextLaunch(), IsSupersetOf(Names()));
}

// Two games on one folder, each failing to take its lock, as the disk fails the lock's opens or as the file system has
// no locks: never do both write there. A game that cannot lock the folder says so in words of its own and plays on
// without saving; where the file system has no locks, or only the second game finds none, the first game holds the
// folder, by its claim or by its lock and its claim, and the second is told that the folder is in use. Each makes a
// player; the next launch offers every player and name, and the new one of the game that held the folder.
TEST_F(SavesFolder, TwoGamesThatFailTheirLocksNeverBothWrite) {
  const std::string followed = fs::canonical(folder.Path());
  const std::string lock_file = Cat(followed, "/", FolderLock::FILE_NAME);
  // The folder's own opening, then its first opening to be read, which is its lock's; and the lock file's.
  bool just_opened = false;
  const auto lock_opens = [&](pid_t child, const __ptrace_syscall_info& call) {
    if (call.entry.nr != SYS_openat) return false;
    const std::string path = kill_points::OpenedPath(child, call);
    const int at = static_cast<int>(call.entry.args[0]);
    if (at == AT_FDCWD) {
      just_opened = just_opened || path == followed;
      return false;
    }
    if (!kill_points::Reaches(child, at, followed)) return false;
    if (path == followed) return std::exchange(just_opened, false);
    return path == lock_file;
  };
  const auto locks = [](pid_t, const __ptrace_syscall_info& call) { return call.entry.nr == SYS_flock; };
  // The first game takes its two locks, and the second finds none, as a network file system's machine that cannot
  // reach its lock service.
  int locks_taken = 0;
  const auto later_locks = [&](pid_t, const __ptrace_syscall_info& call) {
    return call.entry.nr == SYS_flock && ++locks_taken > 2;
  };
  const auto add = [](TestGame& game, std::string_view name) {
    game.Play(Cat(R"(click menu_but_profile
                     settle
                     click dialog_profile_button_center
                     settle
                     repeat 6 click wnd_dialog_addprofile_backspace
                     type )",
                  name, R"(
                     click dialog_addprofile_button_left
                     settle
                     click dialog_profile_button_left
                     settle)"));
    EXPECT_THAT(game.platform().profiles.List(), testing::Contains(name));
  };
  const struct {
    const char* what;
    std::function<bool(pid_t, const __ptrace_syscall_info&)> fails;
    int error;
    const char* first_told;  // null for nothing
    const char* second_told;
    int failed;
  } cases[] = {
      {"the disk fails each opening of the lock", lock_opens, EIO, CANNOT_LOCK, CANNOT_LOCK, 4},
      {"the file system has no locks", locks, ENOLCK, nullptr, FOLDER_IN_USE, 4},
      {"only the second game finds no locks", later_locks, ENOLCK, nullptr, FOLDER_IN_USE, 2},
  };
  for (const auto& [what, fails, error, first_told, second_told, least_failed] : cases) {
    SCOPED_TRACE(what);
    locks_taken = 0;
    fs::remove_all(folder.Path());
    CopyFolder(Pristine().Path(), folder.Path());
    {
      // Room for a new player in each game.
      ProfileStore store(folder.Path(), Log{});
      store.Delete("Ann");
      store.Delete("Bob");
    }
    const Snapshot before = Files(folder.Path());
    just_opened = false;
    const int failed = FailEveryCall(
        fails,
        [&] {
          TestGame first{{.profiles_folder = folder.Path()}};
          first.Play(TO_THE_MENU);
          if (first_told) {
            first.Play(Cat("expect ", first_told, "\n click dialog_common_button_right\n settle"));
          } else {
            first.Play(Cat("expect not shown txt_dialog_common"));
          }
          TestGame second{{.profiles_folder = folder.Path()}};
          second.Play(Cat(TO_THE_MENU, "\n expect ", second_told, "\n click dialog_common_button_right\n settle"));
          add(first, "Amy");
          add(second, "Zed");
          second.Close();
          first.Close();
        },
        error);
    EXPECT_GE(failed, least_failed) << "this system lets no process make another's calls fail";
    const std::vector<std::string> offered = OfferedAtTheNextLaunch();
    EXPECT_THAT(offered, IsSupersetOf({"Cid", "Dot", "Eve", "Fay"}));
    EXPECT_THAT(offered, Not(testing::Contains("Zed")));
    if (first_told) {
      EXPECT_THAT(offered, Not(testing::Contains("Amy")));
      EXPECT_THAT(Changed(before, Files(folder.Path())), IsEmpty());
    } else {
      EXPECT_THAT(offered, testing::Contains("Amy"));
    }
    EXPECT_FALSE(fs::exists(folder.Path(FolderLock::CLAIM_NAME)));
  }
}

// A first launch on a disk that fails to list the folder once, as the game starts or as the first player is made, in
// a folder that may be listed and in one that may not: the game asks for the first name, which offers no way out,
// takes it and saves it.
TEST(FirstLaunch, AListingThatFailsOnceStillTakesTheFirstName) {
  const TempFolder folder;
  const std::string listed = fs::canonical(folder.Path());
  for (const bool unlisted : {false, true}) {
    SCOPED_TRACE(unlisted ? "in a folder that cannot be listed" : "in a folder that can be listed");
    // The folder's lock opens it too, before it locks anything: that opening is the lock's to fail.
    pid_t locked = -1;
    const int points = FailAtEachCall(
        [&](pid_t child, const __ptrace_syscall_info& call) {
          if (call.entry.nr == SYS_flock) locked = child;
          if (locked != child) return false;
          if (call.entry.nr == SYS_getdents64) return kill_points::WorksIn(child, listed, call);
          return call.entry.nr == SYS_openat &&
                 kill_points::Reaches(child, static_cast<int>(call.entry.args[0]), listed) &&
                 kill_points::OpenedPath(child, call) == listed;
        },
        [&] {
          std::optional<RestrictedFolder> restricted;
          if (unlisted) restricted.emplace(folder.Path(), S_IWUSR | S_IXUSR);
          try {
            TestGame game{{.profiles_folder = folder.Path()}};
            game.Play(Cat(TO_THE_MENU, R"(
              expect shown wnd_dialog_addprofile
              expect not shown dialog_addprofile_button_right
              repeat 6 click wnd_dialog_addprofile_backspace
              type Zed
              click dialog_addprofile_button_center
              settle
              expect not shown txt_dialog_common
              expect not shown wnd_dialog_addprofile
              expect pressable menu_but_play)"));
          } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what();
          }
          if (testing::Test::HasFailure()) _exit(EXIT_FAILURE);
        },
        [&](int point) {
          const Log silent;
          EXPECT_THAT(ProfileStore(folder.Path(), silent).List(), testing::ElementsAre("Zed"))
              << "failing at " << point;
          for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry.path());
        });
    ASSERT_GE(points, 1) << "this system lets no process make another's calls fail";
  }
}

// The game that holds the folder may not have mended its list yet when a second game reads it, which finds a file that
// no list names: the second says only that the folder is in use, also to a player who plays on.
TEST_F(SavesFolder, ASecondGameSaysOnlyThatTheFolderIsInUse) {
  const FolderLock other_game(folder.Path());
  fs::copy_file(folder.Path(CURRENT_FILE), folder.Path("profile-7.json"));
  TestGame game{{.profiles_folder = folder.Path()}};
  game.Play(Cat(TO_THE_MENU, "\n expect ", FOLDER_IN_USE, "\n click dialog_common_button_right\n settle"));
  game.Play("expect not shown txt_dialog_common\n expect pressable menu_but_play");
}

// The notice of a failed save waits for an objective's note that came up with the location to be read and closed.
TEST_F(SavesFolder, AFailedSaveIsToldAfterTheNoteThatIsUp) {
  const ReadOnlyFolder read_only(folder.Path());
  TestGame game{{.profiles_folder = folder.Path()}};
  game.Play(R"(launch
               until room rm_menu
               settle
               click menu_but_play
               settle
               click spr_dialog_playchoice_std_button_play
               until level level3
               settle
               call common.GotoRoom('rm_home')
               call interface.KeyTaskAdd('opn_home')
               wait 4
               expect log cannot save
               expect shown obj_int_dialog_task
               expect not shown txt_dialog_common
               settle
               click obj_int_dialog_task
               settle
               click obj_int_dialog_task
               settle
               click obj_int_dialog_task
               settle
               expect not shown obj_int_dialog_task
               expect prop txt_dialog_common text str_dialog_common_cannotsave)");
}

// What stands in the way of every save while a profile is played: made in the case's own process, which it may change
// for good, and taken away once the game has closed. Null where it cannot be made.
struct SaveObstacle {
  const char* what;
  std::function<std::shared_ptr<void>(const TempFolder& folder)> make;
};

void PrintTo(const SaveObstacle& obstacle, std::ostream* out) { *out << obstacle.what; }

// Runs `done` when it goes.
struct Afterwards {
  std::function<void()> done;
  ~Afterwards() { done(); }
};

const SaveObstacle SAVE_OBSTACLES[] = {
    {"a folder that the player may not write",
     [](const TempFolder& folder) { return std::make_shared<ReadOnlyFolder>(folder.Path()); }},
    {"a full disk",
     [](const TempFolder& folder) -> std::shared_ptr<void> {
       if (!MountSmallDisk(folder.Path(), 4 << 20)) return nullptr;
       CopyFolder(Pristine().Path(), folder.Path());
       FillUp(folder.Path("filler"));
       return std::make_shared<Afterwards>([&folder] { fs::remove(folder.Path("filler")); });
     }},
    {"a limit on the size of files, which the game does not die of",
     [](const TempFolder& folder) {
       return std::make_shared<FullDisk>(fs::file_size(folder.Path(CURRENT_FILE)) / 2, SIG_IGN);
     }},
};

class FailingSaves : public SavesFolder, public testing::WithParamInterface<SaveObstacle> {};

// From the first save that fails the player is told, once, as soon as the location entered has opened; play goes on,
// and the files are left as the last good save made them.
TEST_P(FailingSaves, AreToldWhilePlayingAndLoseNothing) {
  InAProcessOfItsOwn([&] {
    std::shared_ptr<void> obstacle = GetParam().make(folder);
    if (!obstacle) return false;
    const Snapshot before = Files(folder.Path());
    {
      TestGame game{{.profiles_folder = folder.Path()}};
      game.Play(R"(launch
                     until room rm_menu
                     settle
                     expect not shown txt_dialog_common
                     click menu_but_play
                     settle
                     click spr_dialog_playchoice_std_button_play
                     until level level3
                     settle
                     expect not shown txt_dialog_common
                     click gzz_carparkbybar_sign_3
                     settle
                     click spr_sign_3_caduceus
                     click obj_int_frame_subroom_button_zz_sign_3
                     settle
                     expect not shown txt_dialog_common
                     click obj_int_button_map_button
                     settle
                     click obj_map_btn_collectibles
                     settle
                     expect room rm_collectibles
                     expect prop txt_dialog_common text str_dialog_common_cannotsave
                     click dialog_common_button_center
                     settle
                     click obj_collectibles_btn_close
                     settle
                     expect log cannot save
                     expect room rm_carparkbybar
                     expect holds inv_caduceus
                     expect not shown txt_dialog_common)");
    }
    EXPECT_THAT(Changed(before, Files(folder.Path())), IsEmpty());
    obstacle.reset();
    EXPECT_THAT(OfferedAtTheNextLaunch(), IsSupersetOf(Names()));
    return true;
  });
}

INSTANTIATE_TEST_SUITE_P(Obstacles, FailingSaves, testing::ValuesIn(SAVE_OBSTACLES),
                         [](const testing::TestParamInfo<SaveObstacle>& info) { return Cat("case_", info.index); });

INSTANTIATE_TEST_SUITE_P(Intrusions, IntrudedFolder, testing::ValuesIn(INTRUSIONS),
                         [](const testing::TestParamInfo<Intrusion>& info) { return Cat("case_", info.index); });

}  // namespace
}  // namespace curio
