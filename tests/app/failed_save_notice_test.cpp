// The notice of saves that fail, told for the profiles and the settings alike, the options alone in words of their own:
// once for each run of failures, again after a save that wrote a file, and never under an item that the player
// carries.

#include <gmock/gmock.h>

#include <filesystem>

#include "framework/core/game.h"
#include "framework/core/profiles.h"
#include "platform/failing_disk.h"
#include "platform/format.h"
#include "platform/kill_points.h"
#include "platform/log.h"
#include "platform/own_process.h"
#include "platform/platform.h"
#include "platform/profile_store.h"
#include "platform/settings.h"
#include "platform/temp_folder.h"
#include "runner/test_game.h"

namespace curio {
namespace {

namespace fs = std::filesystem;

constexpr char NOTICE[] = "prop txt_dialog_common text str_dialog_common_cannotsave";
constexpr char OPTIONS_NOTICE[] = "prop txt_dialog_common text str_dialog_common_cannotsaveoptions";
constexpr char TO_THE_MENU[] = "launch\n until room rm_menu\n settle\n expect not shown txt_dialog_common\n";
// From the main menu back into the game that was saved.
constexpr char CONTINUE[] = R"(click menu_but_play
  settle
  if shown spr_dialog_playchoice_std_button_play then click spr_dialog_playchoice_std_button_play
  until level level1
  settle
  expect not shown txt_dialog_common)";
const std::string RESUME = Cat(TO_THE_MENU, CONTINUE);

// A player who has played the first chapter into the shop, and saved there.
const TempFolder& Played() {
  static const TempFolder folder;
  static const bool made = [] {
    TestGame game{{.profiles_folder = folder.Path()}};
    game.Play("walk level1 until get_antirust");
    game.world().profiles.Save();
    game.Close();
    return fs::exists(folder.Path("profile-1.json"));
  }();
  EXPECT_TRUE(made);
  return folder;
}

class FailedSaveNotice : public testing::Test {
 protected:
  FailedSaveNotice() {
    fs::copy(Played().Path(), folder.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }

  // Goes to the room, and answers the notice if it is `told` there.
  static void GoTo(TestGame& game, std::string_view room, bool told) {
    try {
      game.Play(Cat("call cmn.GotoRoom('", room, "')\n settle\n expect room ", room));
      // Long enough for the notice to come, which waits for the location to have opened.
      game.Play("wait 1");
      if (told) {
        game.Play(Cat("expect ", NOTICE, "\n expect shown txt_dialog_common\n click dialog_common_button_center"));
      }
      game.Play("wait 1\n expect not shown txt_dialog_common");
    } catch (const PlayFailure& failure) {
      throw PlayFailure(Cat("going to ", room, ": ", failure.what()));
    }
  }

  TempFolder folder;
};

// A disk that fills, is freed and fills again: each time it fills the player is told, once, and what was saved while
// it had room is there at the next launch.
TEST_F(FailedSaveNotice, IsToldAgainWhenTheDiskFillsAgain) {
  InAProcessOfItsOwn([&] {
    if (!MountSmallDisk(folder.Path(), 4 << 20)) return false;
    fs::copy(Played().Path(), folder.Path(), fs::copy_options::recursive);
    const std::string filler = folder.Path("filler");
    {
      TestGame game{{.profiles_folder = folder.Path()}};
      game.Play(Cat(RESUME, "\n expect room rm_shop"));
      FillUp(filler);
      GoTo(game, "rm_street", true);
      // Each failed save gives back the room that its draft took.
      FillUp(filler);
      GoTo(game, "rm_shop", false);
      fs::remove(filler);
      GoTo(game, "rm_street", false);
      game.Play("expect stored progress.std.common.currentroom rm_street");
      FillUp(filler);
      GoTo(game, "rm_shop", true);
      // Back where the file says the player is: a save that finds it as it was does not end the run.
      FillUp(filler);
      GoTo(game, "rm_street", false);
      FillUp(filler);
      GoTo(game, "rm_shop", false);
      game.Play("expect log cannot save\n expect stored progress.std.common.currentroom rm_street");
    }
    fs::remove(filler);
    TestGame game{{.profiles_folder = folder.Path()}};
    game.Play(Cat(RESUME, "\n expect room rm_street\n expect done get_antirust"));
    return true;
  });
}

// The settings that the disk cannot read are told of at the first menu as such, once, in words of the options; a
// change of the options that they turn away is a failed save of the options, told so, and a disk that fills later is
// told as a failed save of the saved games.
TEST_F(FailedSaveNotice, TellsOfAFileThatCannotBeReadApartFromASaveThatFails) {
  ASSERT_TRUE(fs::exists(folder.Path("settings.json")));
  const int failed = FailEveryOpeningOf({folder.Path("settings.json")}, [&] {
    TestGame game{{.profiles_folder = folder.Path()}};
    game.Play(Cat(R"(launch
                     until room rm_menu
                     settle
                     expect prop txt_dialog_common text str_dialog_common_cannotreadoptions
                     click dialog_common_button_center
                     settle
                     wait 1
                     expect not shown txt_dialog_common
                     click menu_but_options
                     click dialog_options_widescreen
                     click dialog_options_button_center
                     settle
                     expect log the settings cannot be saved now
                     expect )",
                  OPTIONS_NOTICE, "\n click dialog_common_button_center\n settle"));
    game.Play(Cat(CONTINUE, "\n expect room rm_shop"));
    GoTo(game, "rm_street", false);
    const FullDisk full_disk(0);
    GoTo(game, "rm_shop", true);
    GoTo(game, "rm_street", false);
  });
  ASSERT_GE(failed, 1) << "this system lets no process make another's calls fail";
}

// The saved games and the options, neither of which can be read at the launch, are told of one after the other, the
// saved games first, each in its own words, and then nothing more.
TEST_F(FailedSaveNotice, TellsOfSavedGamesAndOptionsThatCannotBeReadInTurn) {
  const int failed = FailEveryOpeningOf({folder.Path("settings.json"), folder.Path("profile-1.json")}, [&] {
    TestGame game{{.profiles_folder = folder.Path()}};
    game.Play(R"(launch
                 until room rm_menu
                 settle
                 expect prop txt_dialog_common text str_dialog_common_cannotread
                 click dialog_common_button_center
                 settle
                 expect prop txt_dialog_common text str_dialog_common_cannotreadoptions
                 click dialog_common_button_center
                 settle
                 wait 1
                 expect not shown txt_dialog_common)");
  });
  ASSERT_GE(failed, 2) << "this system lets no process make another's calls fail";
}

// The player's file, whose every look at what it is the system refuses (as a security module that denies it may), is
// no damaged file: it is told as one that this user may not read, nothing is set aside or saved in its place however
// far the player plays on, and the next launch, which reads it, goes on from where it was saved.
TEST_F(FailedSaveNotice, AGameWhoseFileMayNotBeLookedAtIsLeftAsItIs) {
  const std::string saved = folder.Read("profile-1.json").value();
  const int failed = FailEveryCallOn(FileCall::Status, folder.Path("profile-1.json"), EACCES, [&] {
    TestGame game{{.profiles_folder = folder.Path()}};
    game.Play(R"(launch
                 until room rm_menu
                 settle
                 expect prop txt_dialog_common text str_dialog_common_notallowed
                 click dialog_common_button_center
                 settle
                 wait 1
                 expect not shown txt_dialog_common)");
    // It plays on from the start.
    game.Play(R"(click menu_but_play
                 settle
                 click dialog_gamemode_button_center
                 until level level1
                 settle
                 expect prop txt_dialog_common text str_dialog_common_elfuse
                 click dialog_common_button_left
                 settle)");
    GoTo(game, "rm_shop", false);
    GoTo(game, "rm_street", false);
    game.Close();
  });
  ASSERT_GE(failed, 2) << "this system lets no process make another's calls fail";
  EXPECT_EQ(folder.Read("profile-1.json"), saved);
  EXPECT_FALSE(fs::exists(folder.Path("profile-1.json.damaged-1")));
  TestGame game{{.profiles_folder = folder.Path()}};
  game.Play(Cat(RESUME, "\n expect room rm_shop\n expect done get_antirust"));
}

// The player's file fails its first read at the launch, and reads whole as the main menu chooses the player: the
// player is told that it could not be read, plays on from where they were, and what they play is saved, as nothing
// that the file held is unknown any more.
TEST_F(FailedSaveNotice, AGameWhoseFileReadsAgainIsSaved) {
  const int failed = FailEveryOpeningOf(
      {folder.Path("profile-1.json")},
      [&] {
        TestGame game{{.profiles_folder = folder.Path()}};
        game.Play(R"(launch
                     until room rm_menu
                     settle
                     expect prop txt_dialog_common text str_dialog_common_cannotread
                     click dialog_common_button_center
                     settle)");
        game.Play(Cat(CONTINUE, "\n expect room rm_shop"));
        GoTo(game, "rm_street", false);
        game.Close();
      },
      false, 1);
  ASSERT_EQ(failed, 1) << "this system lets no process make another's calls fail";
  TestGame game{{.profiles_folder = folder.Path()}};
  game.Play(Cat(RESUME, "\n expect room rm_street"));
}

// A save that writes while the notice waits has made good the failure before it, which is then told no more. Once a
// later failure has been told, a save that finds the files as they were writes nothing: the save that fails next is
// not told again.
TEST_F(FailedSaveNotice, IsToldOnlyOfWhatNoWriteHasMadeGood) {
  InAProcessOfItsOwn([&] {
    if (!MountSmallDisk(folder.Path(), 4 << 20)) return false;
    fs::copy(Played().Path(), folder.Path(), fs::copy_options::recursive);
    const std::string filler = folder.Path("filler");
    TestGame game{{.profiles_folder = folder.Path()}};
    game.Play(Cat(RESUME, "\n expect room rm_shop"));
    const auto save_with_hints = [&](double hints) {
      game.world().profile_state.Progress().common.hinttimer = hints;
      game.world().profiles.Save();
    };
    game.Act([&] {
      FillUp(filler);
      save_with_hints(0.25);
      fs::remove(filler);
      save_with_hints(0.5);
    });
    game.Play("expect stored progress.std.common.hinttimer 0.5\n settle\n wait 1\n expect not shown txt_dialog_common");
    FillUp(filler);
    game.Act([&] { save_with_hints(0.75); });
    game.Play(Cat("settle\n expect ", NOTICE, "\n click dialog_common_button_center\n settle"));
    fs::remove(filler);
    game.Act([&] { save_with_hints(0.5); });
    FillUp(filler);
    GoTo(game, "rm_street", false);
    game.Play("expect stored progress.std.common.currentroom rm_shop");
    return true;
  });
}

// In a folder that may not be written, options changed at the menu: the player is told once, in words of the options,
// and the options are there at the next launch, those that could not be written then written as the game closed.
TEST_F(FailedSaveNotice, SettingsThatCannotBeSavedAreTold) {
  TestGame game{{.profiles_folder = folder.Path()}};
  game.Play("launch\n until room rm_menu\n settle\n expect not shown txt_dialog_common");
  const auto change_option = [&](std::string_view option) {
    game.Play(Cat("click menu_but_options\n click dialog_options_", option,
                  "\n click dialog_options_button_center\n settle"));
  };
  {
    const ReadOnlyFolder read_only(folder.Path());
    change_option("widescreen");
    game.Play(Cat("expect log the settings cannot be saved now\n expect ", OPTIONS_NOTICE,
                  "\n click dialog_common_button_center\n settle"));
    change_option("cursor");
    game.Play("expect log cannot save\n expect not shown txt_dialog_common");
  }
  change_option("cursor");
  game.Play("expect not shown txt_dialog_common");
  {
    const ReadOnlyFolder read_only(folder.Path());
    change_option("perfmode");
    game.Play(Cat("expect ", OPTIONS_NOTICE));
  }
  game.Close();
  const Log silent;
  const Settings settings(folder.Path(), silent);
  EXPECT_TRUE(settings.wide_screen);
  EXPECT_FALSE(settings.system_cursor);
  EXPECT_EQ(settings.performance_mode, PerformanceMode::Reduced);
}

// In a folder that may not be written, the settings fail first, as options are changed at the menu, and the player is
// told in words of the options. The profile that fails next, in the story, is told too, as the player was told only
// of the options. A save that writes ends the run, and the next failure is told.
TEST_F(FailedSaveNotice, SettingsAndThenTheProfileFailingAreEachTold) {
  TestGame game{{.profiles_folder = folder.Path()}};
  game.Play(TO_THE_MENU);
  {
    const ReadOnlyFolder read_only(folder.Path());
    game.Play(Cat(R"(click menu_but_options
                     click dialog_options_widescreen
                     click dialog_options_button_center
                     settle
                     expect log the settings cannot be saved now
                     expect )",
                  OPTIONS_NOTICE, "\n click dialog_common_button_center\n settle\n", CONTINUE,
                  "\n expect room rm_shop"));
    GoTo(game, "rm_street", true);
    GoTo(game, "rm_shop", false);
    game.Play("expect stored progress.std.common.currentroom rm_shop");
  }
  GoTo(game, "rm_street", false);
  const ReadOnlyFolder read_only(folder.Path());
  GoTo(game, "rm_shop", true);
}

