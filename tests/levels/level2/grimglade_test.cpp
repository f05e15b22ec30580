// The grim glade around the fight against the spider, which a stand-in takes the place of here.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/core/game.h"
#include "framework/rules/hints.h"
#include "levels/kit/saved_field.h"
#include "levels/kit/story_location.h"
#include "levels/level2/level2.h"
#include "levels/level2/mg_bossfight/boss_fight.h"
#include "platform/assets.h"
#include "platform/platform.h"
#include "runner/test_game.h"

namespace curio {
namespace {

// It keeps the name mg_bossfight alive, so that the glade can send the player there and the map
// can be opened there. The fight itself is not played: a test marks win_bossfight done and calls
// its handler.
class FightStandIn : public StoryLocation {
 public:
  using StoryLocation::StoryLocation;

 private:
  void Declare() override { PassThrough(); }
};

class Grimglade : public testing::Test {
 protected:
  Grimglade() {
    ChapterEntry chapter = level2::Entry();
    std::erase_if(chapter.locations, [](const LocationEntry& it) { return it.name == "mg_bossfight"; });
    chapter.locations.push_back(LocationOf<FightStandIn>("mg_bossfight"));
    game.setup.push_back([](Platform& platform) {
      platform.assets.Mount("assets/levels/level2/mg_bossfight", "tests/levels/level2/glade_fight/mg_bossfight");
    });
    game.chapters.push_back(std::move(chapter));
    // For see_marta the handler is called as well as the step being marked done, so that its
    // reaction has run before the glade is entered.
    game.Play(R"(mode advanced
                 start level2
                 settle
                 call cmn.SetEventDone('see_intro_2'); cmn.SetEventDone('see_wounded'); cmn.SetEventDone('see_sam')
                 call cmn.SetEventDone('see_marta'); cmn.CallEventHandler('see_marta')
                 call cmn.GotoRoom('rm_grimglade')
                 settle)");
  }

