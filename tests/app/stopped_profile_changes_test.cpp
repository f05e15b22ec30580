// A player deleted or made in the profile dialog, the game killed at any point of it or unable to write the list: at
// the next launch the deleted player stays deleted, and the new one is there under the name given, or not at all.

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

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
using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr char BOS_FILE[] = "profile-2.json";
constexpr char BOS_SET_ASIDE[] = "profile-2.json.damaged-1";
constexpr char OLD_DAMAGE[] = "{ half a save";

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

}  // namespace
}  // namespace curio