// A change of the game mode in the options, which neither the profile nor the settings can save: one notice for both.
TEST_F(FailedSaveNotice, ProfileAndSettingsFailingTogetherAreToldOnce) {
  TestGame game{{.profiles_folder = folder.Path()}};
  game.Play("launch\n until room rm_menu\n settle");
  const ReadOnlyFolder read_only(folder.Path());
  game.Play(Cat(R"(click menu_but_options
                   click dialog_options_widescreen
                   click dialog_options_button_gamemode
                   settle
                   click dialog_gamemode_hardcore
                   click dialog_gamemode_button_left
                   settle
                   click dialog_options_button_center
                   settle
                   expect log the profiles and settings cannot be saved now
                   expect )",
                NOTICE, R"(
                   click dialog_common_button_center
                   settle
                   expect not shown txt_dialog_common)"));
}

// The profile fails to save, and the player is told; then the settings fail too, while the profile fails on. That is
// the trouble that the player knows of, and is not told again. Settings that fail once both have been written again
// are, in words of the options.
TEST_F(FailedSaveNotice, SettingsThatFailWhileTheProfileFailsOnAreNotToldAgain) {
  TestGame game{{.profiles_folder = folder.Path()}};
  game.Play("launch\n until room rm_menu\n settle");
  // Closes the options after the changes, and expects what is logged then, if anything, and the notice or none.
  const auto close_options = [&](std::string_view changes, std::string_view logged, bool told) {
    game.Play(Cat("click menu_but_options\n", changes, "\n click dialog_options_button_center\n settle"));
    if (!logged.empty()) game.Play(Cat("expect log ", logged));
    if (told) game.Play(Cat("expect ", NOTICE, "\n click dialog_common_button_center\n settle"));
    game.Play("expect not shown txt_dialog_common");
  };
  const auto mode = [](std::string_view mode) {
    return Cat("click dialog_options_button_gamemode\n settle\n click dialog_gamemode_", mode,
               "\n click dialog_gamemode_button_left\n settle");
  };
  close_options("", "", false);
  {
    const ReadOnlyFolder read_only(folder.Path());
    close_options(mode("hardcore"), "the profiles cannot be saved now", true);
    close_options(Cat(mode("advanced"), "\n click dialog_options_widescreen"), "settings.json", false);
  }
  // The options that waited are written with the profile, and only the settings cannot be written after that.
  close_options(mode("casual"), "", false);
  fs::remove(folder.Path("settings.json"));
  fs::create_directory(folder.Path("settings.json"));
  game.Play("click menu_but_options\n click dialog_options_cursor\n click dialog_options_button_center\n settle");
  game.Play(Cat("expect log the settings cannot be saved now\n expect ", OPTIONS_NOTICE));
}

