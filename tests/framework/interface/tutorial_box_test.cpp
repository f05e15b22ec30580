/*
 * Checks when a tutorial page starts to take input, when it lets go of the scene, and how one page
 * follows another with its arrows. Pages need time to come and go, so a request made in between
 * must be ignored or must wait its turn.
 */
#include "framework/interface/widgets/tutorial_box.h"

#include "framework/core/events.h"
#include "framework/interface/larder_game.h"

namespace curio {
namespace {

using TutorialBoxTest = LarderGame;

TEST_F(TutorialBoxTest, ABlockingPageIsAnsweredByItsButtonsOnceItIsShown) {
  const auto answers = Record<msg::Event_Tutorial_Click>();
  TutorialBox& box = *interface().Find<TutorialBox>();
  hud().TutorialShow({.text_id = "str_tutorial_page_1", .block_input = true});
  EXPECT_FALSE(box.GetTutorialActive());
  // The page is still opening, so this hide has no effect: 0.4 seconds later the page is there and
  // can be answered.
  hud().TutorialHide();
  Play(R"(expect locked
          wait 0.4
          expect not locked
          expect not pressable spr_larder_spoon
          expect not pressable obj_int_tutorial_transpanent
          click obj_int_tutorial_buttons_right)");
  EXPECT_EQ(Object("txt_int_tutorial_buttons_left")->text.shown, "Yes");
  ASSERT_EQ(answers->size(), 1u);
  EXPECT_EQ(answers->front().button_id, "skipall");

  hud().TutorialHide();
  // The scene stays blocked while the page goes, and is free 0.4 seconds later.
  Play("expect not pressable spr_larder_spoon\n wait 0.4\n expect pressable spr_larder_spoon");
  EXPECT_FALSE(box.IsActive());
}

TEST_F(TutorialBoxTest, APageWaitsForTheOneBeforeAndBringsItsOwnArrows) {
  Play("call interface.InventoryItemAdd('inv_spoon')\n click obj_int_button_lock\n wait 1");
  hud().TutorialShow({.text_id = "str_tutorial_page_4",
                      .arrows = {{"spr_larder_spoon", {0, -70}, PI}, {"gzz_larder_shelf", {-80, 0}, -PI / 2}}});
  Play("wait 0.7\n expect pressable obj_int_tutorial_transpanent\n expect prop obj_int_inventory y 70");
  // At this moment each arrow stands 20 further from its target than its offset: -70 - 20 = -90
  // and -80 - 20 = -100.
  EXPECT_NEAR(Object("spr_int_tutorial_arrow_1")->pos.y, -90, 0.1);
  EXPECT_NEAR(Object("spr_int_tutorial_arrow_2")->pos.x, -100, 0.1);

  hud().TutorialShow({.text_id = "str_tutorial_page_9", .force = true});
  EXPECT_EQ(Object("txt_int_tutorial")->text.text, "str_tutorial_page_4");

  // Page 9 was asked for while page 4 was up, and page 6 before page 4 had gone; after a second
  // page 6 is the one shown. Its arrow points into the inventory, so the bar comes from 70 to -21.
  hud().TutorialShow({.text_id = "str_tutorial_page_6", .arrows = {{"inv_spoon", {0, -70}, PI}}});
  Play("wait 1\n expect not exists spr_int_tutorial_arrow_2\n expect prop obj_int_inventory y -21");
  EXPECT_EQ(Object("txt_int_tutorial")->text.text, "str_tutorial_page_6");
  EXPECT_EQ(Object("spr_int_tutorial_arrow_1").Parent(), Object("inv_spoon"));
}

}  // namespace
}  // namespace curio
