/*
 * Checks how windows stack: the one on top takes input, those below are shaded and blocked, and
 * closing undoes this step by step. The back key goes through the same widget and also closes
 * dialogs, the map, the guide and a puzzle inside an item.
 */
#include "framework/interface/widgets/window_stack.h"

#include "framework/core/dialogs.h"
#include "framework/interface/larder_game.h"

namespace curio {
namespace {

class WindowStackTest : public LarderGame {
 protected:
  bool BackKey() {
    // Despite its name this call acts: it closes what is on top and tells whether there was
    // anything to close. Settling lets that finish before the next press.
    const bool answered = interface().Find<WindowStack>()->GetIntShown();
    Settle();
    return answered;
  }
};

TEST_F(WindowStackTest, ShadesWhatLiesBelowAndUndoesItInTurn) {
  const ObjectRef lower = Object("wnd_recipe"), upper = Object("wnd_label");
  // The window starts at the first point and ends at the second. Being covered after 0.1 seconds
  // must not stop it on the way.
  hud().WindowShow("wnd_recipe", {}, {100, 50}, {400, 300});
  Wait(0.1);
  hud().WindowShow("wnd_label");
  EXPECT_FALSE(upper->input);
  Play("settle\n expect not pressable spr_larder_spoon");
  EXPECT_EQ(lower->pos, (Vec2{400, 300}));
  EXPECT_EQ(lower->tint.r, 0.5);
  EXPECT_FALSE(lower->input) << "it was covered while it opened";
  EXPECT_TRUE(upper->input);

  int calls = 0;
  // The window is already open, so the callback runs at once and nothing is animated.
  hud().WindowShow("wnd_label", [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(upper->input) << "an open window does not open again";

  hud().WindowHide("wnd_label");
  Settle();
  EXPECT_FALSE(upper.IsOnScreen());
  EXPECT_EQ(lower->tint.r, 1);
  EXPECT_TRUE(lower->input);

  hud().WindowHide("wnd_recipe");
  Play("settle\n expect pressable spr_larder_spoon");
  // Closing takes the window back to its starting point.
  EXPECT_EQ(lower->pos, (Vec2{100, 50}));
}

TEST_F(WindowStackTest, AWindowReopenedWhileItClosesStaysUp) {
  hud().WindowShow("wnd_recipe");
  Settle();
  hud().WindowHide("wnd_recipe");
  // The reopening falls into the closing, whose end must then take away neither the window nor the
  // shade behind it.
  Wait(0.1);
  hud().WindowShow("wnd_recipe");
  Play("settle\n expect pressable wnd_recipe\n expect shown spr_int_window_blackback");
}

TEST_F(WindowStackTest, TheBackKeyClosesOneThingAtATime) {
  EXPECT_FALSE(BackKey());

  hud().MapShow();
  Settle();
  world().dialogs.DialogWindowShow("options", "game");
  Settle();
  hud().WindowShow("wnd_recipe");
  platform().scene.PauseLevel(true);
  // Four things are open or in force. The first press takes the window and leaves the pause, the
  // second takes the dialog and the pause with it, the third takes the map.
  EXPECT_TRUE(BackKey());
  Play("expect not shown wnd_recipe\n expect shown wnd_dialog_options");
  EXPECT_TRUE(platform().scene.IsLevelPaused());
  EXPECT_TRUE(BackKey());
  EXPECT_FALSE(platform().scene.IsLevelPaused());
  EXPECT_EQ(interface().GetIntShown(), "int_map");
  EXPECT_TRUE(BackKey());
  EXPECT_EQ(interface().GetIntShown(), "");

  hud().StrategyGuideShow();
  Settle();
  EXPECT_TRUE(BackKey());
  EXPECT_FALSE(BackKey());
}

TEST_F(WindowStackTest, TheBackKeyLeavesThePuzzleInsideAnItem) {
  Play(R"(call interface.InventoryItemAdd('inv_tin')
          click inv_tin
          settle
          call cmn.MiniGameShow('tin')
          settle
          expect not shown int_inventory
          expect not shown obj_int_button_hint_impl)");
  // One press leaves both the puzzle and the item that holds it, and brings the bar and the hint
  // button back.
  EXPECT_TRUE(BackKey());
  Play("expect not shown deploy_inv_tin\n expect pressable inv_tin\n expect pressable obj_int_button_hint_button");
}

}  // namespace
}  // namespace curio
