/*
 * Plays the jar search of the larder scene and checks the task list beside it: row texts, strikes
 * and colours, hint targets, and the way the list shares its place with the inventory bar. The
 * tests click through scripts, then read the rows by number or call the task list directly. Rows
 * keep one order throughout: 1 is the plum jam, which needs two finds, 2 the honey, and 3 the
 * cork, which lies behind the cellar zone. Many checks depend on time, so a wait or settle between
 * two steps is part of what is tested.
 */
#include <set>

#include "framework/core/events.h"
#include "framework/core/navigation.h"
#include "framework/core/profile_state.h"
#include "framework/interface/larder_game.h"
#include "framework/interface/task_list.h"
#include "framework/rules/searches.h"
#include "platform/format.h"

namespace curio {
namespace {

using Names = std::set<std::string>;

class TaskPanelTest : public LarderGame {
 protected:
  void Enter() { Play("click gho_larder_jars\n settle"); }
  void Leave() {
    world().navigation.GotoRoom("rm_larder");
    Settle();
  }
  const TextState& Row(int row) { return Object(Cat("txt_int_taskpanel_task_", row))->text; }
  bool IsStruck(int row) { return Object(Cat("spr_taskpanel_task_line_", row))->visible; }

  // Everything that a hint may point at now.
  Names Hinted() {
    Names names;
    // One answer need not name every candidate, so the answers of 40 calls are merged; the set
    // drops repeats, and the result can be compared as a whole.
    for (int draw = 0; draw < 40; ++draw) {
      for (const HoHintTarget& target : world().task_list.TaskPanelGetHoHint()) names.insert(target.obj_name);
    }
    return names;
  }
};

TEST_F(TaskPanelTest, TheLastFindWinsAtOnceAndTheDialogFollowsItsAnimation) {
  const auto dialogs = Record<msg::Event_DialogHo_Show>();
  Enter();
  Play("expect not shown int_inventory\n click spr_jars_plum_2\n expect sound common/audio/aud_hide_sfx");
  // Straight after the click the row still counts two jars. The text changes once the find has
  // played out, and with one jar left it drops the number instead of showing (1).
  EXPECT_EQ(Row(1).shown, "Plum jam (2)");
  Settle();
  EXPECT_EQ(Row(1).shown, "Plum jam");
  EXPECT_FALSE(IsStruck(1));

  // Cork, second plum, then honey: the search counts as won and is saved in the same step as the
  // last find, while input is locked for the animation that is still to play.
  Play(R"(click gzz_jars_cellar
          click spr_cellar_cork
          click obj_int_frame_subroom_button_zz_cellar
          click spr_jars_plum_1
          expect not done win_jars
          click spr_jars_honey
          expect done win_jars
          expect saved progress.std.common.currentroom rm_larder
          expect not exists spr_jars_unfinished
          expect locked)");
  Object("spr_jars_honey").Delete();  // the dialog must not depend on the object
  Wait(0.9);
  // The dialog must fall between 0.9 and 1.9 seconds after the script above, and come once.
  EXPECT_TRUE(dialogs->empty());
  Play("wait 1\n expect not locked\n expect not shown obj_int_taskpanel_impl");
  EXPECT_EQ(dialogs->size(), 1u);
}

TEST_F(TaskPanelTest, FindsAndUncoveredTasksOutlastLeavingTheScene) {
  Enter();
  // Honey is open from the start, so its row gives the colour to compare with. The cork row
  // differs until UnmarkTask uncovers it.
  const Color open = Row(2).style.color;
  EXPECT_NE(Row(3).style.color, open);
  Play("click spr_jars_plum_1\n click spr_jars_honey");
  world().searches.UnmarkTask("jars", "cork");
  EXPECT_EQ(Row(3).style.color, open);
  Leave();
  Play("expect shown int_inventory");

  Enter();
  EXPECT_EQ(Row(1).shown, "Plum jam");
  EXPECT_TRUE(IsStruck(2));
  EXPECT_EQ(Row(3).style.color, open);
  // One plum and the honey were found before leaving, so the second plum and the cork must be
  // enough to win.
  Play("click spr_jars_plum_2\n expect not done win_jars\n click gzz_jars_cellar\n click spr_cellar_cork");
  Play("expect done win_jars");
}

TEST_F(TaskPanelTest, AShorterListLeavesNoOldRowsAndSharesItsOwn) {
  Enter();
  TaskRows tasks;
  TaskList::TaskPanelTaskAdd(tasks, "honey", 1, false, {});
  world().task_list.TaskPanelShow(tasks);
  EXPECT_EQ(tasks.at(0).name, "tsk_jars_honey");
  EXPECT_EQ(Row(1).shown, "Honey");
  EXPECT_EQ(Row(2).shown, "");

  // The completion shows up in the caller's own list, so the panel must work on the rows it was
  // given and not on a copy.
  world().task_list.TaskPanelTaskComplete("jars", "honey", "spr_jars_honey", true);
  EXPECT_TRUE(tasks.at(0).completed);
  EXPECT_EQ(Object("spr_jars_honey").Parent(), Object("ho_jars"));
}

TEST_F(TaskPanelTest, AReplayHasTheTaskIdsOfItsStoryScene) {
  world().profile_state.currentprogress = ProgressType::Scr;
  // The "_scr" ending of a replayed scene is dropped: "jars_scr" with "plum" gives
  // "tsk_jars_plum", the id that the story scene uses.
  EXPECT_EQ(world().task_list.TaskPanelGetTaskId("jars_scr", "plum"), "tsk_jars_plum");
}

TEST_F(TaskPanelTest, HintsFollowThePathsOfOpenTasks) {
  Enter();
  // The cork cannot be seen yet, so its hint is the zone that leads to it. Of the two plums the
  // first is named, and the second follows once that one is found.
  EXPECT_EQ(Hinted(), (Names{"spr_jars_plum_1", "spr_jars_honey", "gzz_jars_cellar"}));
  Play("click spr_jars_plum_1\n click spr_jars_honey");
  EXPECT_EQ(Hinted(), (Names{"spr_jars_plum_2", "gzz_jars_cellar"}));
  Play("click gzz_jars_cellar\n settle");
  // Inside the cellar the open plum outside is not hinted. When the cork is gone, the button that
  // closes the zone becomes the hint, as the way back to the plum.
  EXPECT_EQ(Hinted(), (Names{"spr_cellar_cork"}));
  Play("click spr_cellar_cork");
  EXPECT_EQ(Hinted(), (Names{"obj_int_frame_subroom_button_zz_cellar"}));
  Play("click obj_int_frame_subroom_button_zz_cellar\n settle");

  // The hint is tied to honey, which is already found. Although a plum is still open, the request
  // ends in the event for no objects.
  world().profile_state.Progress().Step("win_jars").choose = "honey";
  const auto misses = Record<msg::Event_HoHint_NoObjects>();
  world().task_list.TaskPanelHoHintShow();
  EXPECT_EQ(misses->size(), 1u);
}

TEST_F(TaskPanelTest, AHintEffectStartsOverWhereItIsAndEndsAfterThreeSeconds) {
  platform().bus.Send(msg::Command_Effect_ShowHoHint{{{"a", {100, 200}}, {"b", {300, 200}}}});
  Wait(2);
  // The second request leaves out b, which goes, and names a again at another point, which is
  // ignored. Four seconds after the first request a is still shown, so its three seconds were
  // counted anew; 2 + 1.1 = 3.1 seconds after the second it is gone.
  platform().bus.Send(msg::Command_Effect_ShowHoHint{{{"a", {500, 500}}}});
  Play("wait 2\n expect not exists anm_int_effects_ho_hint_b\n expect shown anm_int_effects_ho_hint_a");
  EXPECT_EQ(Object("anm_int_effects_ho_hint_a").GamePos(), (Vec2{100, 200}));
  Play("wait 1.1\n expect not exists anm_int_effects_ho_hint_a");
}

TEST_F(TaskPanelTest, TheHeaderSwapsTheListAndTheBarWithoutDrift) {
  interface().WidgetAdd(InterfaceWidget::TaskHeader, 20);
  // Two different heights make a swap readable: the one at 12 is in front.
  const ObjectRef list = Object("int_taskpanel").Z(12), bar = Object("int_inventory").Z(11);
  Enter();
  EXPECT_TRUE(bar->visible);
  EXPECT_FALSE(bar->input);

  // Two clicks in a row must make one swap. If both counted, the list would be back at 12.
  Play("click obj_int_taskheader_inventory\n click obj_int_taskheader_inventory");
  EXPECT_EQ(list->z, 11);
  EXPECT_EQ(bar->z, 12);
  EXPECT_TRUE(bar->input);
  Play("click spr_jars_honey");
  EXPECT_EQ(list->z, 12) << "a find brings the list back";

  Play("click obj_int_taskheader_inventory");
  // Leaving while the bar is in front must restore both heights, or the next visit would start
  // swapped.
  Leave();
  EXPECT_EQ(list->z, 12);
  EXPECT_EQ(bar->z, 11);
  Play(
      "expect not shown int_taskheader\n expect pressable spr_int_inventory_over\n expect prop obj_int_inventory y "
      "-21");
}

TEST_F(TaskPanelTest, TheListAndTheBarSlideWithTheHeader) {
  interface().WidgetAdd(InterfaceWidget::TaskHeader, 20);
  // The vector is no point here: it holds the heights of the list and of the bar, each measured
  // from the header. If all three slide together it stays the same, while rising, at rest and 0.4
  // seconds into hiding.
  const auto below_header = [&] {
    const double header = Object("int_taskheader_impl")->pos.y;
    return Vec2{Object("int_taskpanel_impl")->pos.y - header, Object("obj_int_inventory")->pos.y - header};
  };
  Play("click gho_larder_jars\n until prop int_taskheader_impl y < 800");
  const Vec2 rising = below_header();
  Settle();
  EXPECT_NEAR(Distance(rising, below_header()), 0, 0.01);

  world().task_list.TaskPanelHide();
  Wait(0.4);
  EXPECT_NEAR(Distance(rising, below_header()), 0, 0.01);
}

}  // namespace
}  // namespace curio
