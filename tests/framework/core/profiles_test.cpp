#include "framework/core/profiles.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "framework/core/core_game.h"
#include "framework/core/dialogs.h"
#include "framework/core/dialogs/profile_dialog.h"
#include "framework/rules/locks.h"
#include "platform/assets.h"
#include "platform/device.h"
#include "platform/device_bridge.h"
#include "platform/display.h"
#include "platform/failing_disk.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/kill_points.h"
#include "platform/messages.h"
#include "platform/profile_store.h"
#include "platform/settings.h"
#include "platform/sound.h"

namespace curio {
namespace {

using testing::ElementsAre;

class ProfilesTest : public CoreTest {
 protected:
  void SaveHardcoreProfile() {
    OpenMenuWith({"Ann"});
    state().gamemode = GameMode::Hardcore;
    world().profiles.Save();
    game.Close();
  }
  // Hardcore mode chosen while the folder takes no saves: the save fails, and its notice is answered, after what is
  // played meanwhile.
  void PlayHardcoreUnsaved(std::string_view meanwhile = "") {
    game.Act([this] {
      state().gamemode = GameMode::Hardcore;
      world().profiles.Save();
    });
    game.Play(Cat(R"(settle
                     expect prop txt_dialog_common text str_dialog_common_cannotsave
                     )",
                  meanwhile, R"(
                     expect prop txt_dialog_common text str_dialog_common_cannotsave
                     click dialog_common_button_center
                     settle)"));
  }
  // The key taken in the story while the folder takes no saves, after a save there that failed and was told.
  void PlayStoryUnsaved() {
    PlayHardcoreUnsaved();
    game.Act([this] { state().Progress().Step("get_key").done = true; });
  }
  // A new game of Ann's on that platform, whose key waits to be saved, as the folder took no changes: in the story, or
  // in the menu that she went back to.
  void LeaveTheKeyUnsaved(std::string_view platform_name, bool in_the_menu) {
    std::filesystem::remove_all(game.options.profiles_folder);
    game.options.platform_name = platform_name;
    OpenMenuWith({"Ann"});
    StartStory();
    const ReadOnlyFolder read_only(game.options.profiles_folder);
    in_the_menu ? LeaveTheStoryUnsaved() : PlayStoryUnsaved();
  }
  // The key taken in the story, which a save that fails does not write as the menu opens: the notice is answered, and
  // the profile dialog opened.
  void LeaveTheStoryUnsaved() {
    game.Act([this] { state().Progress().Step("get_key").done = true; });
    game.Play(R"(call common.LevelSwitch('menu', 'game')
                 settle
                 wait 1
                 expect prop txt_dialog_common text str_dialog_common_cannotsave
                 click dialog_common_button_center
                 settle)");
  }
  void Overwrite(const std::string& file, std::string_view text) {
    std::ofstream(game.options.profiles_folder + "/" + file) << text;
  }
  bool FolderHolds(std::string_view text) {
    const Assets folder(game.options.profiles_folder);
    for (const auto& file : std::filesystem::directory_iterator(game.options.profiles_folder)) {
      if (folder.Read("assets/" + file.path().filename().string()) == text) return true;
    }
    return false;
  }
};

TEST_F(ProfilesTest, TheFirstLaunchAsksForANameAndSavesTheDefaults) {
  OpenMenu();
  game.Play(R"(expect prop ted_dialog_addprofile shown PLAYER
               expect not shown dialog_addprofile_button_right
               click wnd_dialog_addprofile_backspace
               click dialog_addprofile_button_center
               expect prop txt_dialog_common text str_dialog_common_emptyfield
               click dialog_common_button_center
               repeat 11 click wnd_dialog_addprofile_a
               expect prop ted_dialog_addprofile shown Aaaaaaaaaa
               repeat 8 click wnd_dialog_addprofile_backspace
               type n
               key space
               key enter
               settle
               expect pressable btn_play)");
  EXPECT_THAT(platform().profiles.List(), ElementsAre("Aan"));
  EXPECT_EQ(Stored("progress.ext.common.chapter"), "levelext");
  EXPECT_EQ(Stored("gamemode_custom.hint_value"), 60);
  EXPECT_EQ(Stored("project.name"), "Curio: Collector's Edition");
}

TEST_F(ProfilesTest, PhonesOfferANameInTheirLanguageAndReportTheCreation) {
  game.options.platform_name = "ios";
  platform().device.language = "de";
  OpenMenu();
  game.Play("click dialog_addprofile_button_center");
  const auto events = platform().bridge.CallsOf("ReportEvent");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].at(0), 4);
  EXPECT_EQ(events[1].at(0), 5);
  EXPECT_EQ(events[1].at(1), "SPIELER");
}

// The first key replaces the name offered, from whichever keyboard it comes; the keys after it add to the name.
TEST_F(ProfilesTest, TheFirstKeyReplacesTheNameOffered) {
  OpenMenuWith({"Ann"});
  const struct {
    const char* keys;
    const char* name;
  } cases[] = {
      {"type Ada", "Ada"},
      {"key backspace\n type Bo", "Bo"},
      {"click ted_dialog_addprofile\n type Bo", "Bo"},
      {"type B\n click wnd_dialog_addprofile_o", "Bo"},
      {"click wnd_dialog_addprofile_b\n type o", "Bo"},
  };
  for (const auto& [keys, name] : cases) {
    SCOPED_TRACE(keys);
    game.Play("click btn_profile\n click dialog_profile_button_center\n settle");
    game.Play(keys);
    game.Play(
        Cat("expect prop ted_dialog_addprofile shown ", name, "\n click dialog_addprofile_button_right\n settle"));
    game.Play("click dialog_profile_button_left\n settle");
  }
}

TEST_F(ProfilesTest, EachProfileKeepsItsOwnState) {
  SaveHardcoreProfile();
  OpenMenu();
  game.Play(R"(click btn_profile
               click dialog_profile_button_center
               click wnd_dialog_addprofile_a
               type NN
               click dialog_addprofile_button_left
               expect prop txt_dialog_common text str_dialog_common_existprofile
               click dialog_common_button_center
               click wnd_dialog_addprofile_a
               click dialog_addprofile_button_left
               expect saved gamemode 0
               expect prop txt_dialog_profile_names_2 shown ANNa
               settle
               expect not pressable txt_dialog_profile_names_3
               click txt_dialog_profile_names_1
               expect saved gamemode 0
               click dialog_profile_button_left
               expect saved gamemode 2)");
  OpenMenu();
  EXPECT_EQ(platform().profiles.Current().name, "Ann");
}

