/*
 * Walks through the extras room: paging its screens, playing music, copying files out, and opening
 * the bonus chapter and the secret room. InExtras enters from the main menu by the real button, so
 * the tests start with a settled room and a fresh profile. Wins and started games are written
 * straight into the stories' common records, and the room is expected to react without being
 * entered again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "levels/menu/in_menu.h"
#include "platform/platform.h"
#include "platform/shell.h"

namespace curio {
namespace {

// InMenu's constructor has already started the game and reached the menu when this click is
// played.
struct InExtras : InMenu {
  InExtras() { Play("click menu_but_extra\n until room rm_extra\n settle"); }
};

TEST(Extras, EachScreenPagesAroundAndKeepsItsPlace) {
  InExtras game;
  // Left from 1 wraps to 8 and right from 8 wraps to 1. Concept art starts at its own 1, and
  // wallpapers are still at 8 after visits to two other screens. Clicking the screen that is
  // already open makes no sound, and the screensaver has nothing to page or save.
  game.Play(R"(
    expect prop txt_extra_play shown 1/8
    click btn_extra_change_lft
    wait 0.7
    expect locked
    settle
    expect prop spr_extra_window_picture res assets/levels/menu/rm_extra/layers/wallpapers/mini/8
    click btn_extra_wallpapers
    expect not sound common/audio/aud_click_menu
    click btn_extra_conceptart
    expect prop spr_extra_window_picture res assets/levels/menu/rm_extra/layers/conceptart/mini/1
    click btn_extra_screensaver
    expect not pressable btn_extra_change_rgt
    expect not pressable btn_extra_save
    click btn_extra_wallpapers
    expect prop txt_extra_play shown 8/8
    click btn_extra_change_rgt
    settle
    expect prop txt_extra_play shown 1/8)");
}

TEST(Extras, OneTrackPlaysAtATimeAndOnlyOnTheMusicScreen) {
  InExtras game;
  // Left from track 1 wraps to 4 and plays it at once, and clicking the playing track stops it
  // without losing the place, 4/4. Leaving for the menu brings back the main theme. Returning
  // opens the music screen again with track 2 playing, since both the screen and the track are
  // remembered.
  game.Play(R"(
    click btn_extra_music
    wait 2
    expect playing menu/rm_extra/layers/music/track_1
    expect not playing common/audio/aud_maintheme_mus
    click btn_extra_change_lft
    wait 1
    expect not playing menu/rm_extra/layers/music/track_1
    expect playing menu/rm_extra/layers/music/track_4
    expect shown spr_extra_stop_4
    expect shown spr_extra_play_1
    click btn_extra_music_4
    wait 1
    expect not playing menu/rm_extra/layers/music/track_4
    expect prop txt_extra_play shown 4/4
    click btn_extra_music_2
    click btn_extra_mainmenu
    settle
    expect not playing menu/rm_extra/layers/music/track_2
    expect playing common/audio/aud_maintheme_mus
    click menu_but_extra
    until playing menu/rm_extra/layers/music/track_2
    click btn_extra_wallpapers
    wait 1
    expect not playing menu/rm_extra/layers/music/track_2)");
}

TEST(Extras, YesCopiesTheFileOfWhatIsShown) {
  InExtras game;
  // Placed under the test's own profiles folder, so the copies do not land in the real documents
  // of whoever runs it.
  const std::filesystem::path documents = game.options.profiles_folder + "/documents";
  game.platform().shell.SetDocumentsFolder(documents);
  // The right button declines and the left one agrees. The first wallpaper is declined, so the
  // first file copied is wallpaper 2. Both the save and the set button lead to a copy.
  game.Play(R"(
    click btn_extra_save
    click dialog_common_button_right
    click btn_extra_change_rgt
    click btn_extra_save
    click dialog_common_button_left
    click btn_extra_conceptart
    click btn_extra_set
    click dialog_common_button_left
    click btn_extra_music
    click btn_extra_music_3
    click btn_extra_save
    click dialog_common_button_left
    click btn_extra_screensaver
    click btn_extra_set
    click dialog_common_button_left)");
  // No message may be left open, neither a question nor a notice of failure.
  EXPECT_EQ(game.Message(), "");
  std::set<std::string> copied;
  // Directory iteration has no fixed order, so the names are gathered in a set.
  for (const auto& file : std::filesystem::directory_iterator(documents)) copied.insert(file.path().filename());
  // The sets must be equal, which also proves that the declined wallpaper_1 was not copied.
  EXPECT_EQ(copied, (std::set<std::string>{"wallpaper_2.svg", "conceptart_1.svg", "soundtrack_3.mp3",
                                           "bonus_screensaver.scr"}));
}

TEST(Extras, TheBonusChapterAndTheSecretRoomAreEarned) {
  InExtras game;
  // With nothing won, the bonus chapter is refused and the current progress stays on the main
  // story.
  game.Play("click btn_extra_bonus_chapter");
  EXPECT_EQ(game.Message(), "unlockextra");
  EXPECT_EQ(game.state().currentprogress, ProgressType::Std);

  // Winning the main story opens the bonus chapter but not yet the secret room, which also needs
  // the bonus story won.
  game.Story(ProgressType::Std).gamewin = true;
  game.Play("click dialog_common_button_center\n click btn_extra_secretroom");
  EXPECT_EQ(game.Message(), "unlocksecret");
  game.Play("click dialog_common_button_center\n click btn_extra_play\n settle\n expect shown wnd_dialog_gamemode");
  EXPECT_EQ(game.state().currentprogress, ProgressType::Ext);

  // With both stories won, the bonus button asks first with finishext. The right button dismisses
  // that, the secret room opens, and its menu button leads back to the extras.
  game.Story(ProgressType::Ext).gamewin = true;
  game.Play("call common.DialogWindowHide('gamemode')\n click btn_extra_bonus_chapter");
  EXPECT_EQ(game.Message(), "finishext");
  game.Play("click dialog_common_button_right\n click btn_extra_secretroom\n until room rm_vantrelroom");
  game.Play("click obj_vantrelroom_button_menu\n until room rm_extra");
}

// Once the main story is won, the bonus chapter's button offers a new game of it, which opens at the cable-way stop
// under the bonus progress and leaves the main story's progress as it was.
TEST(Extras, AWonStoryLeadsIntoTheBonusChapter) {
  InExtras game;
  game.Story(ProgressType::Std).gamewin = true;
  // The saved values are checked for both stories, because starting the bonus game must fill the
  // ext record without touching the win in std.
  game.Play(R"(click btn_extra_bonus_chapter
               settle
               click dialog_gamemode_button_center
               until level levelext
               until room rm_cablewaystop_4
               expect not shown txt_dialog_common
               expect done opn_cablewaystop_4
               expect saved progress.ext.common.gamestart true
               expect saved progress.ext.common.chapter levelext
               expect saved progress.std.common.gamewin true)");
  EXPECT_EQ(game.state().currentprogress, ProgressType::Ext);
}

TEST(Extras, AStartedBonusChapterIsContinuedAtOnce) {
  InExtras game;
  // The started game alone is enough, as the main story is not won here. Its chapter is set to
  // attic and not levelext, which shows that the saved chapter is followed and not a fixed first
  // one.
  game.Story(ProgressType::Ext).gamestart = true;
  game.Story(ProgressType::Ext).chapter = "attic";
  game.Play("click btn_extra_bonus_chapter\n until level attic");
}

}  // namespace
}  // namespace curio
