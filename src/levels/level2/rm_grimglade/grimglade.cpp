/*
 * Declares the glade's story in two lines. One goes from seeing Marta through the spider's attack
 * and the boss fight to the turn back; the other is the tree hollow, where plank, nails, hammer
 * and lamp must be used in that order to reach the squirrel puzzle. Beside them runs a loop of
 * timer and animation that lets the monster walk by until the fight is won or the glade is closed.
 * Map rooms are locked and unlocked as the story moves on.
 */
#include "levels/level2/rm_grimglade/grimglade.h"

#include "framework/rules/achievements.h"
#include "framework/rules/map_rules.h"
#include "framework/rules/mini_games.h"
#include "framework/rules/steps.h"
#include "levels/kit/saved_field.h"
#include "levels/level2/glade_way_on.h"
#include "levels/level2/marta_away.h"
#include "levels/level2/planks.h"
#include "platform/display.h"
#include "platform/messages.h"
#include "platform/random.h"

namespace curio::level2 {
namespace {

constexpr const char* GLADE_AMBIENCE = "common/audio/level2/aud_grimglade_env";
constexpr const char* MONSTER_TIMER = "tmr_grimglade_monster";
constexpr const char* MONSTER = "anm_grimglade_monster";

// The location is captured by value, because the action runs later, when the parameter is gone.
Action Unlock(std::string location) {
  return Action::Instant([=](World& world) { world.map.LockMapRoom(location, false); });
}

}  // namespace

void Grimglade::Declare() {
  // Called once directly, since the message only tells of later changes in the layout.
  WideScreenUpdate();
  Subscribe<msg::LayoutChanged>([this] { WideScreenUpdate(); });

  DeclareBankOfSnow();
  DeclareHanging();
  DeclareHelicopter();
  DeclareEntry();
  DeclareCutscenes();
  DeclareTreeHollow();

  CollectibleItem("get_collect_item_2_2", "spr_grimglade_collect_item");
  MorphingObject("get_collect_morph_item_2_3", "spr_grimglade_collect_morph_item", "obj_grimglade_morph");
  // The counter on the planks, which every plank pick-up writes as well.
  Offer("CheckPlank", CountParts(PLANKS.counter, PLANKS.parts));
}

void Grimglade::DeclareEntry() {
  // The settlement gate is not among these rooms: it stays open until the spider comes.
  Opening().Instantly(LockOnMap("greenhouse_2"), LockOnMap("riverside"), LockOnMap("hall_2"), LockOnMap("mansion_2"));
  // Set only before the glade has first been opened, so later visits keep what the story has made
  // of it.
  BeforeVisit(If(NotDone("opn_grimglade"), MARTA_AWAY.Set(false)));
  AfterVisit(Ambience({GLADE_AMBIENCE}));
  // The first walk comes after a timer of 5, the later ones after 30 to 40. PlayAnimMonster asks
  // about the win again, since this check holds only for the moment of opening.
  OnOpen(If(NotDone("win_bossfight"), [this] { Object(MONSTER_TIMER).StartTimer(5, [this] { PlayAnimMonster(); }); }));

  // Whatever lies here gets no answer of its own from the story: a word from the player will do.
  Remark("obj_grimglade_transport_busy", "bbt_grimglade_transport_busy");
  // This area gets its input when win_squirrel is done, in DeclareTreeHollow.
  Remark("obj_grimglade_clk_bbt", "bbt_grimglade_clk_bbt");
}

// The objective see_marta is closed by see_turn_back, so it is given only while that scene is
// still to come. Otherwise it would open with nothing left to close it.
void Grimglade::DeclareCutscenes() {
  // The area covers the way into the net, so the player sees Marta before freeing her.
  Event("see_marta")
      .StartedBy("obj_grimglade_clk_see_marta")
      .Plays(StopMusic(), StopAmbience(),
             Film("vid_grimglade_marta",
                  {"common/audio/level2/aud_grimglade_martha_2", "common/audio/level2/aud_grimglade_martha_2_voc"}),
             Say("bbt_grimglade_see_marta"))
      .InLocation(Remove("obj_grimglade_clk_see_marta"))
      .Then(Ambience({GLADE_AMBIENCE}), Music("common/audio/aud_danger3_mus"), ObjectiveDone("see_sam"),
            If(NotDone("see_turn_back"), NewObjective("see_marta")));

  // Used twice below, so it must bear being run again. The check on win_bossfight matters for
  // that: without it a run after the fight would lock the two rooms that the win has unlocked.
  const Action spider_came =
      Sequence(Remove("vid_grimglade_attack_arachnid"), Enable("gmg_grimglade_bossfight"),
               If(NotDone("win_bossfight"), LockOnMap("settlementgate"), LockOnMap("grimglade")));
  // The other two films here bring back ambience and music afterwards. This one does not, since
  // the player goes straight on to the fight.
  CutScene("see_attack_arachnid", Done("clk_marta_1"))
      .HintAt("vid_grimglade_attack_arachnid")
      .Plays(StopMusic(), StopAmbience(),
             Film("vid_grimglade_attack_arachnid", {"common/audio/level2/aud_grimglade_spiderymonsterattack"}),
             Say("bbt_grimglade_see_attack_arachnid"))
      .InLocation(spider_came)
      .Instantly(spider_came)
      .Then(GoTo("mg_bossfight"));

  // The way on and the two unlocks wait for the win itself, so coming back from an unfinished
  // fight changes nothing here. The unlocks undo the locks of spider_came.
  PuzzleBehind("win_bossfight", "mg_bossfight", "gmg_grimglade_bossfight")
      .InLocation(If(Done("win_bossfight"), GladeWayOn(), Unlock("settlementgate"), Unlock("grimglade")));

  CutScene("see_turn_back", Done("win_bossfight"))
      .HintAt("obj_grimglade_clk_turn_back")
      .Plays(StopMusic(), StopAmbience(),
             Film("vid_grimglade_turn_back", {"common/audio/level2/aud_grimglade_turn_back"}))
      .Then(Ambience({GLADE_AMBIENCE}), Music("common/audio/aud_tention1_mus"), ObjectiveDone("see_marta"));
}

// Each use removes its own place and opens the next one, and its Needs asks for the step before,
// so the order is kept twice over.
void Grimglade::DeclareTreeHollow() {
  PickUp("get_sidecutter_2", HERE, {.item = "inv_sidecutter_2", .from = "spr_grimglade_treehollow_sidecutter_2"})
      .InLocation(Remove("gfx_grimglade_treehollow_sidecutter_2"));

  // All three planks share the item inv_plank_2_1, so holding it does not mean having them all.
  // AllTaken asks for the three pick-ups, and the sidecutter must be out of the hollow too.
  Use("use_plank_2_3", HERE, {.item = "inv_plank_2_1", .place = "obj_grimglade_treehollow_use_plank_2_3"})
      .Needs(PLANKS.AllTaken() && Done("get_sidecutter_2"))
      .Plays(Sfx("common/audio/level2/aud_use_plank_2_3_grimglade"), Clip("anm_grimglade_treehollow_board", "boards"))
      .InLocation(Remove("anm_grimglade_treehollow_board", "obj_grimglade_treehollow_use_plank_2_3"),
                  Opaque("anm_grimglade_treehollow_boards_click"), InputOn("obj_grimglade_treehollow_use_nails_2"));

  // The refusal moves the boards picture that use_plank_2_3 has made visible. This step then
  // removes it and shows the nails picture, on which the hammer's refusal plays.
  Use("use_nails_2", HERE, {.item = "inv_nails_2", .place = "obj_grimglade_treehollow_use_nails_2"})
      .Needs(Done("use_plank_2_3"))
      .Refuses("bbt_treehollow_use_nails_2", Sfx("common/audio/level2/aud_xx_boards"),
               Clip("anm_grimglade_treehollow_boards_click", "boards_click"))
      .Plays(Sfx("common/audio/level2/aud_use_nails_2_grimglade"), Opaque("anm_grimglade_treehollow_nails"),
             Clip("anm_grimglade_treehollow_nails", "nails"))
      .InLocation(Remove("anm_grimglade_treehollow_boards_click", "anm_grimglade_treehollow_nails",
                         "obj_grimglade_treehollow_use_nails_2"),
                  Opaque("anm_grimglade_treehollow_nails_click"), InputOn("obj_grimglade_treehollow_use_hammer_2"));

  // Unlike the nails animation, the hammer's is not removed: it stays as the picture of the
  // finished work, set to frame 700.
  Use("use_hammer_2", HERE, {.item = "inv_hammer_2", .place = "obj_grimglade_treehollow_use_hammer_2"})
      .Needs(Done("use_nails_2"))
      .Refuses("bbt_treehollow_use_hammer_2", Sfx("common/audio/level2/aud_xx_boards_creak"),
               Clip("anm_grimglade_treehollow_nails_click", "nails_click"))
      .Plays(Sfx("common/audio/level2/aud_use_hammer_2_grimglade"), Transparent("anm_grimglade_treehollow_nails_click"),
             Opaque("anm_grimglade_treehollow_hammer"), Clip("anm_grimglade_treehollow_hammer", "hammer"))
      .InLocation(Remove("obj_grimglade_treehollow_use_hammer_2", "anm_grimglade_treehollow_nails_click"),
                  Opaque("anm_grimglade_treehollow_hammer"), AtFrame("anm_grimglade_treehollow_hammer", 700),
                  Enable("obj_grimglade_treehollow_use_brightlamp"));

  // The lamp opens the squirrel puzzle, and its animation likewise stays on, at frame 350.
  Use("use_brightlamp", HERE, {.item = "inv_brightlamp", .place = "obj_grimglade_treehollow_use_brightlamp"})
      .Needs(Done("use_hammer_2"))
      .Plays(Sfx("common/audio/level2/aud_use_brightlamp_grimglade"), Opaque("anm_grimglade_treehollow_lamp"),
             Clip("anm_grimglade_treehollow_lamp", "lamp"))
      .InLocation(Enable("gho_grimglade_squirrel"), Opaque("anm_grimglade_treehollow_lamp"),
                  AtFrame("anm_grimglade_treehollow_lamp", 350), Opaque("spr_grimglade_treehollow_squirrel"),
                  Remove("obj_grimglade_treehollow_use_brightlamp"));

  PuzzleBehind("win_squirrel", "ho_squirrel", "gho_grimglade_squirrel")
      .InLocation(If(Done("win_squirrel"), InputOn("obj_grimglade_clk_bbt")));
}

// Leaving the glade ends the spider's walks, and a fight left halfway stops its clock.
void Grimglade::PreClose() {
  StopMonster();
  // The steps know the fight as win_bossfight, the mini-game and achievement rules as bossfight. A
  // fight not yet begun or already won is left alone.
  if (world.steps.IsEventStart("win_bossfight") && !world.steps.IsEventDone("win_bossfight")) {
    world.mini_games.MiniGameHide("bossfight");
    world.achievements.PassingMgStop("bossfight");
  }
}

// Each walk sets the timer for the next one only when its animation ends, so the wait is counted
// from there and walks do not overlap. After the win the early return breaks the chain.
void Grimglade::PlayAnimMonster() {
  if (world.steps.IsEventDone("win_bossfight")) return;
  Sfx("common/audio/level2/aud_spiders_walk").Run(world);
  Object(MONSTER).Play("monster", [this] {
    Object(MONSTER_TIMER).StartTimer(platform.random.Int(30, 40), [this] { PlayAnimMonster(); });
  });
}

// Both halves of the loop have to stop: a timer left running would begin a new walk, and a walk
// left to end would set the timer again.
void Grimglade::StopMonster() {
  Object(MONSTER_TIMER).Stop();
  Object(MONSTER).Stop();
}

void Grimglade::WideScreenUpdate() {
  Object("anm_grimglade_transfer").SelectTrack(platform.display.IsWideScreen() ? "DoAnim" : "screen");
}

}  // namespace curio::level2
