/*
 * Plays the credits room against the clock and checks which page is up at each moment, how it ends
 * by itself or by the quit button, and what it writes to the profile. Timed tests first wait 3 s
 * to land inside the opening page and then advance by PAGE_SECONDS, so they depend on the pacing
 * of the room. The last test sets a finished ending before Enter and reads the profile back from
 * storage.
 */
#include <gtest/gtest.h>

#include "framework/core/module_table.h"
#include "framework/core/profiles.h"
#include "levels/menu/visit.h"
#include "platform/format.h"
#include "platform/strings.h"

namespace curio {
namespace {

// The time from one page to the next; a changed pace in the room has to be followed here.
constexpr double PAGE_SECONDS = 5;

TEST(Credits, RunFromLogoToLogoAndEndByThemselves) {
  Visitor game("rm_credits");
  // The second showing proves that the room starts from the first logo again after it has run to
  // its end.
  for (int showing = 1; showing <= 2; ++showing) {
    game.Enter();
    game.Wait(3);
    game.Play("expect not pressable obj_credits_btn_quit");
    for (const char* heading :
         {"spr_credits_logo_1", "txt_credits_title_1", "txt_credits_title_2", "txt_credits_title_3",
          "txt_credits_title_4", "txt_credits_title_5", "txt_credits_title_6", "spr_credits_logo_8",
          "txt_credits_title_7", "txt_credits_title_8"}) {
      // Counting the children catches old pages that pile up in either holder as the run goes on.
      game.Play(Cat("expect shown ", heading, "\n expect prop obj_credits_screen_to_show children 2\n",
                    "expect prop obj_credits_screen_to_hide children 1"));
      game.Wait(PAGE_SECONDS);
    }
    // No ending step is done here, so merely watching the credits must not mark the story as won.
    game.Play(
        "settle\n expect room rm_attic\n expect shown int_button_menu\n expect saved progress.std.common.gamewin "
        "false");
  }
}

TEST(Credits, BlocksThatDoNotFitGoOnWithoutTheTitle) {
  Visitor game("rm_credits");
  // Thirty line breaks make the second block too tall to share a page, so each of the three blocks
  // gets its own.
  std::string tall(30, '\n');
  tall.append("taller than any page");
  game.platform().strings.Set("credits_text_1_2", tall);
  game.Enter();
  game.Wait(3);
  for (int block = 1; block <= 3; ++block) {
    game.Wait(PAGE_SECONDS);
    game.Play(
        Cat("expect shown txt_credits_text_1_", block, "\n expect prop obj_credits_subscreen_to_show children 2"));
    // The title must be gone after the first block and not just hidden, hence the check for
    // existence.
    EXPECT_EQ(game.Object("txt_credits_title_1").Exists(), block == 1);
  }
}

TEST(Credits, QuittingDuringTheClosingFadeLeavesOnce) {
  Visitor game("rm_credits");
  // The first time the button's fade ends before the room's, the second time after it.
  for (const double alpha : {0.95, 0.2}) {
    game.Enter();
    // Full alpha after 10 s shows that the opening fade is over, so the until line catches the
    // closing one. The click then comes early in that fade (below 0.95) or near its end (below
    // 0.2). A back key after the room has closed must not trigger a second exit.
    game.Play(Cat("wait 10\n expect prop rm_credits alpha 1\n until prop rm_credits alpha < ", alpha, R"(
      click obj_credits_btn_quit
      until prop rm_credits active off
      call common_impl.AndroidBackPressed()
      expect not sound common/audio/aud_click_menu
      settle
      expect room rm_attic
      expect shown int_button_menu)"));
  }
}

// The step after which the credits end a kind of progress: the ending of the first chapter in the table that gives that
// kind one and that no chapter follows (the bonus chapter's outro, while no chapter follows the bonus chapter).
std::string LastEnding(const ModuleTable& modules, ProgressType type) {
  // The table is searched in order and the first match wins.
  for (const ChapterEntry& chapter : modules.chapters) {
    if (chapter.ending && modules.ProgressOf(chapter.name) == type && !modules.FollowerOf(chapter.name)) {
      return chapter.ending->step;
    }
  }
  ADD_FAILURE() << "no chapter ends that kind of progress";
  return {};
}

TEST(Credits, AnEndingIsSavedAtOnceAndLeadsToTheMenu) {
  for (const ProgressType type : {ProgressType::Std, ProgressType::Ext}) {
    Visitor game("rm_credits");
    const std::string step = LastEnding(game.game().modules, type);
    SCOPED_TRACE(step);
    // Set before the calls of Progress() without a type, which go to the current progress.
    game.state().currentprogress = type;
    game.state().Progress().common.gamestart = true;
    game.state().Progress().steps[step].done = true;
    game.Enter();

    // Loading again replaces the state in memory with the saved one, so the two checks below prove
    // that entering the room was enough to save, before any click.
    ASSERT_TRUE(game.world().profiles.Load());
    EXPECT_TRUE(game.state().Progress(type).common.gamewin);
    EXPECT_FALSE(game.state().Progress(type).common.gamestart);
    game.Play("click obj_credits_btn_quit\n until level menu");
  }
}

}  // namespace
}  // namespace curio
