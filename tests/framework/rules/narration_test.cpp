/*
 * Checks the narration bar: which variant of a remark comes next, and when the game mode keeps it
 * quiet. Text is read from the screen after a short wait, while the wrong-use variant is read from
 * the profile, where the last one is remembered.
 */
#include "framework/rules/narration.h"

#include "village.h"

namespace curio {
namespace {

class NarrationTest : public VillageTest {
 protected:
  // Gives back an empty string when the bar is not on screen, so a silenced remark and a spoken
  // one can be compared in the same way. The text has three variants, and a fourth look starts
  // again at the first.
  std::string LookAtTheWell() {
    game.Play("call common_impl.ShowBbt('bbt_village_well', '3')\n wait 1.5");
    const ObjectRef text = game.Object("txt_int_blackbartext");
    return text.IsOnScreen() ? text->text.shown : "";
  }
};

TEST_F(NarrationTest, VariantsComeInTurnAcrossARestart) {
  EXPECT_EQ(LookAtTheWell(), "A well.");
  EXPECT_EQ(LookAtTheWell(), "Still a well.");
  Enter("rm_shop");
  game.Restart();
  EXPECT_EQ(LookAtTheWell(), "A deep well.");
  EXPECT_EQ(LookAtTheWell(), "A well.");
}

TEST_F(NarrationTest, TheGameModeMaySilenceIt) {
  state().gamemode = GameMode::Hardcore;
  EXPECT_EQ(LookAtTheWell(), "");
  game.Play("call common_impl.WrongApply()\n expect sound assets/levels/common/audio/aud_wrongapply3");
  state().gamemode = GameMode::Custom;
  state().gamemode_custom.text = false;
  EXPECT_EQ(LookAtTheWell(), "");
  state().gamemode_custom.text = true;
  // The silenced looks used up no variant, so the first one spoken is still the first in turn.
  EXPECT_EQ(LookAtTheWell(), "A well.");
}

TEST_F(NarrationTest, WrongUseRemarksNeverRepeat) {
  std::vector<int> variants;
  for (int i = 0; i < 40; ++i) {
    world().narration.WrongApply();
    game.Wait(1);
    variants.push_back(state().wrongapply.at("bbt_wrongapply"));
  }
  // Looks for equal neighbours: 1, 2, 1 passes and 1, 1 fails. The set below then requires that
  // all four variants turned up within the forty rounds.
  EXPECT_EQ(std::ranges::adjacent_find(variants), variants.end());
  EXPECT_EQ(std::set(variants.begin(), variants.end()), (std::set{1, 2, 3, 4}));
}

}  // namespace
}  // namespace curio