TEST_F(ProfilesTest, DeletingTakesTheSelectedProfile) {
  OpenMenuWith({"A", "B", "C", "D", "E", "F"});
  const auto delete_slot = [&](int slot) {
    game.Play(Cat("click txt_dialog_profile_names_", slot));
    game.Play("click dialog_profile_button_right\n click dialog_common_button_left\n settle");
    return platform().profiles.Current().name;
  };
  game.Play("click btn_profile\n settle\n expect not pressable dialog_profile_button_center");
  EXPECT_EQ(delete_slot(2), "F");
  game.Play("expect pressable dialog_profile_button_center\n expect prop txt_dialog_profile_names_2 shown C");
  EXPECT_EQ(delete_slot(5), "A");
  for (int left = 4; left > 0; --left) delete_slot(1);
  game.Play("click dialog_addprofile_button_center\n expect prop txt_dialog_profile_names_1 shown PLAYER");
}

// More profiles than slots, as a list rebuilt from the files can hold: the arrows beside the slots reach every one.
TEST_F(ProfilesTest, EveryProfileIsReachedWhenTheyOutnumberTheSlots) {
  OpenMenuWith({"A", "B", "C", "D", "E", "F", "G", "H"});
  game.Play(R"(click btn_profile
               settle
               expect prop txt_dialog_profile_names_1 shown C
               expect prop txt_dialog_profile_names_6 shown H
               expect prop spr_dialog_profile_current_name y 110
               expect not shown dialog_profile_button_down
               click dialog_profile_button_up
               click dialog_profile_button_up
               expect not shown dialog_profile_button_up
               expect not shown spr_dialog_profile_current_name
               expect prop txt_dialog_profile_names_1 shown A
               click txt_dialog_profile_names_2
               click dialog_profile_button_left
               settle)");
  EXPECT_EQ(platform().profiles.Current().name, "B");
  game.Play(R"(click btn_profile
               settle
               expect prop spr_dialog_profile_current_name y -90
               click dialog_profile_button_down
               click dialog_profile_button_down
               expect prop txt_dialog_profile_names_5 shown G
               click txt_dialog_profile_names_5
               click dialog_profile_button_right
               click dialog_common_button_left
               settle
               expect prop txt_dialog_profile_names_1 shown B
               expect not shown dialog_profile_button_down
               expect prop txt_dialog_profile_names_6 shown H
               click txt_dialog_profile_names_6
               click dialog_profile_button_right
               click dialog_common_button_left
               settle
               expect not shown dialog_profile_button_up
               expect not shown dialog_profile_button_down
               expect prop txt_dialog_profile_names_6 shown F)");
  EXPECT_THAT(platform().profiles.List(), ElementsAre("A", "B", "C", "D", "E", "F"));
  EXPECT_EQ(platform().profiles.Current().name, "B");
}

// Found damaged at the launch, the current profile is set aside and starts afresh before the player could be told: the
// main menu's first opening tells it, once, as choosing the profile does.
TEST_F(ProfilesTest, ADamagedProfileIsSetAsideForTheDefaults) {
  SaveHardcoreProfile();
  Overwrite("profile-1.json", "{ not json");
  OpenMenu();
  game.Play(R"(expect prop txt_dialog_common text str_dialog_common_corrupt
               click dialog_common_button_center
               settle
               wait 1
               expect not shown txt_dialog_common
               expect pressable btn_play)");
  EXPECT_EQ(Stored("gamemode"), 0);
  EXPECT_TRUE(FolderHolds("{ not json"));
  game.Close();
  std::filesystem::remove(game.options.profiles_folder + "/profile-1.json.damaged-1");

  // Met while choosing a profile, it is announced.
  OpenMenu();
  game.Play("expect not shown txt_dialog_common");
  platform().profiles.Save(Value::Table{{"progress", 7}});
  game.Play(R"(click btn_profile
               click dialog_profile_button_left
               expect prop txt_dialog_common text str_dialog_common_corrupt
               click dialog_common_button_center
               settle
               expect pressable btn_play)");
}

// A profile's file that this user may not read (its rights taken away, or another user's) holds a game all the same:
// it is left as it is, told in words of its own, and read once it may be.
TEST_F(ProfilesTest, AProfileThatThisUserMayNotReadIsLeftAsItIsAndReadOnceItMay) {
  SaveHardcoreProfile();
  const std::string file = game.options.profiles_folder + "/profile-1.json";
  const std::string held = ReadFile(file).value();
  chmod(file.c_str(), 0);
  {
    const RestrictedFolder as_a_user(game.options.profiles_folder, S_IRWXU);
    OpenMenu();
    game.Play(R"(settle
                 expect prop txt_dialog_common text str_dialog_common_notallowed
                 click dialog_common_button_center
                 settle
                 wait 1
                 expect not shown txt_dialog_common
                 expect pressable btn_play)");
    EXPECT_EQ(state().gamemode, GameMode::Casual);
  }
  chmod(file.c_str(), S_IRUSR | S_IWUSR);
  EXPECT_EQ(ReadFile(file), held);
  EXPECT_FALSE(std::filesystem::exists(file + ".damaged-1"));
  game.Play(R"(click btn_profile
               click dialog_profile_button_left
               settle
               expect not shown txt_dialog_common
               expect saved gamemode 2)");
}

// On a disk that takes no changes, a damaged profile cannot be set aside, and is met again at every choice of it. It
// is told once, in words that say so, and the player reaches the menu, plays on or chooses another; the saves that
// fail meanwhile are told as any failed save is, and the damaged file stays as it was.
TEST_F(ProfilesTest, ADamagedProfileThatCannotBeSetAsideIsToldOnceAndLeavesTheMenuOpen) {
  OpenMenuWith({"Bob", "Ann"});
  game.Close();
  Overwrite("profile-2.json", "{ not json");
  {
    const ReadOnlyFolder read_only(game.options.profiles_folder);
    OpenMenu();
    game.Play(R"(expect prop txt_dialog_common text str_dialog_common_corruptkept
                 click dialog_common_button_center
                 settle
                 expect prop txt_dialog_common text str_dialog_common_cannotsave
                 click dialog_common_button_center
                 settle
                 wait 1
                 expect not shown txt_dialog_common
                 expect pressable btn_play
                 click btn_profile
                 click dialog_profile_button_left
                 settle
                 wait 1
                 expect not shown txt_dialog_common
                 expect pressable btn_play
                 click btn_profile
                 click txt_dialog_profile_names_1
                 click dialog_profile_button_left
                 settle
                 wait 1
                 expect not shown txt_dialog_common
                 expect pressable btn_play)");
    EXPECT_EQ(platform().profiles.Current().name, "Bob");
  }
  EXPECT_EQ(ReadFile(game.options.profiles_folder + "/profile-2.json"), "{ not json");
  EXPECT_FALSE(std::filesystem::exists(game.options.profiles_folder + "/profile-2.json.damaged-1"));
}