// A profile found again without its name, named as it is chosen in a folder that may not be written: the list cannot
// be saved with the name, and the player is told.
TEST_F(FailedSaveNotice, ANameThatCannotBeSavedIsTold) {
  fs::remove(folder.Path("profiles.json"));
  fs::remove(folder.Path("profiles-copy.json"));
  TestGame game{{.profiles_folder = folder.Path()}};
  game.Play(R"(launch
               until room rm_menu
               settle
               expect prop txt_dialog_common text str_dialog_common_lostnames
               click dialog_common_button_center
               settle)");
  const ReadOnlyFolder read_only(folder.Path());
  game.Play(Cat(R"(click menu_but_profile
                   click txt_dialog_profile_names_1
                   click dialog_profile_button_left
                   settle
                   expect prop ted_dialog_addprofile shown PLAYER 1
                   click wnd_dialog_addprofile_a
                   click dialog_addprofile_button_left
                   settle
                   expect log profiles.json
                   expect not shown ted_dialog_addprofile
                   expect )",
                NOTICE, "\n click dialog_common_button_center\n settle\n expect not shown txt_dialog_common"));
}

// The list's copy cannot be written as a new profile is saved: a failed save like any other, told once. The profile is
// saved all the same, as the list names it.
TEST_F(FailedSaveNotice, ACopyOfTheListThatCannotBeWrittenIsTold) {
  TestGame game{{.profiles_folder = folder.Path()}};
  game.Play(TO_THE_MENU);
  fs::remove(folder.Path("profiles-copy.json"));
  fs::create_directories(folder.Path("profiles-copy.json/in"));
  game.Play(Cat(R"(click menu_but_profile
                   click dialog_profile_button_center
                   click wnd_dialog_addprofile_b
                   click dialog_addprofile_button_left
                   settle
                   click dialog_profile_button_left
                   settle
                   expect log profiles-copy.json
                   expect )",
                NOTICE, "\n click dialog_common_button_center\n settle\n expect not shown txt_dialog_common"));
  game.Close();
  fs::remove_all(folder.Path("profiles-copy.json"));
  EXPECT_THAT(ProfileStore(folder.Path(), Log{}).List(), testing::ElementsAre("Tester", "B"));
}

