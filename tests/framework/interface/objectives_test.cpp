/*
 * Drives the objective dialog by announcing new and completed objectives and by pressing its
 * controls, then reads its header and description. Notices are shown one after another, and a
 * notice's callback runs once its dialog is done with, not when its text is complete. That lets a
 * completion announce the next objective from its own callback.
 */
#include "framework/interface/objectives.h"

#include "framework/interface/parlour_test.h"

namespace curio {
namespace {

class ObjectivesTest : public ParlourTest {
 protected:
  Objectives& objectives() { return world().objectives; }
  std::string Header() { return Shown("txt_int_dialog_task_header"); }
  std::string Description() { return Shown("txt_int_dialog_task_description"); }
  // The first settle lets the typing end, because an earlier press would complete the text and
  // leave the dialog open. The second lets it close and a waiting notice appear.
  void Close() { game.Play("settle\n click obj_int_dialog_task\n settle"); }
};

TEST_F(ObjectivesTest, AnnouncesChainsAndReopens) {
  game.Play("expect prop obj_int_button_task input 0");
  objectives().KeyTaskAdd("see_signs");
  game.Play("expect locked");
  EXPECT_EQ(Header(), "New objective");
  Close();

  // The next objective is added by the callback, so until the dialog is closed the saved objective
  // is none and the button takes no input.
  objectives().KeyTaskDone("see_signs", true, [&] { objectives().KeyTaskAdd("see_cat"); });
  game.Settle();
  EXPECT_EQ(Header(), "Objective complete");
  game.Play("expect saved task_current none\n expect prop obj_int_button_task input 0");
  Close();
  EXPECT_EQ(Header(), "New objective");
  EXPECT_EQ(Description(), "Find the cat.");
  Close();

  GoTo("rm_terrace");
  // After the restart the objective can be read again from the button, now under a different
  // header.
  game.Play("restart\n click obj_int_button_task\n expect sound assets/levels/common/audio/aud_global_task\n settle");
  EXPECT_EQ(Header(), "Current objective");
  EXPECT_EQ(Description(), "Find the cat.");
  game.Play("click obj_int_button_task\n settle\n expect prop obj_int_dialog_task alpha 0");
}

TEST_F(ObjectivesTest, APressWhileTypingOnlyFinishesTheTyping) {
  for (const std::string control : {"obj_int_dialog_task", "obj_int_button_task"}) {
    int ended = 0;
    objectives().KeyTaskAdd("see_cat", [&] { ++ended; });
    game.Wait(0.7);
    // Guards the premise: if the whole sentence were already there, the press would close the
    // dialog instead of finishing the text.
    ASSERT_NE(Description(), "Find the cat.");
    game.Play("click " + control);
    EXPECT_EQ(Description(), "Find the cat.");
    game.Settle();
    EXPECT_EQ(Header(), "New objective");
    EXPECT_EQ(ended, 0);
    Close();
    EXPECT_EQ(ended, 1);
  }
}

TEST_F(ObjectivesTest, NoticesWaitTheirTurnWhateverTheDialogIsDoing) {
  for (const double delay : {0.2, 1.0, 3.0}) {  // opening, typing, open
    std::string ended;
    objectives().KeyTaskAdd("see_signs", [&] { ended += "new "; });
    game.Wait(delay);
    objectives().KeyTaskDone("see_signs", true, [&] { ended += "done"; });
    // At 3 seconds the first notice stands open and gives way to the completion by itself; at 0.2
    // and 1.0 it still has to be closed by a press.
    if (delay < 3) Close();
    game.Settle();
    EXPECT_EQ(Header(), "Objective complete");
    Close();
    EXPECT_EQ(ended, "new done") << delay;
  }
}

TEST_F(ObjectivesTest, ASilentCompletionOnlyClearsTheObjective) {
  profile().task_current = "see_signs";
  // This callback must not run, and the test fails if it does.
  objectives().KeyTaskDone("see_signs", false, [] { ADD_FAILURE(); });
  game.Play("wait 1\n expect prop obj_int_dialog_task alpha 0\n expect saved task_current none");
}

}  // namespace
}  // namespace curio