// A profile of which only a file set aside is left lost its game at an earlier launch, which told of it: a look-up of
// its file that the disk fails now finds no damage, and neither the launch nor choosing the profile tells any.
TEST_F(ProfilesTest, AProfileKeptByItsFileSetAsideIsNoDamageWhereItsFileCannotBeLookedUp) {
  OpenMenuWith({"Ann", "Bob"});
  game.Close();
  std::set<std::string> files;
  for (const char* name : {"profile-1.json", "profile-2.json"}) {
    const std::string file = game.options.profiles_folder + "/" + name;
    std::filesystem::rename(file, file + ".damaged-1");
    files.insert(file);
  }
  const int failed = FailEveryLookUpOf(files, [&] {
    OpenMenu();
    game.Play(R"(wait 1
                 expect not shown txt_dialog_common
                 click btn_profile
                 click txt_dialog_profile_names_1
                 click dialog_profile_button_left
                 settle
                 wait 1
                 expect not shown txt_dialog_common
                 expect pressable btn_play)");
    EXPECT_EQ(platform().profiles.Current().name, "Ann");
  });
  ASSERT_GE(failed, 1) << "this system lets no process make another's calls fail";
}

TEST_F(ProfilesTest, FieldsOfTheWrongKindAreResetAndLogged) {
  SaveHardcoreProfile();
  const Value common =
      Value::Table{{"gamestart", true}, {"chapter", 5}, {"currentroom", Value::List{"rm_x"}}, {"hinttimer", 7}};
  const Value progress = Value::Table{{"std", Value::Table{{"common", common}}}};
  platform().profiles.Save(Value::Table{{"gamemode", "hard"}, {"currentprogress", 1}, {"progress", progress}});
  OpenMenu();
  // A story that cannot say its chapter starts afresh.
  game.Play("expect saved gamemode 0\n expect saved progress.std.common.gamestart false");
  game.Play("click btn_play\n click dialog_gamemode_button_center");
  game.Play("expect level level1\n expect room rm_lane");
  EXPECT_TRUE(Logged("error: the profile has bad fields, now reset: gamemode, currentprogress, progress.std"));
  // The file was set aside as it was before the reset one was saved.
  const std::string aside = game.options.profiles_folder + "/profile-1.json.damaged-1";
  EXPECT_EQ(ParseJson(ReadFile(aside).value_or("{}"))["content"]["gamemode"], "hard");
  EXPECT_EQ(Stored("gamemode"), 0);
}

TEST_F(ProfilesTest, ADamagedListLeadsToANewProfile) {
  SaveHardcoreProfile();
  Overwrite("profiles.json", "[");
  Overwrite("profiles-copy.json", "[");
  std::filesystem::remove(game.options.profiles_folder + "/profile-1.json");
  game.options.platform_name = "android";
  OpenMenu();
  game.Play(R"(expect prop txt_dialog_common text str_dialog_common_corrupt
               key back
               settle
               expect not shown txt_dialog_common
               key back
               click dialog_addprofile_button_center)");
  EXPECT_EQ(platform().profiles.Current().name, "PLAYER");

  // On a disk that takes no changes the damaged lists stay where they are, and the notice says so.
  game.Close();
  std::filesystem::remove_all(game.options.profiles_folder);
  SaveHardcoreProfile();
  Overwrite("profiles.json", "[");
  Overwrite("profiles-copy.json", "[");
  std::filesystem::remove(game.options.profiles_folder + "/profile-1.json");
  {
    const ReadOnlyFolder read_only(game.options.profiles_folder);
    OpenMenu();
    game.Play(R"(expect prop txt_dialog_common text str_dialog_common_corruptkept
                 key back
                 settle
                 expect not shown txt_dialog_common
                 expect shown ted_dialog_addprofile)");
  }
  EXPECT_EQ(ReadFile(game.options.profiles_folder + "/profiles.json"), "[");
}

TEST_F(ProfilesTest, ADamagedListIsReadFromItsCopyWithoutANotice) {
  SaveHardcoreProfile();
  Overwrite("profiles.json", "[");
  OpenMenu();
  game.Play("expect not shown txt_dialog_common\n expect pressable btn_play\n expect saved gamemode 2");
}

// With the copy lost as well, the player is told, and names a profile that was found under a number when choosing it.
TEST_F(ProfilesTest, AProfileFoundWithoutItsNameIsNamedWhenChosen) {
  SaveHardcoreProfile();
  Overwrite("profiles.json", "[");
  Overwrite("profiles-copy.json", "[");
  OpenMenu();
  game.Play(R"(expect prop txt_dialog_common text str_dialog_common_lostnames
               click dialog_common_button_center
               expect saved gamemode 2
               click btn_profile
               expect prop txt_dialog_profile_names_1 shown PLAYER 1
               click dialog_profile_button_left
               expect prop ted_dialog_addprofile shown PLAYER 1
               click wnd_dialog_addprofile_a
               type nn
               click dialog_addprofile_button_left
               settle
               expect not shown ted_dialog_addprofile
               click btn_profile
               expect prop txt_dialog_profile_names_1 shown Ann
               click dialog_profile_button_left
               settle
               expect not shown ted_dialog_addprofile
               expect saved gamemode 2)");
  OpenMenu();
  game.Play("expect not shown txt_dialog_common\n expect pressable btn_play");
  EXPECT_THAT(platform().profiles.List(), ElementsAre("Ann"));
}

