/*
 * Asks the hint rules for the next step in the manor chapter and checks what a click on the hint
 * button does about it. The nearest undone step is chosen; then either the way to it glows, which
 * is free, or the object itself, which uses the charge. A step in another location brings up a
 * dialog with a teleport button, and object searches get their hint by message.
 */
#include "framework/rules/hints.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/events.h"
#include "framework/interface/hud.h"
#include "framework/interface/inventory.h"
#include "framework/rules/hint_effects.h"
#include "manor_test.h"

namespace curio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HintsTest : public ManorTest {
 protected:
  void SetUp() override { Start(); }

  // Removes old glows first, since a glow still running is not started again and would be returned
  // as the new answer. The reload of 0 makes the button ready, so Spent() afterwards tells whether
  // this click used the charge.
  std::vector<std::string> Hint() {
    game.Act([this] {
      world().hint_effects.DeleteHintFx();
      world().hud.ButtonHintReload(0);
      world().hints.ButtonHint_Click(true);
    });
    return Glowing();
  }

  std::vector<std::string> Glowing() { return world().hint_effects.Targets(); }
  bool Spent() { return world().hud.ButtonHintGetTime() > 0.9; }
  std::optional<std::string> Choice() { return world().hints.Hint_FoundPrgName(); }
};

TEST_F(HintsTest, ChoosesTheNearestStepAndAmongEqualsTheFirst) {
  for (const char* step : {"clk_bell", "get_key", "use_key", "get_ring", "win_dairy", "get_wine", "clk_kit"}) {
    EXPECT_EQ(Choice(), step);
    MarkDone({step});
  }
  EXPECT_EQ(Choice(), std::nullopt);
  EXPECT_THAT(Hint(), IsEmpty());
  EXPECT_FALSE(Spent());
}

TEST_F(HintsTest, WhatIsOpenIsNearerThanTheLocation) {
  game.Play("click gzz_yard_old_shed\n settle");
  // The open shed puts get_key before clk_bell, which comes first when nothing is open. Below, the
  // open kit puts clk_kit first, otherwise last of the seven.
  EXPECT_EQ(Choice(), "get_key");

  MarkDone({"clk_bell"});
  game.Play("click inv_kit\n settle");
  EXPECT_EQ(Choice(), "clk_kit");
}

TEST_F(HintsTest, TheWayIsFreeAndTheObjectCostsTheCharge) {
  MarkDone({"clk_bell", "get_key", "use_key"});
  game.Play("click gzz_yard_well\n settle");
  // The close button glows with the location's timing, on the zone that it closes.
  Hint();
  EXPECT_EQ(game.Object("obj_hint_obj_int_frame_subroom_button_zz_well").Parent(), game.Object("zz_well"));
  game.Wait(2.8);
  EXPECT_THAT(Glowing(), ElementsAre("obj_int_frame_subroom_button_zz_well"));
  // From the open well the way to the ring has three parts: close the well, open the shed, open
  // the box. Each click shows one of them and costs nothing.
  for (const char* next : {"obj_int_frame_subroom_button_zz_well", "gzz_yard_old_shed", "gzz_old_shed_box"}) {
    EXPECT_THAT(Hint(), ElementsAre(next));
    EXPECT_FALSE(Spent());
    game.Play(Cat("click ", next, "\n settle"));
  }
  EXPECT_THAT(Hint(), ElementsAre("spr_box_ring"));
  EXPECT_TRUE(Spent());
  EXPECT_EQ(game.Object("obj_hint_spr_box_ring").Parent(), game.Object("zz_box"));
  EXPECT_EQ(game.Object("obj_hint_spr_box_ring").GamePos(), game.Object("spr_box_ring").GamePos());
  // An object's glow is over by now, while the close button's was still there after the same time.
  game.Wait(2.8);
  EXPECT_THAT(Glowing(), IsEmpty());
}

