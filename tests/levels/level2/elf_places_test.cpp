// Without the elf of chapter 1, his three places of chapter 2 are pressed instead of taking him as an item.

#include <gtest/gtest.h>

#include "framework/rules/hints.h"
#include "levels/elf_places.h"
#include "runner/test_game.h"

namespace curio {
namespace {

// Each row pairs a step with the object that completes it, which is the same object whether it is
// pressed or takes the elf.
constexpr ElfPlace PLACES[] = {{"use_elf_2_1", "obj_statue_2_use_elf_2"},
                               {"use_elf_2_2", "obj_bankofsnow_use_elf_2"},
                               {"use_elf_2_3", "obj_irondoor_use_elf_2"}};

class Level2ElfPlaces : public testing::Test {
 protected:
  // A fresh profile that starts at chapter 2 has no record of the choice about the elf, so the
  // tests begin without him.
  Level2ElfPlaces() { game.Play("start level2\n settle"); }

  TestGame game;
};

TEST_F(Level2ElfPlaces, APlayerWhoNeverMadeTheChoicePressesThePlaces) {
  game.Play("expect not holds inv_elf_2");
  // A fatal failure inside a helper ends only the helper, so the macro is needed to stop the test
  // here as well.
  ASSERT_NO_FATAL_FAILURE(ExpectElfHints(game, PLACES, HintType::Click));
  // The plank is taken from the bank of snow before the elf's place is pressed. In both places the
  // elf's film must stay out of sight, and a press alone must complete the step.
  game.Play(R"(call cmn.GotoRoom('rm_grimglade')
               settle
               expect shown spr_grimglade_bankofsnow_shovel
               click gzz_grimglade_bankofsnow
               settle
               expect not shown vid_bankofsnow_use_elf
               click spr_bankofsnow_plank_2_2
               click obj_bankofsnow_use_elf_2
               settle
               expect done use_elf_2_2
               call cmn.GotoRoom('rm_hidingplace')
               settle
               click gzz_hidingplace_irondoor
               expect prop spr_irondoor_portrait_2 alpha 1
               expect prop spr_irondoor_portrait_2 x 190
               expect not shown vid_irondoor_use_elf
               click obj_irondoor_use_elf_2
               settle
               expect done use_elf_2_3)");

  // The bindings are made again at every load.
  game.Play(R"(restart
               call cmn.SetEventDone('see_sam'); common.LevelSwitch('level2')
               settle
               call cmn.GotoRoom('rm_settlementgate')
               settle
               click gzz_settlementgate_statue_2
               settle
               click obj_statue_2_use_elf_2
               settle
               expect done use_elf_2_1)");
}

// The elf is given to the profile first and the restart comes after, so the chapter is loaded with
// him in the inventory. The press on the statue that completes the step in the test above must
// then leave it undone.
TEST_F(Level2ElfPlaces, WithTheElfThePlacesKeepTheirOwnPresses) {
  GiveTheElfOfChapter1(game);
  game.Play(R"(restart
               expect holds inv_elf_2
               call cmn.SetEventDone('see_sam'); common.LevelSwitch('level2')
               settle
               call cmn.GotoRoom('rm_settlementgate')
               settle
               click gzz_settlementgate_statue_2
               settle
               click obj_statue_2_use_elf_2
               settle
               expect not done use_elf_2_1)");
  // The hint's type shows the same difference: Use asks for an item to be brought, where a player
  // without the elf gets Click.
  EXPECT_EQ(game.world().hints.Find("use_elf_2_1")->type, HintType::Use);
}

}  // namespace
}  // namespace curio