// A player found under a number whose game cannot be read is asked for her name only once the notice of it has been
// answered, or told of it once she has a name: never both windows at once, whatever the notice says.
TEST_F(ProfilesTest, APlayerFoundUnderANumberIsAskedHerNameAndToldOfHerGameOneWindowAtATime) {
  const std::string folder = game.options.profiles_folder;
  for (const bool damaged : {true, false}) {
    SCOPED_TRACE(damaged ? "damaged" : "may not be read");
    std::filesystem::remove_all(folder);
    OpenMenuWith({"Ann", "Bob"});
    game.Close();
    std::optional<RestrictedFolder> as_a_user;
    if (damaged) {
      for (const char* file : {"profiles.json", "profiles-copy.json", "profile-2.json"}) Overwrite(file, "[");
    } else {
      for (const char* file : {"profiles.json", "profiles-copy.json", "profile-2.json"}) {
        chmod((folder + "/" + file).c_str(), 0);
      }
      as_a_user.emplace(folder, S_IRWXU);
    }
    OpenMenu();
    game.Play(Cat("expect prop txt_dialog_common text str_dialog_common_", damaged ? "lostnames" : "notallowed", R"(
                   click dialog_common_button_center
                   settle
                   click btn_profile
                   expect prop txt_dialog_profile_names_2 shown PLAYER 2
                   click txt_dialog_profile_names_2
                   click dialog_profile_button_left
                   settle)"));
    if (damaged) {
      game.Play(R"(expect prop txt_dialog_common text str_dialog_common_corrupt
                   expect not shown ted_dialog_addprofile
                   click dialog_common_button_center
                   settle)");
    }
    game.Play(R"(expect prop ted_dialog_addprofile shown PLAYER 2
                 expect not shown txt_dialog_common
                 type Bea
                 click dialog_addprofile_button_left
                 settle)");
    // Neither list may be read: the name cannot be saved, which is told once the notice of her game is answered.
    if (!damaged) {
      game.Play(R"(expect not shown ted_dialog_addprofile
                   expect prop txt_dialog_common text str_dialog_common_notallowed
                   click dialog_common_button_center
                   settle
                   wait 1
                   expect prop txt_dialog_common text str_dialog_common_cannotsave
                   click dialog_common_button_center
                   settle)");
    }
    game.Play(R"(wait 1
                 expect not shown txt_dialog_common
                 expect not shown ted_dialog_addprofile
                 expect pressable btn_play)");
    EXPECT_THAT(platform().profiles.List(), ElementsAre("PLAYER 1", "Bea"));
    game.Close();
  }
}

// A delete stopped, whose profile chosen again is found damaged, tells both, one after the other: the notice of the
// stopped delete waits for that of the damage to be answered, and takes not its place.
TEST_F(ProfilesTest, AStoppedDeleteWaitsForTheNoticeOfTheProfileChosenAgain) {
  const std::string folder = game.options.profiles_folder;
  OpenMenuWith({"Ann", "Bob"});
  game.Close();
  // With neither list to read, the profiles are offered under their numbers, and none of them may be deleted.
  for (const char* file : {"profiles.json", "profiles-copy.json"}) chmod((folder + "/" + file).c_str(), 0);
  const RestrictedFolder as_a_user(folder, S_IRWXU);
  OpenMenu();
  game.Play(R"(expect prop txt_dialog_common text str_dialog_common_notallowed
               click dialog_common_button_center
               settle)");
  ASSERT_EQ(platform().profiles.Current().name, "PLAYER 1");
  Overwrite("profile-1.json", "{ not json");
  game.Play(R"(click btn_profile
               click txt_dialog_profile_names_2
               click dialog_profile_button_right
               click dialog_common_button_left
               settle
               expect prop txt_dialog_common text str_dialog_common_corrupt
               click dialog_common_button_center
               settle
               expect prop txt_dialog_common text str_dialog_common_notdeleted
               click dialog_common_button_center
               settle
               wait 1
               expect not shown txt_dialog_common)");
  EXPECT_THAT(platform().profiles.List(), ElementsAre("PLAYER 1", "PLAYER 2"));
  EXPECT_TRUE(std::filesystem::exists(folder + "/profile-1.json.damaged-1"));
}

// A game that the disk does not take is never loaded over unasked: choosing a player, the same or another, asks
// whether to lose it, and once the disk takes it again, the choice saves it first.
TEST_F(ProfilesTest, AGameThatCannotBeSavedIsNotLoadedOverUnasked) {
  OpenMenuWith({"Ann", "Bob"});
  StartStory();
  constexpr char ASKED[] =
      "click dialog_profile_button_left\n settle\n expect prop txt_dialog_common text "
      "str_dialog_common_unsaved\n";
  {
    const ReadOnlyFolder read_only(game.options.profiles_folder);
    LeaveTheStoryUnsaved();
    game.Play(Cat("click btn_profile\n", ASKED,
                  "click dialog_common_button_right\n settle\n expect shown wnd_dialog_profile"));
    game.Play("expect saved progress.std.get_key.done 1");
  }
  game.Play("click dialog_profile_button_left\n settle\n wait 1\n expect not shown txt_dialog_common");
  game.Play("expect saved progress.std.get_key.done 1");
  EXPECT_EQ(Stored("progress.std.get_key.done"), 1);

  // Another player chosen with a yes takes the place of the game that could not be saved.
  const ReadOnlyFolder read_only(game.options.profiles_folder);
  game.Act([this] {
    state().gamemode = GameMode::Hardcore;
    world().profiles.Save();
  });
  game.Play(Cat(R"(settle
                   click dialog_common_button_center
                   settle
                   click btn_profile
                   click txt_dialog_profile_names_1
                   )",
                ASKED, "click dialog_common_button_left\n settle\n expect not shown wnd_dialog_profile"));
  EXPECT_EQ(platform().profiles.Current().name, "Ann");
}

// A save whose lists cannot be written still leaves the game in the player's own file, where a load finds it: choosing
// her again asks nothing, as nothing would be lost.
TEST_F(ProfilesTest, AGameInItsFileIsNotAskedAboutWhenOnlyTheListsFailed) {
  OpenMenuWith({"Ann", "Bob"});
  StartStory();
  // Each list a byte longer than the game would write it, to be written again, and a folder in the place of its draft:
  // the lists' writes fail, and the player's file is written.
  for (const char* list : {"profiles.json", "profiles-copy.json"}) {
    std::ofstream(Cat(game.options.profiles_folder, "/", list), std::ios::app) << '\n';
    std::filesystem::create_directory(Cat(game.options.profiles_folder, "/", list, ".draft"));
  }
  LeaveTheStoryUnsaved();
  game.Play(R"(click btn_profile
               click dialog_profile_button_left
               settle
               expect not shown txt_dialog_common
               expect saved progress.std.get_key.done 1)");
  EXPECT_EQ(Stored("progress.std.get_key.done"), 1);
}

// A player added while the game in play waits to be saved, once the disk takes changes again: that game is saved
// before the new player's takes its place.
TEST_F(ProfilesTest, AddingAPlayerSavesTheGameThatWaitsFirst) {
  OpenMenuWith({"Ann"});
  {
    const ReadOnlyFolder read_only(game.options.profiles_folder);
    PlayHardcoreUnsaved();
  }
  game.Play(R"(click btn_profile
               click dialog_profile_button_center
               click wnd_dialog_addprofile_b
               click dialog_addprofile_button_left
               settle
               expect not shown txt_dialog_common
               expect saved gamemode 0
               click txt_dialog_profile_names_1
               click dialog_profile_button_left
               settle
               expect saved gamemode 2)");
  EXPECT_EQ(platform().profiles.Current().name, "Ann");
}

// A delete that the disk does not take leaves the player selected, for the second try that the notice invites, and
// the game in play as it was, unsaved as it is.
TEST_F(ProfilesTest, ADeleteNotMadeKeepsTheSelectionAndTheGame) {
  OpenMenuWith({"Ann", "Bob"});
  const ReadOnlyFolder read_only(game.options.profiles_folder);
  PlayHardcoreUnsaved();
  game.Play(R"(click btn_profile
               click txt_dialog_profile_names_1)");
  for (int attempt = 1; attempt <= 2; ++attempt) {
    game.Play(R"(click dialog_profile_button_right
                 click dialog_common_button_left
                 settle
                 expect prop txt_dialog_common text str_dialog_common_cannotdelete
                 click dialog_common_button_center
                 settle)");
    EXPECT_EQ(world().dialogs.Get<ProfileDialog>().SelectedName(), "Ann") << attempt;
    EXPECT_EQ(platform().profiles.Current().name, "Bob");
    EXPECT_EQ(state().gamemode, GameMode::Hardcore);
  }
}

