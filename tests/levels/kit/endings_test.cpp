// A chapter ends at a gate into the next one, or in the credits.

#include <gtest/gtest.h>

#include "framework/core/profiles.h"
#include "framework/rules/steps.h"
#include "runner/test_game.h"

namespace curio {
namespace {

class KitEndings : public testing::Test {
 protected:
  KitEndings() {
    game.without = {"level3"};
    game.Play("start farewell\n settle");
  }

  TestGame game;
};

// The step is marked before the switch, so the next chapter finds it done whenever the state is kept for it.
TEST_F(KitEndings, AnExitGateLeadsIntoTheNextChapterWithItsStepDone) {
  game.Play(R"(expect saved progress.std.common.chapter farewell
               click grm_porch_lane
               expect level attic
               expect room rm_attic
               expect saved progress.std.clk_lane.done 1
               expect saved progress.std.common.currentroom rm_attic
               expect saved progress.std.common.chapter attic)");
}

TEST_F(KitEndings, AnExitIntoAChapterThatTheBuildLacksIsKeptUntilItIsThere) {
  game.Play(R"(click grm_porch_ferry
               settle
               expect room rm_menu
               expect prop txt_dialog_common text str_dialog_common_nochapter
               expect saved progress.std.clk_ferry.done 1
               expect saved progress.std.common.currentroom rm_xiaosroom
               expect saved progress.std.common.chapter level3)");
}

TEST_F(KitEndings, TheLastStepLeadsIntoTheCreditsWhichCountTheStoryAsWon) {
  game.Play(R"(click grm_porch_stage
               settle
               expect saved progress.std.common.gamewin 0
               click obj_stage_curtain
               settle
               expect room rm_credits
               expect done see_outro_3
               expect saved progress.std.common.gamewin 1
               expect saved progress.std.common.currentroom rm_stage)");
}

// A player who quits after the last step and before the credits have recorded the win is not left in a room with
// nothing to do.
TEST_F(KitEndings, AnEntryAfterTheLastStepGoesOnIntoTheCredits) {
  game.Play("click grm_porch_stage\n settle");
  game.Act([&] {
    game.world().steps.SetEventDone("see_outro_3");
    game.world().profiles.Save();
  });
  game.Play(R"(restart
               settle
               expect room rm_credits
               expect saved progress.std.common.gamewin 1)");
}

// Chapter 1 ends in its hand-over room, which goes on into chapter 2 at its start.
TEST(KitHandOver, ChapterOneGoesOnIntoChapterTwo) {
  TestGame game;
  game.Play(R"(start level1
               settle
               call cmn.GotoRoom('rm_demo')
               until level level2
               settle
               expect room rm_greenhouse_2
               expect saved progress.std.common.chapter level2
               expect saved progress.std.common.currentroom rm_greenhouse_2)");
}

}  // namespace
}  // namespace curio