// A delete that fails, in a folder that may not be written, is told at once and each time in words of its own: the
// profile stays, and nothing tries the delete again, so the notice of saves that the game keeps trying is not the one.
TEST_F(FailedSaveNotice, AFailedDeleteIsToldEachTime) {
  TestGame game{{.profiles_folder = folder.Path()}};
  game.Play(TO_THE_MENU);
  const ReadOnlyFolder read_only(folder.Path());
  const auto delete_profile = [&] {
    game.Play(R"(click menu_but_profile
                 click txt_dialog_profile_names_1
                 click dialog_profile_button_right
                 click dialog_common_button_left
                 settle
                 expect log cannot remove
                 expect prop txt_dialog_common text str_dialog_common_cannotdelete
                 click dialog_common_button_center
                 settle
                 expect prop txt_dialog_profile_names_1 shown Tester
                 click dialog_profile_button_left
                 settle
                 wait 1
                 expect not shown txt_dialog_common)");
  };
  delete_profile();
  // Chosen again: a save that finds the files as they were.
  game.Play("click menu_but_profile\n click dialog_profile_button_left\n settle");
  delete_profile();
}

// An item picked up as the notice was due: it waits until the item is let go, and comes over the location then.
TEST_F(FailedSaveNotice, WaitsForTheItemInHand) {
  TestGame game{{.profiles_folder = folder.Path()}};
  game.Play(Cat(RESUME, "\n expect holds inv_antirust\n carry inv_antirust rm_shop"));
  const ReadOnlyFolder read_only(folder.Path());
  game.Act([&] {
    game.world().profile_state.Progress().common.hinttimer = 0.5;
    game.world().profiles.Save();
  });
  game.Play(Cat("wait 2\n expect log cannot save\n expect not shown txt_dialog_common\n up\n settle\n expect ", NOTICE,
                "\n expect not above inv_antirust txt_dialog_common"));
}

}  // namespace
}  // namespace curio