// A window asked for again while it is up, as a message is in its own place, closes as any other: the notice of a save
// that fails after it still finds the player free.
TEST_F(ProfilesTest, AWindowAskedForAgainWhileUpHoldsNoNoticeBack) {
  OpenMenuWith({"Ann"});
  StartStory();
  game.Act([this] {
    for (int asked = 0; asked < 2; ++asked) world().dialogs.ShowMessage("emptyfield");
  });
  game.Play("click dialog_common_button_center\n settle\n wait 1\n expect not shown txt_dialog_common");
  const ReadOnlyFolder read_only(game.options.profiles_folder);
  game.Act([this] {
    state().gamemode = GameMode::Hardcore;
    world().profiles.Save();
  });
  game.Play("wait 1\n expect prop txt_dialog_common text str_dialog_common_cannotsave");
}

// The player chosen last was named by an older game with a name that this one refuses: a mend of the list offers that
// profile under its number, and it stays the current one, so that the next game goes on in it and nobody else's.
TEST_F(ProfilesTest, APlayerNamedAsThisGameWouldNotStaysCurrentThroughAMend) {
  OpenMenuWith({"Ann", "Bo"});
  state().gamemode = GameMode::Hardcore;
  world().profiles.Save();
  game.Close();
  std::string copy = ReadFile(game.options.profiles_folder + "/profiles-copy.json").value();
  for (std::size_t at = 0; (at = copy.find(R"("Bo")", at)) != std::string::npos;) copy.replace(at, 4, R"("\u200DBo")");
  Overwrite("profiles-copy.json", copy);
  Overwrite("profiles.json", "[");
  OpenMenu();
  game.Play(R"(expect prop txt_dialog_common text str_dialog_common_lostnames
               click dialog_common_button_center
               expect saved gamemode 2
               click btn_profile
               expect prop txt_dialog_profile_names_2 shown PLAYER 2
               click dialog_profile_button_left
               expect prop ted_dialog_addprofile shown PLAYER 2)");
}

// In a folder where nothing can be saved, the player is told so once, and no damage is made up.
TEST_F(ProfilesTest, AFolderThatCannotBeWrittenIsToldOfOnce) {
  Overwrite("plain", "not a folder");
  game.options.profiles_folder += "/plain";
  OpenMenu();
  game.Play(R"(click dialog_addprofile_button_center
               settle
               expect prop txt_dialog_common text str_dialog_common_cannotsave
               click dialog_common_button_center
               settle
               expect not shown ted_dialog_addprofile
               expect pressable btn_profile
               click btn_profile
               click dialog_profile_button_center
               click wnd_dialog_addprofile_b
               click dialog_addprofile_button_left
               settle
               click txt_dialog_profile_names_1
               click dialog_profile_button_left
               settle
               expect not shown txt_dialog_common
               expect pressable btn_play)");
  EXPECT_THAT(platform().profiles.List(), ElementsAre("PLAYER", "B"));
  EXPECT_TRUE(Logged("the profiles cannot be saved now"));
}

// A save that fails while playing is told once the game waits on the player again, and only once in a run.
TEST_F(ProfilesTest, AFailedSaveIsToldOnceTheGameWaitsOnThePlayer) {
  OpenMenuWith({"Ann"});
  StartStory();
  const ReadOnlyFolder read_only(game.options.profiles_folder);
  // The location entered takes a lock, as a sequence that it starts would.
  Upon("rm_store.Open", [this] { world().locks.Lock(true); });
  game.Play("call common.GotoRoom('rm_store')\n wait 3\n expect not shown txt_dialog_common");
  game.Act([this] { world().locks.Lock(false); });
  game.Play(R"(settle
               expect prop txt_dialog_common text str_dialog_common_cannotsave
               click dialog_common_button_center
               settle
               call common.GotoRoom('rm_lane')
               settle
               expect not shown txt_dialog_common)");
  EXPECT_TRUE(Logged("the profiles cannot be saved now"));
}

// Nor does it take the place of a question that is up: it follows the answer.
TEST_F(ProfilesTest, AFailedSaveIsToldAfterTheQuestionThatIsUp) {
  OpenMenuWith({"Ann"});
  StartStory();
  const ReadOnlyFolder read_only(game.options.profiles_folder);
  game.Play(R"(call common.DialogWindowShow('common', 'elfuse')
               settle
               call common.GotoRoom('rm_store')
               wait 3
               expect prop txt_dialog_common text str_dialog_common_elfuse
               click dialog_common_button_right
               settle
               expect prop txt_dialog_common text str_dialog_common_cannotsave)");
  EXPECT_THAT(Journal(), testing::Contains("rm_store.see_continue false"));
}

// A chapter that ends with the save that fails leaves the notice to the menu.
TEST_F(ProfilesTest, AFailedSaveAtTheEndOfAChapterIsToldInTheMenu) {
  OpenMenuWith({"Ann"});
  StartStory();
  const ReadOnlyFolder read_only(game.options.profiles_folder);
  game.Act([this] { state().Progress().Step("get_key").done = true; });
  game.Play(R"(call common.LevelSwitch('menu', 'game')
               settle
               expect level menu
               expect prop txt_dialog_common text str_dialog_common_cannotsave)");
}

// A name is refused for what it hides, and compared by what it shows.
TEST_F(ProfilesTest, NamesAreTakenAsTheyLook) {
  OpenMenuWith({"Zo\u00EB"});
  const struct {
    const char* typed;
    const char* message;
  } cases[] = {{"An\u200Bn", "badname"},
               {"Bel\a", "badname"},
               {"\u202Eyrev", "badname"},
               {"Ann\u2028Lee", "badname"},
               {"\u2029", "badname"},
               {"ZOE\u0308", "existprofile"},
               {"Zo\u00EB\u00A0", "existprofile"},
               {"\u3000\u00A0", "emptyfield"},
               {"\u2800", "emptyfield"},
               {"\u0301\u0308", "emptyfield"},
               // Joiners, selectors and tags that join, select or mark nothing.
               {"\u200DAnn", "badname"},
               {"Ann\u200C", "badname"},
               {"Ann \u200DLee", "badname"},
               {"\u2764\u200D\u200D\U0001F525", "badname"},
               {"\uFE0FAnn", "badname"},
               {"Ann \uFE0F", "badname"},
               {"\U0001F3F4\U000E0067\U000E0062", "badname"},
               {"Ann\U000E007F", "badname"},
               {"Ann\U000E0067\U000E0062\U000E007F", "badname"},
               {"\U0001F3F3\U000E0067\U000E0062\U000E007F", "badname"},
               {"\u200D\uFE0F\U000E0067\U000E007F", "emptyfield"},
               // Within the name they change nothing that would tell it apart.
               {"Zo\u200D\u00EB", "existprofile"},
               {"Zo\u00EB\uFE0F", "existprofile"}};
  game.Play("click btn_profile\n click dialog_profile_button_center");
  for (const auto& [typed, message] : cases) {
    SCOPED_TRACE(typed);
    game.Object("ted_dialog_addprofile").RawText(typed);
    game.Play(Cat("click dialog_addprofile_button_left\n expect prop txt_dialog_common text str_dialog_common_",
                  message, "\n click dialog_common_button_center"));
  }
  EXPECT_THAT(platform().profiles.List(), ElementsAre("Zo\u00EB"));
}

