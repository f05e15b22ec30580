/*
 * Checks which tutorial pages appear, depending on earlier answers and on the game mode. Offer
 * asks for a page and Press answers it; both go through After, which reports the page then on
 * screen. Answers are kept in the profile, so the order of offers within a test matters.
 */
#include "framework/rules/tutorial.h"

#include "framework/interface/inventory.h"
#include "platform/format.h"
#include "platform/strings.h"
#include "village.h"

namespace curio {
namespace {

class TutorialTest : public VillageTest {
 protected:
  // Both answer the number of the page that is up afterwards, or 0.
  int Offer(int page) { return After(Cat("call common_impl.TutorialShow('tutorial_page_", page, "')")); }
  int Press(std::string_view button) { return After(Cat("click obj_int_tutorial_buttons_", button)); }

  // Waits until the change of pages is over, then reads the number from the text:
  // "str_tutorial_page_11" gives 11.
  int After(const std::string& command) {
    game.Play(command + "\n wait 1.2");
    const ObjectRef text = game.Object("txt_int_tutorial");
    return text.IsOnScreen() ? ParseInt(Replace(text->text.text, "str_tutorial_page_", "")).value() : 0;
  }
};

TEST_F(TutorialTest, EveryPageHasItsText) {
  for (const TutorialPage& page : TutorialPages()) EXPECT_TRUE(platform().strings.Has(Cat("str_", page.name)));
}

TEST_F(TutorialTest, AcceptedEachPageShowsUntilItIsAnsweredAlsoAfterARestart) {
  EXPECT_EQ(Offer(1), 1);
  game.Play("expect not pressable spr_street_collect3");
  EXPECT_EQ(Press("left"), 3);
  // Page 11 takes the place of page 3 before that was answered, which is why page 3 comes up again
  // after the restart while pages 1 and 11 do not.
  EXPECT_EQ(Offer(11), 11);
  EXPECT_EQ(Press("left"), 0);
  Enter("rm_shop");
  game.Restart();
  EXPECT_EQ(Offer(1), 0);
  EXPECT_EQ(Offer(11), 0);
  EXPECT_EQ(Offer(13), 0);
  EXPECT_EQ(Offer(3), 3);
}

TEST_F(TutorialTest, DecliningLeavesOnlyTheEssentialPages) {
  EXPECT_EQ(Offer(16), 16);
  EXPECT_EQ(Press("mid"), 17);
  game.Play("expect not shown obj_int_tutorial_buttons_mid\n expect saved see_tutorial.done 1");
  EXPECT_EQ(Press("left"), 0);
  EXPECT_EQ(Offer(11), 0);
  // Page 23 still appears after declining, as does page 18, but page 11 does not.
  EXPECT_EQ(Offer(23), 23);
  EXPECT_EQ(Press("left"), 0);
  EXPECT_EQ(Offer(18), 18);
}

TEST_F(TutorialTest, SwitchingItOffLeavesNone) {
  Offer(16);
  // The right button goes further than declining: even page 23 stays away.
  EXPECT_EQ(Press("right"), 0);
  EXPECT_EQ(Offer(23), 0);
}

TEST_F(TutorialTest, OnlyTheCasualAndTheCustomModeHaveIt) {
  state().gamemode_custom.tutorial = false;
  for (const GameMode mode : {GameMode::Advanced, GameMode::Hardcore, GameMode::Custom}) {
    state().gamemode = mode;
    EXPECT_EQ(Offer(23), 0);
  }
  // The loop ended on Custom, so changing this flag is enough for the page to appear.
  state().gamemode_custom.tutorial = true;
  EXPECT_EQ(Offer(23), 23);
}

TEST_F(TutorialTest, APressBesideTheButtonsOnlyClosesThePage) {
  Offer(11);
  EXPECT_EQ(After("call common_impl.Tutorial_Click('empty')"), 0);
  game.Play("expect saved see_tutorial.start 0");
  // Although no button was pressed, the page counts as seen.
  EXPECT_EQ(Offer(11), 0);
}

TEST_F(TutorialTest, APageAboutAnItemBorrowsTheHiddenBar) {
  world().inventory.InventoryItemAdd("inv_wirepiece");
  world().inventory.InventoryAutoHideSet(true);
  world().inventory.InventoryClose();
  game.Play("wait 1\n expect prop obj_int_inventory y 70");
  Offer(9);
  // The bar rests at 70 when hidden and rises to -21 while the page is up, then goes back once it
  // is answered.
  game.Play("expect prop obj_int_inventory y -21");
  Press("left");
  game.Play("expect prop obj_int_inventory y 70");
}

TEST_F(TutorialTest, TheFirstCoinsToastStaysUntilItsPageIsAnswered) {
  // More than seven seconds pass in all, and the toast must still be there because page 15 waits
  // for an answer.
  EXPECT_EQ(After("click spr_street_collect3\n wait 6"), 15);
  game.Play("expect shown spr_int_button_collectibles2_back");
  EXPECT_EQ(Press("left"), 0);
  game.Play("expect not shown spr_int_button_collectibles2_back");
}

}  // namespace
}  // namespace curio
