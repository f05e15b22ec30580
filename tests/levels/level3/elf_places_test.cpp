// The elf of chapter 1 comes along into chapter 3 as an item, or his two places of the chapter are pressed instead.

#include <gtest/gtest.h>

#include "framework/rules/hints.h"
#include "levels/elf_places.h"
#include "runner/test_game.h"

namespace curio {
namespace {

constexpr ElfPlace PLACES[] = {{"use_elf_3_1", "obj_sign_3_use_elf_3"}, {"use_elf_3_2", "obj_cloackroom_use_elf_3"}};

class Level3ElfPlaces : public testing::Test {
 protected:
  Level3ElfPlaces() { game.Play("start level3\n settle"); }

  TestGame game;
};

// Also on a profile that never loaded chapter 1 and so has no record of the choice; again after every load.
TEST_F(Level3ElfPlaces, WithoutTheElfHisPlacesAreHintedAsPressesAndShowWhatHeWouldHaveDone) {
  game.Play(R"(expect not holds inv_elf_3
               expect saved progress.std.get_elf_1 nil
               expect not prop vid_sign_3_elf visible on
               expect prop anm_sign_3_click_elf visible on
               expect prop spr_cloackroom_bottle_3 visible on
               expect not prop vid_cloackroom_use_elf_1 visible on)");
  ExpectElfHints(game, PLACES, HintType::Click);
  game.Play("restart");
  ExpectElfHints(game, PLACES, HintType::Click);
  game.Play("expect prop anm_sign_3_click_elf visible on");
}

TEST_F(Level3ElfPlaces, WithTheElfTheBarHoldsHimAndHisPlacesTakeHimAsAnItem) {
  GiveTheElfOfChapter1(game);
  game.Play(R"(restart
               expect holds inv_elf_3
               expect prop vid_cloackroom_use_elf_1 visible on
               expect not prop anm_sign_3_click_elf visible on)");
  ExpectElfHints(game, PLACES, HintType::Use);
}

}  // namespace
}  // namespace curio
