// The hiding place with the elf of chapter 1 along: he is dropped at the iron door, as an item, and stays.

#include <gtest/gtest.h>

#include "framework/core/game.h"
#include "framework/core/profile_state.h"
#include "framework/core/profiles.h"
#include "framework/rules/hints.h"
#include "runner/test_game.h"

namespace curio {
namespace {

class HidingPlaceWithTheElf : public testing::Test {
 protected:
  HidingPlaceWithTheElf() {
    game.Play(R"(start level2
                 settle
                 call common_impl.TutorialShow('tutorial_page_1')
                 click obj_int_tutorial_buttons_right)");
    game.Act([&] {
      game.game().profile_state.Progress().steps["get_elf_1"].use = true;
      game.game().profile_state.Progress().steps["see_movement_top"].done = true;
      game.world().profiles.Save();
    });
    game.Play(R"(restart
                 expect holds inv_elf_2
                 call cmn.GotoRoom('rm_hidingplace')
                 settle)");
  }

  TestGame game;
};

TEST_F(HidingPlaceWithTheElf, ThePressOnTheGapIsNoUseAndTheElfBringsThePortrait) {
  EXPECT_EQ(game.world().hints.Find("use_elf_2_3")->type, HintType::Use);
  game.Play(R"(click gzz_hidingplace_irondoor
               down obj_irondoor_use_elf_2
               up
               settle
               expect not done use_elf_2_3
               drag inv_elf_2 obj_irondoor_use_elf_2
               wait 0.1
               expect prop vid_irondoor_use_elf playing on
               expect sound common/audio/level2/aud_use_elf_2_hidingplace
               settle
               expect done use_elf_2_3
               expect done get_portrait_2
               expect holds inv_elf_2
               expect holds inv_portrait_2
               expect not exists obj_irondoor_use_elf_2
               expect not exists vid_irondoor_use_elf)");
}

// Dropped on the iron door from the room, the elf opens its zone and stays in the bar.
TEST_F(HidingPlaceWithTheElf, DroppedOnTheDoorTheElfOpensItsZone) {
  game.Play(R"(drag inv_elf_2 gzz_hidingplace_irondoor
               settle
               expect zone zz_irondoor
               expect holds inv_elf_2
               expect not done use_elf_2_3)");
}

// Arrived from the settlement, a player who does only what the hint shows gets through the first visit.
TEST(HidingPlaceHints, LeadThroughTheFirstVisit) {
  TestGame game;
  game.WithoutTheGamesFollowerOf("level2");  // the exit leads into chapter 3
  game.Play(R"(start level2
               settle
               call common_impl.TutorialShow('tutorial_page_1')
               click obj_int_tutorial_buttons_right)");
  game.Act([&] {
    for (const char* step : {"see_intro_2", "see_wounded", "use_amuletwithskull"}) {
      game.game().profile_state.Progress().steps[step].done = true;
    }
    game.game().profile_state.Progress().common.currentroom = "rm_hidingplace";
    game.world().profiles.Save();
  });
  game.Play(R"(restart
               expect room rm_hidingplace
               follow-hints restarting until get_gear
               settle
               expect done get_centralelement
               expect done use_ruler_2
               expect done get_portrait_2)");

  // Then with what the settlement and the settlement gate give, on to the exit, with a restart after every step: the
  // sign plate, the iron door and the door that opens after the screen come back the same from the saved steps.
  game.Play(R"(call cmn.SetEventDone('get_tinowl'); interface.InventoryItemAdd('inv_tinowl')
               follow-hints until win_ofsmallcabinet
               call cmn.SetEventDone('get_signplatepart_2_3'); interface.InventoryItemAdd('inv_signplatepart_2_3')
               call cmn.SetEventDone('get_workingglasscutter'); interface.InventoryItemAdd('inv_workingglasscutter')
               restart
               follow-hints restarting until clk_xiaosroom
               settle
               expect done win_signplate_2
               expect done win_screen
               expect saved progress.std.common.currentroom rm_xiaosroom)");
}

}  // namespace
}  // namespace curio