TEST_F(HintsTest, AUseHintShowsItemAndPlaceUntilThePlayerMovesOn) {
  // Calling the handler puts the key in the bar, which marking the step done does not; without it
  // only the place would glow.
  game.Play("call cmn.SetEventDone('get_key'); cmn.CallEventHandler('get_key')\n settle");
  EXPECT_THAT(Hint(), ElementsAre("inv_key", "obj_yard_use_key"));
  game.Play("expect not sound assets/levels/common/audio/aud_teleport\n wait 2.7");
  EXPECT_THAT(Glowing(), ElementsAre("inv_key", "obj_yard_use_key"));
  game.Wait(0.3);
  EXPECT_THAT(Glowing(), IsEmpty());

  Hint();
  game.Play("click grm_yard_cellar");
  EXPECT_THAT(Glowing(), IsEmpty());
  EXPECT_FALSE(game.Object("tmr_inv_inv_key"));
}

// An item that is not in the bar, given away or never taken, has no glow, and the bar stays as it was.
TEST_F(HintsTest, AUseHintForAnItemOutsideTheBarShowsOnlyThePlace) {
  MarkDone({"get_key"});
  EXPECT_FALSE(world().inventory.Holds("inv_key"));
  game.Play("wait 5\n expect prop obj_int_inventory y -21");
  EXPECT_THAT(Hint(), ElementsAre("obj_yard_use_key"));
  game.Play("wait 1\n expect prop obj_int_inventory y -21");
  for (const char* object : {"obj_hint_inv_key", "anm_hint_inv_key", "tmr_inv_inv_key"}) {
    EXPECT_FALSE(game.Object(object)) << object;
  }
  EXPECT_TRUE(Spent());
}

TEST_F(HintsTest, AGlowIsNotRestartedAndARecordIsReadAtTheClick) {
  Hint();
  // The second click comes 2 s into the glow. Had it started the glow afresh, something would
  // still glow at 3 s.
  game.Play("wait 2\n call common_impl.ButtonHint_Click(true)\n wait 1");
  EXPECT_THAT(Glowing(), IsEmpty());

  // The record now names an object that does not exist: nothing glows, but the charge is used.
  world().hints.Edit("clk_bell").use_place = "obj_yard_gone";
  EXPECT_THAT(Hint(), IsEmpty());
  EXPECT_TRUE(Spent());
}

TEST_F(HintsTest, LeadsToAnotherLocationAndIntoACompositeItem) {
  MarkDone({"clk_bell", "get_key", "use_key", "get_ring", "win_dairy"});
  // The step get_wine lies in another location, so the dialog comes up instead of a glow, and the
  // charge is kept.
  EXPECT_THAT(Hint(), IsEmpty());
  EXPECT_EQ(world().hints.dialog, "get_wine");
  game.Play("call common_impl.ButtonHint_Click(true)\n expect sound assets/levels/common/audio/aud_hint_circle");
  EXPECT_FALSE(Spent());
  game.Play("click obj_int_dialog_hint_teleport_button\n settle\n expect room rm_cellar");
  EXPECT_THAT(Hint(), ElementsAre("spr_cellar_wine"));

  MarkDone({"get_wine"});
  // The kit itself is only the way, hence free; once it is open the glow goes to the object in it.
  EXPECT_THAT(Hint(), ElementsAre("inv_kit"));
  EXPECT_FALSE(Spent());
  game.Play("expect sound assets/levels/common/audio/aud_teleport\n click inv_kit\n settle");
  EXPECT_THAT(Hint(), ElementsAre("obj_kit_clk_kit"));
  EXPECT_TRUE(game.Object("obj_hint_obj_kit_clk_kit").IsOnScreen());
}

TEST_F(HintsTest, AZoneOpenedFromTheStepsZoneIsAsNearAsThatZone) {
  MarkDone({"clk_bell", "get_wine", "clk_kit", "get_key", "use_key"});
  // Ties win_dairy to a zone that stays closed. With nothing open it goes before get_ring; the
  // opened box turns that round.
  world().hints.Edit("win_dairy").zz = "zz_well";
  EXPECT_EQ(Choice(), "win_dairy");
  game.Play("click gzz_yard_old_shed\n settle\n click gzz_old_shed_box\n settle\n expect zone zz_box");
  EXPECT_EQ(Choice(), "get_ring");
  EXPECT_THAT(Hint(), ElementsAre("spr_box_ring"));
  EXPECT_TRUE(Spent());
}