  TestGame game;
};

// Cut down, Marta is torn free and the spider comes; after the fight she is sent on her way and the bank of snow is
// shut from outside until Sam has seen her.
TEST_F(Grimglade, FromTheWebToTheFightAndBack) {
  // The zone is left at its lower view, where the lamp hangs. Dropping the pruners on the closed
  // zone must open it at the upper view, y 0, because their place is there. The cut then moves the
  // web to y -542 and takes both arrows away. The spider's step stays undone while the film plays
  // and is done once the film has been skipped.
  game.Play(R"(call interface.InventoryItemAdd('inv_longpruners')
               click gzz_grimglade_hanging
               click obj_hanging_arrow1
               settle
               click spr_hanging_bettylamp_2
               click obj_int_frame_subroom_button_zz_hanging
               settle
               drag inv_longpruners gzz_grimglade_hanging
               settle
               expect zone zz_hanging
               expect prop obj_hanging_moving y 0
               drag inv_longpruners obj_hanging_use_longpruners
               settle
               expect done use_longpruners
               expect prop obj_hanging_moving y -542
               expect not shown obj_hanging_arrow1
               expect not shown obj_hanging_arrow2
               click obj_hanging_clk_marta_1
               until playing common/audio/level2/aud_grimglade_spiderymonsterattack
               expect not done see_attack_arachnid
               click obj_int_dialog_video_skip
               settle
               expect room mg_bossfight
               expect done see_attack_arachnid
               expect prop gmg_grimglade_bossfight input on
               call interface.MapShow()
               settle
               expect shown spr_map_screen_2_grimglade_marker_blocked
               expect shown spr_map_screen_2_greenhouse_2_marker_blocked
               click obj_map_btn_close
               settle)");

  // The win is marked by hand and its handler called, and the next entry into the glade plays the
  // film of the return. Sending Marta off closes the zone, removes its entrance and sets the flag.
  // The second half marks the bank's own steps done and enters the chapter again: the flag must
  // still be true, while the map no longer shows the glade as blocked.
  game.Play(
      R"(call cmn.SetEventDone('use_stunstick'); cmn.SetEventDone('win_bossfight'); cmn.CallEventHandler('win_bossfight')
               call cmn.GotoRoom('rm_grimglade')
               until playing common/audio/level2/aud_grimglade_turn_back
               click obj_int_dialog_video_skip
               settle
               expect done see_turn_back
               expect not exists gmg_grimglade_bossfight
               click gzz_grimglade_hanging
               settle
               click obj_hanging_clk_marta_2
               settle
               expect not zone
               expect not exists gzz_grimglade_hanging
               expect saved progress.std.clk_marta_2.flag true
               expect pressable obj_grimglade_transport_busy
               call interface.InventoryItemAdd('inv_repairsign_2_1')
               call cmn.SetEventDone('get_plank_2_2'); cmn.SetEventDone('use_elf_2_2')
               call common.LevelSwitch('level2')
               settle
               call cmn.GotoRoom('rm_grimglade')
               settle
               expect saved progress.std.clk_marta_2.flag true
               expect not zone
               call interface.MapShow()
               settle
               expect not shown spr_map_screen_2_grimglade_marker_blocked
               click obj_map_btn_close
               settle)");
}

// A hint given inside the web points at the arrow towards the view in which the step is done.
TEST_F(Grimglade, TheHintsInTheWebFollowTheView) {
  // It looks the step up anew and returns a copy, so each call gives the hint as it stands at that
  // moment. A copy kept from before a change of view would be out of date.
  const auto hint = [this](const char* step) { return *game.world().hints.Find(step); };
  EXPECT_EQ(hint("get_bettylamp_2").type, HintType::Get);
  game.Play("click gzz_grimglade_hanging\n settle");
  // The zone opens at the upper view and the lamp hangs in the lower one, so the hint turns from
  // taking the lamp into pressing the arrow down.
  EXPECT_EQ(hint("get_bettylamp_2").type, HintType::Click);
  EXPECT_EQ(hint("get_bettylamp_2").use_place, "obj_hanging_arrow1");
  EXPECT_EQ(hint("clk_marta_1").use_place, "obj_hanging_arrow1");
  EXPECT_EQ(hint("clk_marta_2").use_place, "obj_hanging_arrow1");
  // The pruners are used in the upper view, so this hint needs no detour yet.
  EXPECT_EQ(hint("use_longpruners").type, HintType::Use);
  EXPECT_EQ(hint("use_longpruners").use_place, "obj_hanging_use_longpruners");
  game.Play("click obj_hanging_arrow1\n settle");
  // In the lower view the roles are swapped: the pruners' hint now leads back up through the other
  // arrow, while the lamp and Marta are pointed at directly.
  EXPECT_EQ(hint("use_longpruners").type, HintType::Click);
  EXPECT_EQ(hint("use_longpruners").use_place, "obj_hanging_arrow2");
  // A hint to press an arrow must not name the item, so the pruners are cleared from it while the
  // detour lasts.
  EXPECT_EQ(hint("use_longpruners").inv_obj, "");
  EXPECT_EQ(hint("get_bettylamp_2").type, HintType::Get);
  EXPECT_EQ(hint("get_bettylamp_2").get_obj, "spr_hanging_bettylamp_2");
  EXPECT_EQ(hint("clk_marta_1").use_place, "obj_hanging_clk_marta_1");

  // A later opening keeps the view in which the zone was left.
  game.Play(R"(click obj_int_frame_subroom_button_zz_hanging
               settle
               click gzz_grimglade_hanging
               settle
               expect prop obj_hanging_moving y -542
               expect pressable obj_hanging_arrow2
               expect not shown obj_hanging_arrow1)");
}

// An arrow's highlight takes 0.3 s to come up, however little it has faded.
TEST_F(Grimglade, AnArrowLightsUpInAFixedTime) {
  // After 0.15 s, half of the time, alpha is near 0.5. The short fade leaves it above 0.3, and the
  // second hover tells a fixed time from a fixed speed. After 0.18 s, 60 % of the time, a rise
  // from 0.3 in a fixed time stands at 0.3 + 0.7 * 0.6 = 0.72, below the limit of 0.85. At a fixed
  // speed it would be at 0.3 + 0.6 = 0.9 and fail. A further 0.15 s passes the full 0.3 s, so
  // alpha must be 1.
  game.Play(R"(click gzz_grimglade_hanging
               settle
               hover obj_hanging_arrow1
               wait 0.15
               expect prop spr_hanging_arrow1_light alpha > 0.4
               expect prop spr_hanging_arrow1_light alpha < 0.6
               move 400 300
               wait 0.05
               expect prop spr_hanging_arrow1_light alpha > 0.3
               hover obj_hanging_arrow1
               wait 0.18
               expect prop spr_hanging_arrow1_light alpha < 0.85
               wait 0.15
               expect prop spr_hanging_arrow1_light alpha 1
               expect cursor contains cursor_hand)");
}

// Cut down, the web keeps its lower view for good, also after a restart; a restart during the spider's film plays it
// again on entry.
TEST_F(Grimglade, ARestartFindsTheWebAsItWasLeft) {
  // The first drag opens the zone and the second uses the pruners inside it. The film's step is
  // done only when the film is over, so a restart in the middle finds it undone and plays the film
  // again, after which the player still arrives at the fight.
  game.Play(R"(call interface.InventoryItemAdd('inv_longpruners')
               drag inv_longpruners gzz_grimglade_hanging
               drag inv_longpruners obj_hanging_use_longpruners
               settle
               expect done use_longpruners
               restart
               click gzz_grimglade_hanging
               settle
               expect prop obj_hanging_moving y -542
               expect not shown obj_hanging_arrow1
               expect not shown obj_hanging_arrow2
               click obj_hanging_clk_marta_1
               until playing common/audio/level2/aud_grimglade_spiderymonsterattack
               expect not done see_attack_arachnid
               restart
               expect sound common/audio/level2/aud_grimglade_spiderymonsterattack
               expect room mg_bossfight
               expect done see_attack_arachnid)");
}

// The spider walks 5 s after every entry and then 30 to 40 s after each walk, only in the glade, and never after the
// fight.
TEST_F(Grimglade, TheSpiderWalksOnlyInTheGladeAndUntilTheFight) {
  // Counted from the entry, the checks fall at 4 s, before the first walk at 5 s, and at 5.5 s,
  // just after it. At 34.5 s there is still one walk, as the second comes at 35 s at the earliest.
  // At 48 s there are exactly two: the second is due by about 45 s and a third not before 65 s.
  // Each silent wait of 90 s is more than twice the longest pause, so a timer left running would
  // be heard.
  game.Play(R"(call cmn.GotoRoom('rm_greenhouse_2')
               wait 2
               call cmn.GotoRoom('rm_grimglade')
               wait 4
               expect not sound common/audio/level2/aud_spiders_walk
               wait 1.5
               expect sound common/audio/level2/aud_spiders_walk
               wait 29
               expect sound common/audio/level2/aud_spiders_walk 1 times
               wait 13.5
               expect sound common/audio/level2/aud_spiders_walk 2 times
               call cmn.GotoRoom('rm_greenhouse_2')
               settle
               wait 90
               expect not sound common/audio/level2/aud_spiders_walk
               call cmn.GotoRoom('rm_grimglade')
               settle
               call cmn.SetEventDone('win_bossfight')
               wait 90
               expect not sound common/audio/level2/aud_spiders_walk)");
}

// A profile that never played chapter 1 has no elf: the snow is dug away with the shovel instead, and stays dug
// away after a restart.
TEST_F(Grimglade, WithoutARecordOfTheElfTheShovelClearsTheSnow) {
  // The press goes to the same object that would take the elf. The shovel is checked before the
  // settle, so it has to vanish at the press itself and not at the end of the scene. After the
  // restart neither the shovel nor the elf's animation may be seen, and the place for the repair
  // sign must be open.
  game.Play(R"(expect not holds inv_elf_2
               click gzz_grimglade_bankofsnow
               settle
               click spr_bankofsnow_plank_2_2
               click obj_bankofsnow_use_elf_2
               expect prop obj_bankofsnow_shovel alpha 0
               settle
               expect done use_elf_2_2
               expect not holds inv_elf_2
               expect not exists anm_bankofsnow_use_elf
               expect shown anm_bankofsnow_cap_xx
               restart
               call cmn.GotoRoom('rm_grimglade')
               settle
               click gzz_grimglade_bankofsnow
               settle
               expect not shown obj_bankofsnow_shovel
               expect not shown anm_bankofsnow_use_elf
               expect pressable obj_bankofsnow_use_repairsign)");
  // There is no elf to bring, so the hint asks for a press.
  EXPECT_EQ(game.world().hints.Find("use_elf_2_2")->type, HintType::Click);
}

// The chapter walkthrough's visits to the glade, with what the other locations give handed over directly.
TEST(GrimgladeSolution, TheVisitsWalkThroughTheGlade) {
  TestGame game;
  ChapterEntry chapter = level2::Entry();
  // The fight is added only if the chapter's entry does not list it already, so there is one
  // location of that name either way.
  if (std::ranges::none_of(chapter.locations, [](const LocationEntry& it) { return it.name == "mg_bossfight"; })) {
    chapter.locations.push_back(LocationOf<level2::BossFight>("mg_bossfight", level2::BossFight::STORY));
  }
  game.chapters.push_back(std::move(chapter));
  // Chapter 1 is walked first, so that the profile carries its record into chapter 2. Two planks
  // are marked done without being picked up, so CheckPlank is called by hand to bring the count up
  // to date: with the one from the first visit it reads 3/3. The restart at the end checks that
  // the shut bank and the transfer animation are restored from the save.
  game.Play(R"(mode advanced
               walk level1 until see_continue
               call common.LevelSwitch('level2')
               settle
               call cmn.SetEventDone('see_intro_2'); cmn.SetEventDone('see_wounded'); cmn.SetEventDone('see_sam')
               call interface.KeyTaskAdd('see_sam')
               call cmn.GotoRoom('rm_grimglade')
               settle
               walk level1/notice
               walk level2/grimglade_1
               call cmn.SetEventDone('get_plank_2_1'); cmn.SetEventDone('get_plank_2_3'); rm_grimglade.CheckPlank()
               expect prop txt_inv_plank_2_1_count shown 3/3
               call interface.InventoryItemAdd('inv_brightlamp'); interface.InventoryItemAdd('inv_lifeguardbage_2_1')
               walk level2/grimglade_2
               expect done clk_marta_2
               expect not exists gzz_grimglade_hanging
               expect saved task_current none
               restart
               expect room rm_grimglade
               expect saved progress.std.clk_marta_2.flag true
               expect prop anm_grimglade_transfer alpha 1)");

  // Once Sam has seen Marta the bank of snow is open again (the settlement gate's reaction, here by hand).
  game.Act([&] {
    // Two things change together: the flag is the saved state and the object is what stands in the
    // scene now. With the flag alone the object would still be there to press, and with the object
    // alone the save would still say shut.
    StepFields(game.world(), "clk_marta_2").Set("flag", Value(false));
    game.world().platform.scene.Find("obj_grimglade_transport_busy").Delete();
  });
  // The signs and the emblem come from other locations and are handed over before the last two
  // visits. Once those are finished, the entrances to the bank of snow and the helicopter must be
  // gone.
  game.Play(R"(call interface.InventoryItemAdd('inv_repairsign_2_1'); interface.InventoryItemAdd('inv_repairsign_2_2')
               call interface.InventoryItemAdd('inv_repairsign_2_3'); interface.InventoryItemAdd('inv_jewelleryemblem')
               walk level2/grimglade_3
               walk level2/grimglade_4
               expect done get_crowbar_2
               expect done get_artificialdiamond
               expect not exists gzz_grimglade_bankofsnow
               expect not exists gzz_grimglade_helicopter)");
}

}  // namespace
}  // namespace curio
