/*
 * Builds the street's story as steps that refer to each other by name, each with what plays once
 * and what must hold in the location and zone afterwards. Two toggles from the phone booth and one
 * from the bicycle go into the switchboard, whose door leads to a puzzle. Winning that makes
 * see_attack_save possible, which sends the player to the shop. The companion's answer, stored by
 * see_continue, decides what the bicycle offers and when. A renamed step must be changed in every
 * zone list, condition and Start that mentions it.
 */
#include "levels/level1/rm_street/street.h"

#include "framework/rules/tutorial.h"
#include "levels/kit/small_search.h"

namespace curio::level1 {
namespace {

constexpr const char* PARTY_MUSIC = "common/audio/aud_party_mus";

// The three toggles share one inventory item and one counter. The parts are the steps that add to
// it, and AllTaken on this set gates use_toggle_3_3.
const CountedItem TOGGLES{.item = "inv_toggle_1_3",
                          .counter = "txt_inv_toggle_1_3_count",
                          .parts = {"get_toggle_1_3", "get_toggle_2_3", "get_toggle_3_3"}};

}  // namespace

void Street::Declare() {
  DeclareEntry();
  DeclareCutscenes();
  DeclareCompanionChoice();
  DeclareBicycle();
  DeclareSwitchboard();
  DeclarePhoneBooth();

  CollectibleItem("get_collect_item_1_1", "spr_street_collect_item");
  MorphingObject("get_collect_morph_item_1_1", "spr_street_collect_morph_item", "obj_street_morph");
}

Action Street::StreetAmbience() {
  return Ambience({"common/audio/level1/aud_street_env", "common/audio/level1/aud_electr_env"});
}

void Street::DeclareEntry() {
  // Until opn_street is done the party music plays on entry, afterwards the street's own ambience.
  BeforeVisit(If(NotDone("beg_level1"), Finish("beg_level1")),
              If(Done("opn_street"), StreetAmbience(), Music(PARTY_MUSIC)));
  // The street is kept dark by a tint of 0 until see_intro, whose film brings it up.
  AfterVisit(If(NotDone("see_intro"), Set("rm_street", Property::Tint, 0)));

  // see_intro asks the question itself at its end. This asks again when the street opens with the
  // intro seen but no answer carried through, so the story can't get stuck between the two.
  OnOpen(If(Done("see_intro") && NotDone("see_continue"), AskAboutCompanion()),
         If(Done("see_continue"), StreetAmbience()));
}

void Street::DeclareCutscenes() {
  // The tint stays at 0 for the first half second and reaches 1 at two seconds. Then stops the
  // animation and sets 1 outright, so the street ends fully lit wherever the animation had got to.
  // The question comes last, once the music is running.
  CutScene("see_intro")
      .Plays(StopMusic(), StopAmbience(), Deactivate("obj_street_anim"),
             Film("vid_street_intro", {"common/audio/level1/aud_intro", "common/audio/level1/aud_intro_voc"},
                  Animate("rm_street", Property::Tint, {{0, 0}, {0.5, 0}, {2, 1}})),
             Activate("obj_street_anim"), MainWidgets(true, 0.6))
      .Then(StopAnimating("rm_street", Property::Tint), Set("rm_street", Property::Tint, 1), Ambience({ELF_AMBIENCE}),
            Music(PARTY_MUSIC), AskAboutCompanion());

  // The press place gets its input from see_continue, so the signs wait for the companion's
  // answer. The subtitle comes five seconds into the interlude. Place and animation are both
  // removed afterwards, which keeps the scene from being started again.
  Event("see_signs")
      .StartedBy("obj_street_clk_see_signs")
      .Plays(Interlude({"common/audio/level1/aud_street_signsfromsquare",
                        "common/audio/level1/aud_street_signsfromsquare_voc"},
                       Sequence(After(5, Subtitle("sub_street_see_signs_1")), Opaque("anm_street_signs"),
                                Clip("anm_street_signs"))),
             Say("bbt_street_see_signs"))
      .InLocation(Remove("obj_street_clk_see_signs", "anm_street_signs"))
      .Then(Music("common/audio/aud_danger1_mus"), NewObjective("see_signs"), Tutor("tutorial_page_1"));

  // The shop must lose its way back after a load too, when the street is never entered again.
  CutScene("see_attack_save", Done("win_switchboardroom"))
      .HintAt("vid_street_attack")
      .Plays(StopMusic(), StopAmbience(),
             Film("vid_street_attack", {"common/audio/level1/aud_street_attackandrescue",
                                        "common/audio/level1/aud_street_attackandrescue_voc"}))
      .Instantly(GlowOff("grm_shop_street_focus"), Remove("grm_shop_street"))
      .InLocation(Enable("grm_street_shop"), GlowOn("grm_street_shop_focus"))
      .Then(GoTo("rm_shop"));
}

// The order of play is wirepiece, search, elf, magnet, toggle. While the search runs, the other
// things in the zone take no presses, and win_bicycle hands them back according to what is already
// done.
void Street::DeclareBicycle() {
  Zone& bicycle = AddZone("zz_bicycle", "gzz_street_bicycle",
                          {"get_elf_1", "get_toggle_3_3", "win_bicycle", "use_wirepiece", "use_magnet"},
                          {.coin = 1, .frame = FrameKind::UnderFrame});
  // Three slots at Y -110, 0 and 110 show the next of the six objects. The search is added to the
  // world and works on the same zone, and its Begin is used below as the action that follows
  // use_wirepiece.
  SearchInZone& search = world.Add<SearchInZone>(
      bicycle, SearchInZoneOf{.search = "bicycle",
                              .objects = 6,
                              .slots = {.axis = Property::Y, .first = -110, .pitch = 110, .shown = 3},
                              .panel = {-200, -20}});
  // The elf's loop is heard only while he is still in the basket and coming along. It is stopped
  // both on closing the zone and after the pick-up, as either can come first.
  bicycle
      .OnOpen(If(NotDone("get_elf_1") && WithCompanion(), Loop(ELF_AMBIENCE)),
              If(Done("get_smallwire"), Tutor("tutorial_page_9")))
      .OnClose(StopLoop(ELF_AMBIENCE));

  // This step also runs without a companion, started by see_continue. The item is therefore given
  // only with one, while the removals and the magnet's input apply either way.
  PickUp("get_elf_1", bicycle, {.from = "vid_bicycle_elf_1"})
      .Instantly(If(WithCompanion(), Give("inv_elf_1", "vid_bicycle_elf_1")))
      .InLocation(Remove("vid_street_elf"))
      .InZone(Remove("gfx_bicycle_elf_1"), InputOn("obj_bicycle_use_magnet"))
      .Then(StopLoop(ELF_AMBIENCE));

  // InZone repeats the end state of the clips, so a zone shown later has the open basket without
  // playing them. It also takes input from the bell, magnet place, elf and coin, which would
  // otherwise answer presses during the search.
  Use("use_wirepiece", bicycle, {.item = "inv_wirepiece", .place = "obj_bicycle_use_wirepiece"})
      .Refuses("bbt_bicycle_use_wirepiece", Sfx("common/audio/level1/aud_xx_basket"), Clip("anm_bicycle_basket_hh"))
      .Plays(Sfx("common/audio/level1/aud_use_wirepiece_street"), Visible("anm_bicycle_use_wire"),
             Invisible("anm_bicycle_basket_hh"), Clip("anm_bicycle_use_wire"), Visible("anm_bicycle_open_basket"),
             Invisible("anm_bicycle_use_wire"), Clip("anm_bicycle_open_basket"))
      .InLocation(Remove("spr_street_bicycle_cap"))
      .InZone(Enable("obj_bicycle_ho"),
              Remove("obj_bicycle_use_wirepiece", "anm_bicycle_use_wire", "anm_bicycle_basket_hh"),
              Visible("anm_bicycle_open_basket"), AtFrame("anm_bicycle_open_basket", 200),
              InputOff("obj_bicycle_clk_bipper", "obj_bicycle_use_magnet", "vid_bicycle_elf_1", "spr_bicycle_collect1"))
      .Then(search.Begin());

  // Every part tests Done("win_bicycle") itself and has no effect before the win is recorded. The
  // bell and the coin get their input back at once. The magnet's place does so only if get_elf_1
  // is done: with the elf still to be taken, he becomes pressable first and his pick-up then frees
  // the magnet. Without a companion get_elf_1 was already started by see_continue, so the magnet
  // is usable straight away.
  Event("win_bicycle", bicycle)
      .HintAt("obj_bicycle_clk_win")
      .InZone(If(Done("win_bicycle"), InputOn("obj_bicycle_clk_bipper", "spr_bicycle_collect1"),
                 If(Done("get_elf_1"), InputOn("obj_bicycle_use_magnet")),
                 If(WithCompanion(), InputOn("vid_bicycle_elf_1")), Remove("obj_bicycle_clk_win")))
      .Instantly(If(Done("win_bicycle"), GiveComposite("inv_repairkit", "spr_bicycle_win",
                                                       "assets/levels/level1/rm_street/zz_bicycle/inv/inv_repairkit")))
      .InLocation(If(Done("win_bicycle"), CheckZone(bicycle)));

  // The toggle is enabled by InZone before Then starts its pick-up, so the player need not press
  // it. A get_elf_1 that is still open is run as well, so it can't be left behind.
  Use("use_magnet", bicycle, {.item = "inv_magnet", .place = "obj_bicycle_use_magnet"})
      .Refuses("bbt_bicycle_use_magnet", Sfx("common/audio/level1/aud_xx_metal_hatch"), Clip("anm_bicycle_cage_xx"))
      .Plays(Sfx("common/audio/level1/aud_use_magnet_street"), Transparent("anm_bicycle_cage_xx"),
             Visible("anm_bicycle_use_magnet"), Clip("anm_bicycle_use_magnet"))
      .InZone(Enable("spr_bicycle_toggle_3_3"),
              Remove("obj_bicycle_use_magnet", "anm_bicycle_use_magnet", "anm_bicycle_cage_xx", "anm_bicycle_shine"))
      .Then(Start("get_toggle_3_3"), StartIfOpen("get_elf_1"));

  PickUpPart("get_toggle_3_3", bicycle, TOGGLES, "spr_bicycle_toggle_3_3").InZone(Remove("gfx_bicycle_toggle_3_3"));

  Coin(1, bicycle, "spr_bicycle_collect1");
  Remark("obj_bicycle_clk_bipper", "bbt_bicycle_clk_bipper", Sfx("common/audio/level1/aud_xx_bicycle_bell"),
         Clip("anm_bicycle_bipper"));
}

void Street::DeclareSwitchboard() {
  Zone& board = AddZone("zz_switchboard", "gzz_street_switchboard",
                        {"get_wirepiece", "get_dovesymbol", "use_toggle_3_3", "clk_toggle_3_3"});
  // The pressed door does not lead to the puzzle directly; closing the zone after clk_toggle_3_3
  // does. Tutorial page 6 waits for the close as well and is then marked as shown.
  board.OnOpen(Tutor("tutorial_page_4"))
      .OnClose(If(Done("clk_toggle_3_3"), GoTo("mg_switchboardroom")),
               If(Done("get_wirepiece"), Tutor("tutorial_page_6"),
                  [this] { world.tutorial.TutorialSetShown("tutorial_page_6"); }));

  // The step is called get_wirepiece but gives inv_smallwire under a picture of its own. The
  // bicycle asks for inv_wirepiece, a different item, so the two names must not be merged.
  PickUp("get_wirepiece", board,
         {.item = "inv_smallwire",
          .from = "spr_switchboard_wirepiece",
          .picture = "assets/levels/level1/rm_street/zz_switchboard/inv/inv_wirepiece"})
      .InLocation(Remove("spr_street_switchboard_wire"))
      .InZone(Remove("gfx_switchboard_wirepiece"));

  PickUp("get_dovesymbol", board, {.item = "inv_dovesymbol", .from = "spr_switchboard_dovesymbol"})
      .InLocation(Remove("spr_street_switchboard_pigeon"))
      .InZone(Remove("gfx_switchboard_dovesymbol"));

  // The sockets take all three toggles at once; the zone opens from its gate with any of them.
  Use("use_toggle_3_3", board, {.item = "inv_toggle_1_3", .place = "obj_switchboard_use_toggle_3_3"})
      .Needs(!InAnyZone() || TOGGLES.AllTaken())
      .Refuses("bbt_switchboard_use_toggle_3_3", Sfx("common/audio/level1/aud_xx_metal_med"),
               Rattle("obj_switchboard_close", Property::X, 0, -1))
      .Plays(Sfx("common/audio/level1/aud_use_toggle_3_3_street"), StartIfOpen("get_wirepiece"),
             StartIfOpen("get_dovesymbol"), FadeIn("obj_switchboard_toggles"))
      .InLocation(Opaque("obj_street_switchboard_toggles"))
      .InZone(Opaque("obj_switchboard_toggles"), InputOn("obj_switchboard_clk_toggle_3_3"),
              Remove("obj_switchboard_use_toggle_3_3"));

  // The place gets its input from use_toggle_3_3. Here the gate to the puzzle is enabled, and the
  // zone's OnClose, which tests this step, goes through to it.
  Click("clk_toggle_3_3", board, "obj_switchboard_clk_toggle_3_3")
      .Plays(Sfx("common/audio/level1/aud_open_metal_med"), Invisible("obj_switchboard_close"),
             Visible("anm_switchboard_open_door"), Clip("anm_switchboard_open_door"))
      .InZone(Remove("obj_switchboard_clk_toggle_3_3", "obj_switchboard_close", "anm_switchboard_sparks"),
              Visible("anm_switchboard_open_door"), AtFrame("anm_switchboard_open_door", 200))
      .InLocation(Enable("gmg_street_switchboardroom"), Visible("spr_street_switchboard_open"),
                  Remove("spr_street_switchboard_close"));

  // The sparks in the street last until the puzzle itself is won, while those in the zone already
  // go when the door opens.
  PuzzleBehind("win_switchboardroom", "mg_switchboardroom", "gmg_street_switchboardroom")
      .InLocation(If(Done("win_switchboardroom"), Remove("anm_street_switchboard_spark")));
}

void Street::DeclarePhoneBooth() {
  const Zone& booth = AddZone("zz_phonebooth", "gzz_street_phonebooth",
                              {"get_knife", "get_toggle_1_3", "get_toggle_2_3", "use_wrench", "clk_phonebooth"});

  // Picking up the knife turns on the plus of the repair kit, the item that win_bicycle gives.
  PickUp("get_knife", booth, {.item = "inv_knife", .from = "spr_phonebooth_knife"})
      .Instantly(PlusOn("inv_repairkit_plus"))
      .InLocation(Remove("spr_street_phonebooth_knife"))
      .InZone(Remove("gfx_phonebooth_knife"));

  PickUpPart("get_toggle_1_3", booth, TOGGLES, "spr_phonebooth_toggle_1_3")
      .InLocation(Remove("spr_street_phonebooth_obj"))
      .InZone(Remove("gfx_phonebooth_toggle_1_3"));

  // Using the wrench drops the closing part from Y -44 to 300 in half a second, after which InZone
  // removes it. Only the place for the door press is opened here; the toggle behind it has to wait
  // for clk_phonebooth.
  Use("use_wrench", booth, {.item = "inv_wrench", .place = "obj_phonebooth_use_wrench"})
      .Refuses("bbt_phonebooth_use_wrench", Sfx("common/audio/level1/aud_xx_door_metal"),
               Meanwhile(Clip("anm_phonebooth_xx")), Rattle("spr_phonebooth_close_part", Property::X, 179, 180))
      .Plays(Sfx("common/audio/level1/aud_use_wrench_street"), Video("vid_phonebooth_use_screwdriver"),
             Animate("spr_phonebooth_close_part", Property::Y, {{0, -44}, {0.5, 300}}))
      .InLocation(Remove("spr_street_phonebooth_lock"))
      .InZone(InputOn("obj_phonebooth_clk_phonebooth"),
              Remove("obj_phonebooth_use_wrench", "spr_phonebooth_wrench", "spr_phonebooth_close_part"));

  // The second toggle is enabled in InZone and not in Plays, so it is also there when the zone is
  // shown again after the door was opened.
  Click("clk_phonebooth", booth, "obj_phonebooth_clk_phonebooth")
      .Plays(Sfx("common/audio/level1/aud_open_door_metal"), Invisible("anm_phonebooth_xx"),
             Visible("anm_phonebooth_door_open"), Clip("anm_phonebooth_door_open"))
      .InZone(Remove("obj_phonebooth_clk_phonebooth", "anm_phonebooth_xx"), Enable("spr_phonebooth_toggle_2_3"),
              Visible("anm_phonebooth_door_open"), AtFrame("anm_phonebooth_door_open", 200))
      .InLocation(Remove("spr_street_phonebooth_close"), Visible("spr_street_phonebooth_open"));

  PickUpPart("get_toggle_2_3", booth, TOGGLES, "spr_phonebooth_toggle_2_3").InZone(Remove("gfx_phonebooth_toggle_2_3"));
}

}  // namespace curio::level1