// Joiners, selectors and tags within a name are part of what it shows: it is taken and kept as it was typed, and the
// tags that make two different flags keep them apart.
TEST_F(ProfilesTest, NamesWithJoinersSelectorsAndTagsAreKeptAsTyped) {
  const std::string scotland = "\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F";
  const std::string england = "\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F";
  const std::string names[] = {
      "\u06AF\u0644\u200C\u0646\u0627\u0631",              // a Persian name with its non-joiner
      "\u0932\u0915\u094D\u200D\u0937\u094D\u092E\u0940",  // a Hindi one, a half letter joined to the next
      "\U0001F469\u200D\U0001F4BBAnn",                     // two emoji joined into one
      "Ann\u2764\uFE0F",                                   // a heart drawn as an emoji
      "Ann1\uFE0F\u20E3",                                  // a keycap
      scotland,
      england,
  };
  OpenMenuWith({"Zo\u00EB"});
  game.Play("click btn_profile");
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    game.Play(Cat("click dialog_profile_button_center\n settle\n type ", name,
                  "\n click dialog_addprofile_button_left\n settle"));
    const std::vector<std::string> listed = platform().profiles.List();
    ASSERT_EQ(listed.back(), name);
    game.Play(Cat("expect prop txt_dialog_profile_names_", listed.size(), " shown ", name));
    std::stringstream list_file;
    list_file << std::ifstream(game.options.profiles_folder + "/profiles.json").rdbuf();
    EXPECT_THAT(list_file.str(), testing::HasSubstr(name));
    if (name == scotland) continue;
    game.Play(Cat("click txt_dialog_profile_names_", listed.size(),
                  "\n click dialog_profile_button_right\n click dialog_common_button_left\n settle"));
  }
  EXPECT_THAT(platform().profiles.List(), ElementsAre("Zo\u00EB", scotland));
}

// The field takes ten characters. What is typed past them goes whole, with no half of an emoji or a letter and its
// accent, nor a joiner with nothing to join, and never takes away what the field shows: into a full field, a character
// that would join, mark or select its last one does not fit either. A backspace takes the last character as it shows.
TEST_F(ProfilesTest, TypingAndBackspaceTakeWholeCharacters) {
  const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
  const std::string england = "\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F";
  const struct {
    std::string keys, shown;
  } cases[] = {
      {"type Ann" + family + "\u200D\U0001F466", "Ann" + family + "\u200D\U0001F466"},
      {"type Anna" + family + "\u200D\U0001F466", "Anna"},
      {"type Abcdefghi\u200Cj", "Abcdefgh"},  // the letter before the joiner goes with the one it joins
      {"type Abcdefghie\u0301", "Abcdefghi"},
      {"type Abcdefghij\n type \u0301", "Abcdefghij"},
      {"type Abcdefghij\n type \u200D", "Abcdefghij"},
      {"type Abcdefghij\n type \uFE0F", "Abcdefghij"},
      {"type Abcdefghij\n type \U0001F3FD", "Abcdefghij"},
      {"type Abcdefghi\n type \u0301", "Abcdefghi\u0301"},
      // A joiner in the last place could join nothing: it does not fit, and the letter after it does.
      {"type Abcdefghi\n type \u200C", "Abcdefghi"},
      {"type Abcdefghi\n type \u200C\n type j", "Abcdefghij"},
      // Taken as typed, as other hidden formatting is, to be refused with it.
      {"type Ann\U000E0067\U000E0062\U000E007F", "Ann\U000E0067\U000E0062\U000E007F"},
      {"type Ann\U0001F44D\U0001F3FD\n key backspace", "Ann"},
      {"type Ann\u2764\uFE0F\n key backspace", "Ann"},
      {"type Ann" + family + "\n key backspace", "Ann"},
      {"type Ann" + england + "\n click wnd_dialog_addprofile_backspace", "Ann"},
      {"type \u0932\u0915\u094D\u200D\u0937\n key backspace", "\u0932"},
  };
  OpenMenuWith({"Zo\u00EB"});
  for (const auto& [keys, shown] : cases) {
    SCOPED_TRACE(keys);
    game.Play("click btn_profile\n click dialog_profile_button_center\n settle");
    game.Play(keys);
    game.Play(Cat("expect prop ted_dialog_addprofile shown ", shown,
                  "\n click dialog_addprofile_button_right\n settle\n click dialog_profile_button_left\n settle"));
  }
}

// The name saved is the one that the field shows after a backspace, to the byte: the heart that stays keeps its
// selector.
TEST_F(ProfilesTest, ANameIsSavedAsABackspaceLeftIt) {
  OpenMenuWith({"Zo\u00EB"});
  game.Play(
      "click btn_profile\n click dialog_profile_button_center\n settle\n type Ann\u2764\uFE0F\u2764\uFE0F\n"
      " key backspace\n click dialog_addprofile_button_left\n settle");
  EXPECT_THAT(platform().profiles.List(), ElementsAre("Zo\u00EB", "Ann\u2764\uFE0F"));
  std::stringstream list_file;
  list_file << std::ifstream(game.options.profiles_folder + "/profiles.json").rdbuf();
  EXPECT_THAT(list_file.str(), testing::HasSubstr("\"Ann\u2764\uFE0F\""));
}

// On a phone the back key answers the menu's own notices as their first buttons do.
TEST_F(ProfilesTest, OnAPhoneTheBackKeyAnswersTheMenusNotices) {
  game.options.platform_name = "android";
  SaveHardcoreProfile();
  {
    const FolderLock other_game(game.options.profiles_folder);
    OpenMenu();
    game.Play("expect prop txt_dialog_common text str_dialog_common_folderinuse\n key back\n expect quit");
  }
  Overwrite("profiles.json", "[");
  Overwrite("profiles-copy.json", "[");
  OpenMenu();
  game.Play(R"(expect prop txt_dialog_common text str_dialog_common_lostnames
               key back
               settle
               expect not shown txt_dialog_common
               expect pressable btn_play)");

  Overwrite("plain", "not a folder");
  game.options.profiles_folder += "/plain";
  OpenMenu();
  game.Play(R"(click dialog_addprofile_button_center
               settle
               expect prop txt_dialog_common text str_dialog_common_cannotsave
               key back
               settle
               expect not shown txt_dialog_common
               expect pressable btn_play)");
}

