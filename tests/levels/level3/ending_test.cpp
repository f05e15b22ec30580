// The switch into the credits saves the story's last step before the credits can record the win. A player who quits
// in between comes back into the credits, and the story is won and the bonus chapter open after all.

#include <gtest/gtest.h>

#include "framework/core/profiles.h"
#include "framework/rules/steps.h"
#include "runner/test_game.h"

namespace curio {
namespace {

TEST(Ending, AQuitBeforeTheCreditsRecordTheWinLeadsBackIntoThem) {
  TestGame game;
  game.Play(R"(mode advanced
start level3
call cmn.SetEventDone('see_enterroom'); cmn.SetEventDone('see_sophie')
call cmn.SetEventDone('win_fightwithvillain'); cmn.SetEventDone('see_thanks'); cmn.SetEventDone('see_conversation')
call cmn.GotoRoom('rm_xiaosnewroom')
until shown vid_xiaosnewroom_outro)");
  game.Act([&] {
    game.world().steps.SetEventDone("see_outro_3");
    game.world().profiles.Save();
  });
  game.Play(R"(expect stored progress.std.common.gamewin false
restart
expect room rm_credits
expect saved progress.std.common.gamewin true
expect saved progress.std.common.currentroom rm_xiaosnewroom
click obj_credits_btn_quit
until room rm_menu
until pressable dialog_common_button_center
expect prop txt_dialog_common text str_dialog_common_bonusunlock)");
}

}  // namespace
}  // namespace curio