TEST_F(HintsTest, APuzzleIsPointedAtFromItsLocationAndSolvedInside) {
  world().hints.Set("win_dial", {.type = HintType::Win,
                                 .use_place = "spr_dial_face",
                                 .room = "rm_yard",
                                 .zz = "mg_dial",
                                 .zz_gate = "gmg_yard_dial"});
  MarkDone({"clk_bell", "get_wine", "clk_kit", "win_dairy", "get_key", "get_ring", "use_key"});
  // From the location the puzzle's gate glows as part of the way; use_place and the charge come in
  // only inside.
  EXPECT_THAT(Hint(), ElementsAre("gmg_yard_dial"));
  EXPECT_FALSE(Spent());

  game.Play("click gmg_yard_dial\n settle");
  EXPECT_THAT(Hint(), ElementsAre("spr_dial_face"));
  EXPECT_TRUE(Spent());
  EXPECT_EQ(game.Object("obj_hint_spr_dial_face").Parent(), game.Object("mg_dial"));
  EXPECT_TRUE(world().steps.Record("win_dial").hint_clk);
  EXPECT_FALSE(state().Progress().hint_clk);

  // Copying the progress keeps the finished steps. In Scr the hint is noted on the progress
  // itself, whereas above only the step's record had it.
  state().Progress(ProgressType::Scr) = state().Progress();
  world().chapter.current = state().currentprogress = ProgressType::Scr;
  Hint();
  EXPECT_TRUE(state().Progress(ProgressType::Scr).hint_clk);
}

TEST_F(HintsTest, SearchesHintTheirOwnObjects) {
  std::vector<std::string> pointed;
  // Collects the objects that the searches are told to point at, since Hint() returns nothing for
  // them. The mini search in the bag gives its hint free; the dairy search uses the charge.
  game.platform().bus.Subscribe<msg::Command_Effect_ShowHoHint>(
      this, [&](const msg::Command_Effect_ShowHoHint& command) { pointed.push_back(command.hint.at(0).obj_name); });

  game.Play("click inv_bag\n click spr_bag_mini_ho_obj1\n settle");
  EXPECT_THAT(Hint(), IsEmpty());
  EXPECT_FALSE(Spent());
  game.Play("click spr_int_deploy_inv_close\n click gho_yard_dairy\n click spr_dairy_tea\n settle");
  game.Object("spr_dairy_tea").Delete();
  EXPECT_THAT(Hint(), IsEmpty());
  EXPECT_TRUE(Spent());

  EXPECT_THAT(pointed, ElementsAre("spr_bag_mini_ho_obj2", "spr_dairy_jam"));
  EXPECT_TRUE(world().steps.Record("win_mini_ho_bag").hint_clk);
  EXPECT_TRUE(world().steps.Record("win_dairy").hint_clk);
}

TEST_F(HintsTest, TheModeIsTestedBeforeTheCharge) {
  struct Case {
    GameMode mode;
    bool custom_hints;
    const char* refusal;
  };
  // The button is not reloaded here, so a charge tested first would answer hnt_not_ready in each
  // row. The hint flag matters only in Custom: Hardcore refuses although it is true, and Advanced
  // gets past the mode test although it is false.
  for (const Case& it :
       {Case{GameMode::Hardcore, true, "hnt_hardcore"}, Case{GameMode::Advanced, false, "hnt_not_ready"},
        Case{GameMode::Custom, false, "hnt_hardcore"}, Case{GameMode::Custom, true, "hnt_not_ready"}}) {
    state().gamemode = it.mode;
    state().gamemode_custom.hint = it.custom_hints;
    game.Play("call common_impl.ButtonHint_Click(false)\n expect not sound assets/levels/common/audio/aud_hint_circle");
    EXPECT_EQ(DialogText(), it.refusal);
    EXPECT_THAT(Glowing(), IsEmpty());
    world().hud.DialogHide();
    game.Settle();
  }
}

TEST_F(HintsTest, TheSecondChapterInsistsOnSam) {
  world().hints.Set("see_glad_sam", {.room = "rm_cellar"});
  // Done before both chapters are tried, so the chapter alone makes the difference: in level2
  // see_glad_sam, though in the cellar, goes before clk_bell until it is done.
  state().Progress().steps["clk_marta_2"].done = true;
  EXPECT_EQ(Choice(), "clk_bell");
  state().Progress().common.chapter = "level2";
  EXPECT_EQ(Choice(), "see_glad_sam");
  state().Progress().steps["see_glad_sam"].done = true;
  EXPECT_EQ(Choice(), "clk_bell");
}

}  // namespace
}  // namespace curio