TEST_F(ProfilesTest, TheProfileLoadsOnceTheStartNoticesAreClosedInAnyWay) {
  SaveHardcoreProfile();
  game.options.platform_name = "android";
  game.setup.push_back([](Platform& platform) {
    platform.sound.SetHasDevice(false);
    platform.display.ForceFullScreen();
  });
  for (const char* close : {"click dialog_common_button_center", "key back"}) {
    OpenMenu();
    game.Play(R"(expect prop txt_dialog_togglescreen text str_dialog_fullscreen
                 click dialog_togglescreen_button_center
                 settle
                 expect prop txt_dialog_common text str_dialog_common_noaudio
                 expect saved gamemode 0)");
    game.Play(close);
    game.Play("expect saved gamemode 2\n call common.GotoRoom('rm_menu')\n settle\n expect pressable btn_play");
  }
}

TEST_F(ProfilesTest, AnUnknownNameCannotWipeTheCurrentProfile) {
  SaveHardcoreProfile();
  OpenMenu();
  EXPECT_THROW(game.Play("call common.ProfileSetIos('Bob', true)"), PlayFailure);
  EXPECT_EQ(Stored("gamemode"), 2);
}

// Ann takes the key, in the story or on her way back to the menu, while the disk takes no changes. It takes them again,
// and the game is closed, in whichever way: what waited is written then, and nothing is asked.
TEST_F(ProfilesTest, WhatWaitsIsWrittenAsTheGameCloses) {
  const struct {
    const char* platform;
    bool in_the_menu;
    const char* close;  // null where the system closes it, without a question
  } closes[] = {
      {"pc", true, "click btn_quit\n click dialog_common_button_left"},
      {"pc", true, "close"},
      {"android", true, "key back\n click dialog_common_button_left"},
      {"pc", true, nullptr},
      {"pc", false, "close"},
      {"android", false, nullptr},
  };
  for (const auto& [platform_name, in_the_menu, close] : closes) {
    SCOPED_TRACE(Cat(platform_name, in_the_menu ? ", the menu: " : ", the story: ", close ? close : "by the system"));
    LeaveTheKeyUnsaved(platform_name, in_the_menu);
    game.Play("expect not stored progress.std.get_key.done 1");
    if (close) game.Play(Cat(close, "\n expect quit\n expect stored progress.std.get_key.done 1"));
    game.Close();
    EXPECT_EQ(Stored("progress.std.get_key.done"), 1);
  }
}

// Where what waits still cannot be written, the close asks first, and only a yes quits: a no, and the back key as on a
// phone, keep the game open as it was.
TEST_F(ProfilesTest, ACloseThatCannotWriteAsksFirst) {
  const struct {
    const char* platform;
    bool in_the_menu;
    const char* close;
    const char* answer;
    bool quits;
  } closes[] = {
      {"pc", true, "click btn_quit\n click dialog_common_button_left", "click dialog_common_button_right", false},
      {"pc", true, "close", "click dialog_common_button_left", true},
      {"pc", false, "close", "click dialog_common_button_right", false},
      {"android", true, "key back\n click dialog_common_button_left", "key back", false},
      {"android", false, "close", "key back", false},
      {"android", false, "close", "click dialog_common_button_left", true},
  };
  for (const auto& [platform_name, in_the_menu, close, answer, quits] : closes) {
    SCOPED_TRACE(Cat(platform_name, in_the_menu ? ", the menu: " : ", the story: ", close, ", ", answer));
    LeaveTheKeyUnsaved(platform_name, in_the_menu);
    const ReadOnlyFolder read_only(game.options.profiles_folder);
    game.Play(Cat(close, R"(
                  settle
                  expect not quit
                  expect prop txt_dialog_common text str_dialog_common_quitunsaved
                  )",
                  answer));
    if (quits) {
      game.Play("expect quit");
    } else {
      game.Play(Cat("settle\n wait 1\n expect not quit\n expect not shown txt_dialog_common\n expect saved ",
                    "progress.std.get_key.done 1\n",
                    in_the_menu ? "expect pressable btn_play" : "expect room rm_lane"));
    }
    game.Close();
  }
}

// A player whose file this user may not read plays on the defaults, and nothing is saved in that file's place: the
// close asks before what she played since is lost, and asks nothing where she played nothing.
TEST_F(ProfilesTest, ACloseAsksForTheGameOfAFileThatMayNotBeReadOnlyOnceItWasPlayed) {
  SaveHardcoreProfile();
  const std::string file = game.options.profiles_folder + "/profile-1.json";
  chmod(file.c_str(), 0);
  const RestrictedFolder as_a_user(game.options.profiles_folder, S_IRWXU);
  for (const bool played : {false, true}) {
    SCOPED_TRACE(played ? "played" : "not played");
    OpenMenu();
    game.Play(R"(expect prop txt_dialog_common text str_dialog_common_notallowed
                 click dialog_common_button_center
                 settle)");
    if (played) game.Act([this] { state().gamemode = GameMode::Advanced; });
    game.Play(played ? "close\n settle\n expect prop txt_dialog_common text str_dialog_common_quitunsaved"
                     : "close\n expect quit");
    game.Close();
  }
}

// A player shown as added, or as renamed, while the disk takes no changes: the close asks before she is lost, and once
// the disk takes them again, the close writes her, also after another player was chosen in her place.
TEST_F(ProfilesTest, APlayerShownAsAddedOrRenamedIsWrittenAsTheGameCloses) {
  constexpr char TOLD[] = R"(
      settle
      expect prop txt_dialog_common text str_dialog_common_cannotsave
      click dialog_common_button_center
      settle
  )";
  const std::string add_eve = Cat(R"(click btn_profile
                                     click dialog_profile_button_center
                                     settle
                                     type Eve
                                     click dialog_addprofile_button_left
                                     settle
                                     click dialog_profile_button_left)",
                                  TOLD);
  const struct {
    const char* what;
    std::function<void()> arrange;
    std::string change;
    std::vector<std::string> listed;
  } cases[] = {
      {"added", [this] { OpenMenuWith({"Ann"}); }, add_eve, {"Ann", "Eve"}},
      {"added, and another chosen",
       [this] { OpenMenuWith({"Ann"}); },
       Cat(add_eve, "click btn_profile\n click txt_dialog_profile_names_1\n click dialog_profile_button_left\n settle"),
       {"Ann", "Eve"}},
      {"renamed",
       [this] {
         SaveHardcoreProfile();
         Overwrite("profiles.json", "[");
         Overwrite("profiles-copy.json", "[");
         OpenMenu();
         game.Play(
             "expect prop txt_dialog_common text str_dialog_common_lostnames\n click dialog_common_button_center");
       },
       Cat(R"(click btn_profile
              click dialog_profile_button_left
              settle
              expect prop ted_dialog_addprofile shown PLAYER 1
              type Ann
              click dialog_addprofile_button_left)",
           TOLD),
       {"Ann"}},
  };
  for (const auto& [what, arrange, change, listed] : cases) {
    SCOPED_TRACE(what);
    std::filesystem::remove_all(game.options.profiles_folder);
    arrange();
    {
      const ReadOnlyFolder read_only(game.options.profiles_folder);
      game.Play(Cat(change, R"(
                    close
                    settle
                    expect prop txt_dialog_common text str_dialog_common_quitunsaved
                    click dialog_common_button_right
                    settle)"));
      EXPECT_EQ(platform().profiles.List(), listed);
    }
    game.Play("close\n expect quit");
    game.Close();
    OpenMenu();
    EXPECT_EQ(platform().profiles.List(), listed);
    game.Close();
  }
}

