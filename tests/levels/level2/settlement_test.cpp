// The settlement asks the device for its rating prompt once, as the top of the skull is taken, and not at a load.

#include <gtest/gtest.h>

#include "platform/device_bridge.h"
#include "platform/platform.h"
#include "runner/test_game.h"

namespace curio {
namespace {

TEST(Settlement, AsksForTheRatingPromptOnceAsTheTopOfTheSkullIsTaken) {
  TestGame game;
  game.Play(R"(start level2
call common_impl.TutorialShow('tutorial_page_1')
click obj_int_tutorial_buttons_right
call cmn.SetEventDone('see_glad_sam'); cmn.SetEventDone('use_dove_2'); cmn.SetEventDone('use_angel_2'); cmn.GotoRoom('rm_settlement')
settle
restart
click gzz_settlement_graveyard
settle)");
  game.platform().bridge.ClearCalls();
  game.Play("click spr_graveyard_topofskull\n settle");
  EXPECT_EQ(game.platform().bridge.CallsOf("ShowRatingPrompt").size(), 1u);
  // A restart makes the platform anew.
  game.Play("restart\n click gzz_settlement_graveyard\n settle");
  EXPECT_TRUE(game.platform().bridge.CallsOf("ShowRatingPrompt").empty());
}

}  // namespace
}  // namespace curio
