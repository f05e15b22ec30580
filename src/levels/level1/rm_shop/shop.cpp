/*
 * Tells the shop's story from the siege to the open hatch. Using the petards at the retained door
 * and then closing that zone starts see_expulsion, which in turn starts see_local if it is still
 * open, and the local hands over the keycase. The hatch takes two steps, key in and key turned,
 * and the second enables the way to the roof. The pantry is a separate line of repairs to a
 * switch, with a puzzle behind it. The showcase and the cashbox are declared in their own files.
 */
#include "levels/level1/rm_shop/shop.h"

namespace curio::level1 {
namespace {

constexpr const char* CALM_AMBIENCE = "common/audio/level1/aud_shop_no_monsters_env";
constexpr const char* DOOR_SHAKING = "common/audio/level1/aud_door_shaking";

}  // namespace

void Shop::Declare() {
  Opening().Instantly(LockOnMap("street"));
  // The choice is made when the shop opens. see_expulsion plays while the shop is already open, so
  // its Then has to switch to the calm ambience itself.
  OnOpen(IfElse(Done("see_expulsion"), Ambience({CALM_AMBIENCE}), Ambience({"common/audio/level1/aud_shop_env"})));

  DeclareCutscenes();
  DeclareHatch();
  DeclarePantry();
  DeclareRetainedDoor();
  DeclareShowcase();
  DeclareCashbox();
  MorphingObject("get_collect_morph_item_1_2", "spr_shop_collect_morph_item", "obj_shop_morph");
}

void Shop::DeclareCutscenes() {
  CutScene("see_forces")
      .Plays(Interlude({"common/audio/level1/aud_shop_fordearlife", "common/audio/level1/aud_shop_fordearlife_voc"},
                       Sequence(After(1.3, Meanwhile(Video("vid_shop_forces")), Subtitle("sub_shop_forces_1")),
                                Opaque("anm_shop_forces"), Clip("anm_shop_forces", "back"))),
             Say("bbt_shop_see_forces"))
      .InLocation(Remove("anm_shop_forces"))
      .Then(Music("common/audio/aud_danger2_mus"), ObjectiveDone("see_signs"), NewObjective("see_forces"));

  // Music and ambience stop first because the film brings its own sound. The location then changes
  // to its second set of images, and input is turned on for the local.
  CutScene("see_expulsion", Done("use_burningpetards"))
      .Plays(StopMusic(), StopAmbience(),
             Film("vid_shop_expulsion",
                  {"common/audio/level1/aud_shop_monstersbanishment", "common/audio/aud_shop_expulsion_voc"}))
      .InLocation(Remove("anm_shop_back", "anm_shop_zz"), Opaque("anm_shop_zz_2", "anm_shop_back_2", "spr_shop_door"),
                  InputOn("obj_shop_clk_local"))
      .Then(Ambience({CALM_AMBIENCE}), ObjectiveDone("see_forces"), StartIfOpen("see_local"));

  // The last entry in the talk names no lips. The hand-over hangs on the end of
  // anm_shop_local_item instead, and WhenClipEnds is listed before Talk so that it is in place
  // when that clip ends.
  const Action hand_over =
      Sequence(Lips("vid_shop_local_4", "anm_shop_local_item"), Visible("vid_shop_local_4", "spr_shop_keycase"),
               Clip("anm_shop_local_item", "dial_3"));
  CutScene("see_local", Done("see_expulsion"))
      .StartedBy("obj_shop_clk_local")
      .Plays(WhenClipEnds("anm_shop_local_item", hand_over),
             Talk("local", {{"talk", Lips("vid_shop_local_1", "anm_shop_local_talk")},
                            {"talk", Lips("vid_shop_local_2", "anm_shop_local_talk")},
                            {"talk", Lips("vid_shop_local_3", "anm_shop_local_talk")},
                            {"item"}}))
      .InLocation(Remove("obj_shop_clk_local", "obj_shop_clk_local_pers"), Opaque("obj_shop_mens"))
      .Instantly(GiveComposite("inv_keycase", "spr_shop_keycase", "assets/levels/level1/rm_shop/inv/inv_keycase"))
      .Then(Music("common/audio/aud_danger3_mus"), NewObjective("see_chains"));
  // see_local can start in three ways: from its own object, from this one, or from the end of
  // see_expulsion. InLocation removes both objects once it is over.
  OnPress("obj_shop_clk_local_pers", Start("see_local"));
}

void Shop::DeclareHatch() {
  const Zone& hatch =
      AddZone("zz_hatchinceiling", "gzz_shop_hatchinceiling", {"get_toyhandle", "use_hatchkey", "clk_hatchkey"});

  PickUp("get_toyhandle", hatch, {.item = "inv_toyhandle", .from = "spr_hatchinceiling_toyhandle"})
      .InLocation(Remove("spr_shop_hatchinceiling_handle"))
      .InZone(Remove("gfx_hatchinceiling_toyhandle", "spr_hatchinceiling_toyhandle_sh"),
              InputOn("obj_hatchinceiling_clk_bbt"));

  // Putting the key in starts get_toyhandle if it is still open, so the handle is not left behind.
  // The zone check is left out because clk_hatchkey, next in the same zone, is still to be done.
  Use("use_hatchkey", hatch, {.item = "inv_hatchkey", .place = "obj_hatchinceiling_use_hatchkey"})
      .Refuses("bbt_hatchinceiling_use_hatchkey", Sfx("common/audio/level1/aud_xx_hatch"),
               Clip("anm_hatchinceiling_click_luke", "click_luke"))
      .Plays(Sfx("common/audio/level1/aud_use_hatchkey_shop"), StartIfOpen("get_toyhandle"),
             Opaque("anm_hatchinceiling_key_use"), Clip("anm_hatchinceiling_key_use", "key_use"))
      .WithoutZoneCheck()
      .InZone(Remove("obj_hatchinceiling_use_hatchkey", "anm_hatchinceiling_key_use", "anm_hatchinceiling_click_luke"),
              Opaque("anm_hatchinceiling_key_turn"), InputOn("obj_hatchinceiling_clk_hatchkey"));

  Click("clk_hatchkey", hatch, "obj_hatchinceiling_clk_hatchkey")
      .Plays(Sfx("common/audio/level1/aud_open_door_hatch"), Clip("anm_hatchinceiling_key_turn", "key_turn"))
      .InLocation(Enable("grm_shop_roof"), GlowOn("grm_shop_roof_focus"), Remove("spr_shop_hatchinceiling_luke"))
      .InZone(Remove("obj_hatchinceiling_clk_hatchkey"), Opaque("anm_hatchinceiling_key_turn"),
              AtFrame("anm_hatchinceiling_key_turn", 350));
}

void Shop::DeclarePantry() {
  Zone& pantry =
      AddZone("zz_pantry", "gzz_shop_pantry",
              {"get_backpack", "use_switch", "use_adhesivetape", "clk_pantry_1", "clk_pantry_2", "clk_pantry_3"});
  // Closing with the light on marks clk_pantry_4 done without playing it, since the location
  // already shows the door open. The inner If guards the mark alone: the tutorial action follows
  // either way, and StopVoices does not depend on the light at all.
  pantry.OnClose(
      If(Done("clk_pantry_3"), If(NotDone("clk_pantry_4"), MarkDone("clk_pantry_4")), Tutor("tutorial_page_10")),
      StopVoices());

  PickUp("get_backpack", pantry,
         {.item = "inv_backpack",
          .from = "spr_pantry_backpack",
          .picture = "assets/levels/level1/rm_shop/zz_pantry/inv/inv_backpack"})
      .InLocation(Remove("spr_shop_pantry_backpack"))
      .InZone(Remove("gfx_pantry_backpack"));

  // The repair begins here and its order is fixed: clk_pantry_1, use_switch, use_adhesivetape,
  // clk_pantry_2, clk_pantry_3. Each of the first four turns on the input of the next one's object
  // in InZone, and the last enables the puzzle's entrance in the location.
  Click("clk_pantry_1", pantry, "obj_pantry_clk_pantry_1")
      .Plays(Sfx("common/audio/level1/aud_clk_broken_switch"), Clip("anm_pantry_switch_old"))
      .InLocation(Remove("spr_shop_pantry_socke_1"))
      .InZone(Remove("anm_pantry_switch_old", "obj_pantry_clk_pantry_1"), Opaque("anm_pantry_clk_wires"),
              InputOn("obj_pantry_use_switch"));

  Use("use_switch", pantry, {.item = "inv_switch", .place = "obj_pantry_use_switch"})
      .Needs(Done("clk_pantry_1"))
      .Refuses("bbt_pantry_use_switch", Sfx("common/audio/level1/aud_xx_wires"), Clip("anm_pantry_clk_wires"))
      .Plays(Sfx("common/audio/level1/aud_use_switch_shop"), Opaque("anm_pantry_use_switch"),
             Clip("anm_pantry_use_switch"))
      .InLocation(Opaque("spr_shop_pantry_socke_2"))
      .InZone(InputOn("obj_pantry_use_adhesivetape"), Opaque("anm_pantry_switch_loop"),
              Remove("anm_pantry_use_switch", "anm_pantry_clk_wires", "obj_pantry_use_switch"));

  Use("use_adhesivetape", pantry, {.item = "inv_adhesivetape", .place = "obj_pantry_use_adhesivetape"})
      .Needs(Done("use_switch"))
      .Plays(Sfx("common/audio/level1/aud_use_adhesivetape_shop"), Video("vid_pantry_use_tape"))
      .InZone(InputOn("obj_pantry_clk_pantry_2"), Opaque("obj_pantry_tape"),
              Remove("vid_pantry_use_tape", "obj_pantry_use_adhesivetape"));

  Click("clk_pantry_2", pantry, "obj_pantry_clk_pantry_2")
      .Plays(Sfx("common/audio/level1/aud_insert_switch"), Transparent("anm_pantry_switch_loop", "obj_pantry_tape"),
             Opaque("anm_pantry_move_switch"), Clip("anm_pantry_move_switch"))
      .InLocation(Remove("spr_shop_pantry_wires"), Opaque("spr_shop_pantry_socke_3"))
      .InZone(Opaque("spr_pantry_switch_1"), Remove("obj_pantry_switch", "obj_pantry_clk_pantry_2"),
              InputOn("obj_pantry_clk_pantry_3"));

  // The light falls differently once the door has been pushed ajar.
  const Keys light_up{{0, 0}, {0.3, 0}, {0.6, 1}};
  // The light is absent until 0.3 and full at 0.6. Plays and InZone make the same test on
  // clk_pantry_4: the first fades one light in, the second fixes it and clears the other. If the
  // tests differed, the light would jump at the end of the performance.
  Click("clk_pantry_3", pantry, "obj_pantry_clk_pantry_3")
      .Plays(Sfx("common/audio/level1/aud_clk_switch1"), Meanwhile(FadeOut("spr_pantry_switch_1_off")),
             Meanwhile(FadeIn("spr_pantry_switch_1_on")),
             IfElse(Done("clk_pantry_4"), Animate("anm_pantry_door_light_2", Property::Alpha, light_up),
                    Animate("anm_pantry_door_light_1", Property::Alpha, light_up)))
      .InLocation(Enable("gho_shop_pantry"), Remove("spr_shop_pantry_door_close", "spr_shop_pantry_dark"),
                  Opaque("anm_shop_pantry_door_open"))
      .InZone(Opaque("spr_pantry_switch_1_on"), Remove("spr_pantry_switch_1_off", "obj_pantry_clk_pantry_3"),
              IfElse(Done("clk_pantry_4"),
                     Sequence(Opaque("anm_pantry_door_light_2"), Transparent("anm_pantry_door_light_1")),
                     Sequence(Opaque("anm_pantry_door_light_1"), Transparent("anm_pantry_door_light_2"))));

  // Pushing the door is optional: the step is not in the zone's list and skips the zone check. No
  // later step waits for it, but it decides which light clk_pantry_3 shows.
  Click("clk_pantry_4", pantry, "obj_pantry_clk_door_xx")
      .Plays(Sfx("common/audio/level1/aud_xx_door_metal1"), Clip("anm_pantry_clk_door"))
      .WithoutZoneCheck()
      .InLocation(Remove("spr_shop_pantry_door_close"), Opaque("spr_shop_pantry_door_open"))
      .InZone(Opaque("anm_pantry_clk_door"), AtFrame("anm_pantry_clk_door", 350), Remove("obj_pantry_clk_door_xx"));

  PuzzleBehind("win_pantry", "ho_pantry", "gho_shop_pantry");
}

void Shop::DeclareRetainedDoor() {
  Zone& door = AddZone("zz_retaining", "gzz_shop_retaining", {"use_burningpetards"});
  // The petards' step has no performance of its own. What they do is shown by see_expulsion, which
  // waits until the player closes this zone.
  door.Loops(DOOR_SHAKING, 0.5).OnClose(If(Done("use_burningpetards"), Start("see_expulsion")));

  Use("use_burningpetards", door, {.item = "inv_burningpetards", .place = "obj_retaining_use_burningpetards"})
      .InZone(Remove("obj_retaining_use_burningpetards"));

  OnPress("obj_retaining_clk_bbt", Locked(Say("bbt_retaining_clk_bbt"), Meanwhile(Video("vid_retaining_sam")),
                                          Voice("common/audio/level1/aud_sam_calling_voc"), Wait(2)));
}

}  // namespace curio::level1