// Options changed while the disk takes no changes wait, which the player is told in words of the options alone: the
// next chance writes them, such as the save of the story that starts, or else the close.
TEST_F(ProfilesTest, OptionsThatCouldNotBeSavedAreWrittenAtTheNextChance) {
  const Log silent;
  const auto saved_cursor = [&] { return Settings(game.options.profiles_folder, silent).system_cursor; };
  for (const bool story_saves : {true, false}) {
    SCOPED_TRACE(story_saves ? "the story's save" : "the close");
    std::filesystem::remove_all(game.options.profiles_folder);
    OpenMenuWith({"Ann"});
    {
      const ReadOnlyFolder read_only(game.options.profiles_folder);
      game.Play(R"(click btn_options
                   click dialog_options_cursor
                   click dialog_options_button_center
                   settle
                   expect prop txt_dialog_common text str_dialog_common_cannotsaveoptions
                   click dialog_common_button_center
                   settle)");
    }
    EXPECT_FALSE(saved_cursor());
    if (story_saves) {
      StartStory();
      EXPECT_TRUE(saved_cursor());
    }
    game.Close();
    EXPECT_TRUE(saved_cursor());
  }
}

// The options lead from the story to the menu with a save that fails: the notice is put up once the menu waits on the
// player, never in the moment of the switch, which would take it down unread.
TEST_F(ProfilesTest, AFailedSaveOnTheWayToTheMenuIsToldThere) {
  OpenMenuWith({"Ann"});
  StartStory();
  const ReadOnlyFolder read_only(game.options.profiles_folder);
  game.Act([this] { state().Progress().Step("get_key").done = true; });
  game.Play(R"(call common.DialogWindowShow('options', 'game')
               settle
               click dialog_options_button_left
               settle
               expect level menu
               wait 1
               expect prop txt_dialog_common text str_dialog_common_cannotsave)");
  EXPECT_EQ(std::ranges::count_if(log, [](const std::string& line) { return Contains(line, "cannot be saved now"); }),
            1)
      << "put up before the switch";
}

// A notice that a switch of level takes down before the player has answered it is still owed: the next level tells it.
TEST_F(ProfilesTest, ANoticeTakenDownUnreadIsToldAgain) {
  OpenMenuWith({"Ann"});
  StartStory();
  const ReadOnlyFolder read_only(game.options.profiles_folder);
  PlayHardcoreUnsaved("call common.LevelSwitch('menu', 'game')\n settle\n expect level menu\n wait 1");
  game.Play("wait 1\n expect not shown txt_dialog_common");
}

// Pia is added while the disk takes no changes, and chosen once it takes them again: the save that writes her makes
// good the one that failed, which is then not told. So again for Rex, after another run of failures.
TEST_F(ProfilesTest, AFailedSaveThatAWriteMadeGoodIsNotTold) {
  OpenMenuWith({"Ann"});
  for (const char* name : {"Pia", "Rex"}) {
    SCOPED_TRACE(name);
    {
      const ReadOnlyFolder read_only(game.options.profiles_folder);
      game.Play(Cat(R"(click btn_profile
                       click dialog_profile_button_center
                       settle
                       type )",
                    name, R"(
                       click dialog_addprofile_button_left
                       settle
                       expect log cannot save
                       expect shown wnd_dialog_profile)"));
    }
    game.Play("click dialog_profile_button_left\n settle\n wait 1\n expect not shown txt_dialog_common");
    EXPECT_EQ(Stored("gamemode"), 0);
  }
  game.Close();
  OpenMenu();
  EXPECT_THAT(platform().profiles.List(), ElementsAre("Ann", "Pia", "Rex"));
}

// At a first launch as on a phone, the back key over a notice that the saves cannot be used closes the game, as the
// notice's Close does there, and as the key does at any later launch.
TEST_F(ProfilesTest, OnAPhoneTheBackKeyClosesTheGameFromTheStartNoticesAtAFirstLaunch) {
  game.options.platform_name = "android";
  for (const bool another_game : {true, false}) {
    SCOPED_TRACE(another_game ? "another game holds the saves" : "they cannot be locked");
    std::filesystem::remove_all(game.options.profiles_folder);
    std::filesystem::create_directories(game.options.profiles_folder);
    std::optional<FolderLock> other_game;
    if (another_game) {
      other_game.emplace(game.options.profiles_folder);
    } else {
      // A claim that names no game: whether one still saves there cannot be told.
      Overwrite(FolderLock::CLAIM_NAME, "");
    }
    OpenMenu();
    game.Play(Cat("expect prop txt_dialog_common text str_dialog_common_", another_game ? "folderinuse" : "cannotlock",
                  "\n key back\n expect quit"));
    game.Close();
  }
}

// A phone may end the game in the background without a word: what waits is written as it goes there, the story's game
// in play, or in the menu one that a save could not write before. On a desktop a window that loses the focus pauses,
// and saves nothing.
TEST_F(ProfilesTest, OnAPhoneWhatWaitsIsWrittenAsTheGameGoesIntoTheBackground) {
  const struct {
    const char* platform;
    bool in_the_menu;
    bool written;
  } cases[] = {{"android", false, true}, {"ios", true, true}, {"pc", false, false}};
  for (const auto& [platform_name, in_the_menu, written] : cases) {
    SCOPED_TRACE(Cat(platform_name, in_the_menu ? ", the menu" : ", the story"));
    std::filesystem::remove_all(game.options.profiles_folder);
    game.options.platform_name = platform_name;
    OpenMenuWith({"Ann"});
    StartStory();
    if (in_the_menu) {
      const ReadOnlyFolder read_only(game.options.profiles_folder);
      LeaveTheStoryUnsaved();
    } else {
      game.Act([this] { state().Progress().Step("get_key").done = true; });
    }
    game.Act([this] { platform().bus.Send(msg::ApplicationPaused{}); });
    game.Play(Cat("expect ", written ? "" : "not ", "stored progress.std.get_key.done 1"));
    game.Close();
  }
}

TEST(ProfileNameTrim, TakesOnlySpaces) {
  EXPECT_EQ(ProfileNameTrim("  Ann Lee  "), "Ann Lee");
  EXPECT_EQ(ProfileNameTrim("   "), "");
  EXPECT_EQ(ProfileNameTrim("\tAnn"), "\tAnn");
}

}  // namespace
}  // namespace curio
