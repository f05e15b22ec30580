// The bottle in the entrance hall's cloakroom asks the device for its rating prompt whenever it is taken, also when the
// elf's errand takes it, and never at a load.

#include <gtest/gtest.h>

#include "platform/device_bridge.h"
#include "platform/platform.h"
#include "runner/test_game.h"

namespace curio {
namespace {

TEST(EntranceHall, TheBottleAsksForTheRatingPromptAsItIsTaken) {
  TestGame game;
  game.Play(R"(mode advanced
start level3
call cmn.SetEventDone('see_enterroom'); cmn.SetEventDone('see_sophie')
call cmn.SetEventDone('see_workshop'); cmn.CallEventHandler('see_workshop'); cmn.GotoRoom('rm_entrancehall')
settle
click gzz_entrancehall_cloackroom
click spr_cloackroom_walletpart_3_2
click obj_cloackroom_clk_cloackroom_1
settle)");
  game.platform().bridge.ClearCalls();
  game.Play("click obj_cloackroom_use_elf_3\n settle\n expect done get_bottle_3");
  EXPECT_EQ(game.platform().bridge.CallsOf("ShowRatingPrompt").size(), 1u);
  // A restart makes the platform anew.
  game.Play("restart\n click gzz_entrancehall_cloackroom\n settle\n expect holds inv_bottle_3");
  EXPECT_TRUE(game.platform().bridge.CallsOf("ShowRatingPrompt").empty());
}

}  // namespace
}  // namespace curio
