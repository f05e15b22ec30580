/*
 * Declares the place before the dark gate: the arrival, the postbox, the minibus and the
 * stone-still head that guards the way on. Each part is a group of named steps that show their
 * effect and then enable what comes next. Two things are won here by opening something: the
 * minibus leads to a hidden-object scene, and the gate behind the head leads to the searchlight
 * puzzle. The gate is special in that its change is split in two, with the second half held back
 * until the head's zone has closed.
 */
#include "levels/levelext/rm_darkgate/dark_gate.h"

#include "levels/levelext/rm_darkgate/postal_badge.h"

namespace curio::levelext {
namespace {

constexpr const char* ROOM = "rm_darkgate";
constexpr const char* AMBIENCE = "common/audio/levelext/aud_darkgate_env";
// Hidden while the film of the others leaving is drawn in the same place, and shown again once it
// is over.
constexpr const char* GATES = "obj_darkgate_gates";

}  // namespace

void DarkGate::Declare() {
  DeclareEntry();
  DeclarePostbox();
  DeclareSignPlate();
  DeclareMinibus();
  DeclareHead();
  DeclareWood();
  DeclareTrap();
  MorphingObject("get_collect_morph_item_4_6", "spr_darkgate_collect_morph_item", "obj_darkgate_morph");
}

void DarkGate::DeclareEntry() {
  Opening().Instantly(MapTime("part2"));
  // The first arrival ends by starting the ambience itself, so this line is for the visits after
  // it.
  OnOpen(If(Done("see_displacement"), Ambience({AMBIENCE})));

  // The place is drawn dark until the arrival; the film brings its colours up as it starts.
  CutScene("see_displacement")
      .HintAt("obj_darkgate_clk_see_leaving")
      .Plays(StopMusic(),
             Film("vid_darkgate_displacement", {.sound = "common/audio/levelext/aud_hall_spatialmovement"},
                  After(0.3, Set(ROOM, Property::Tint, 1))),
             Say("bbt_hall_4_see_displacement"))
      .InLocation(Set(ROOM, Property::Tint, 1))
      .Then(Ambience({AMBIENCE}), ObjectiveDone("see_divisionlab"));

  // Its press area lies over the gates: the others are seen leaving before anything here can be done.
  Event("see_leaving")
      .StartedBy("obj_darkgate_clk_see_leaving")
      .Plays(Transparent(GATES),
             Interlude({"common/audio/levelext/aud_darkgate_leaving", "common/audio/levelext/aud_darkgate_leaving_voc"},
                       Sequence(Meanwhile(After(0.5, Subtitle("sub_darkgate_leaving_1"))),
                                Opaque("anm_darkgate_leaving"), Clip("anm_darkgate_leaving"))),
             Say("bbt_darkgate_see_leaving"))
      .InLocation(Remove("obj_darkgate_clk_see_leaving", "anm_darkgate_leaving"))
      .Then(Music("common/audio/aud_danger2_mus"), Opaque(GATES), NewObjective("see_leaving"));

  // The gate is enabled by the card key's second stage, after the opening clip has been played.
  PuzzleBehind("win_water", "mg_water", "gmg_darkgate_water");
}

// The postbox stands in the place itself: one sign-plate part lies on it, and the whole postal badge opens it.
void DarkGate::DeclarePostbox() {
  // A step declared with HERE belongs to the place itself and has no zone, so its picture is
  // removed in the location alone.
  PickUp("get_signplatepart_4_1", HERE,
         {.item = "inv_signplatepart_4_1", .from = "spr_darkgate_postbox_signplatepart_4_1"})
      .InLocation(Remove("gfx_darkgate_postbox_signplatepart_4_1"));

  // The item and the condition both come from PostalBadge, so they cannot drift apart: a badge
  // with a part still to be found is refused. On success the shaking animation gives way to the
  // opening one, which rests at frame 750, and the two things inside become available.
  Use("use_postalbadge_4_2", HERE, {.item = PostalBadge().item, .place = "obj_darkgate_postbox_use_postalbadge_4_2"})
      .Needs(PostalBadge().AllTaken())
      .Refuses("bbt_postbox_use_postalbadge", Sfx("common/audio/levelext/aud_xx_mail_box"),
               Clip("anm_darkgate_postbox_xx", "xx_az"))
      .Plays(Sfx("common/audio/levelext/aud_use_postalbadge_4_2_darkgate"), FadeIn("spr_darkgate_postbox_pigeon"),
             Remove("anm_darkgate_postbox_xx"), Opaque("anm_darkgate_postbox_az"),
             Clip("anm_darkgate_postbox_az", "az"))
      .InLocation(Opaque("spr_darkgate_postbox_pigeon", "anm_darkgate_postbox_az"),
                  AtFrame("anm_darkgate_postbox_az", 750),
                  Enable("spr_darkgate_postbox_cryptexpart_4_1", "spr_darkgate_postbox_diamondshapedsign"),
                  Remove("obj_darkgate_postbox_use_postalbadge_4_2", "anm_darkgate_postbox_xx"));

  // May be taken alone before the sign. In that case the sign's own step finds this one done and
  // does not start it a second time.
  PickUp("get_cryptexpart_4_1", HERE, {.item = "inv_cryptexpart_4_1", .from = "spr_darkgate_postbox_cryptexpart_4_1"})
      .Instantly(PlusOn("inv_cryptex_4_plus"))
      .InLocation(Remove("gfx_darkgate_postbox_cryptexpart_4_1"));

  // The cryptex part lies beside the sign and comes with it.
  PickUp("get_diamondshapedsign", HERE,
         {.item = "inv_diamondshapedsign", .from = "spr_darkgate_postbox_diamondshapedsign"})
      .Instantly(PlusOn("inv_purse_plus"))
      .InLocation(Remove("gfx_darkgate_postbox_diamondshapedsign"))
      .Then(If(NotDone("get_cryptexpart_4_1"), Start("get_cryptexpart_4_1")));
}

void DarkGate::DeclareMinibus() {
  // The zone's two steps have a fixed order, as the wire is accepted only after the sign-plate
  // part has been taken.
  const Zone& minibus = AddZone("zz_minibus", "gzz_darkgate_minibus", {"get_signplatepart_4_2", "use_pieceofwire_4"});

  // Besides giving the part, this frees the lock: use_pieceofwire_4 tests whether this step is
  // done.
  PickUp("get_signplatepart_4_2", minibus, {.item = "inv_signplatepart_4_2", .from = "spr_minibus_signplatepart_4_2"})
      .InLocation(Remove("spr_darkgate_minibus_signplatepart"))
      .InZone(Remove("gfx_minibus_signplatepart_4_2"));

  // The part is stuck in the door's lock: the wire goes in once it is out.
  Use("use_pieceofwire_4", minibus, {.item = "inv_pieceofwire_4", .place = "obj_minibus_use_pieceofwire_4"})
      .NeedsAtPlace(Done("get_signplatepart_4_2"))
      .Plays(Sfx("common/audio/levelext/aud_use_pieceofwire_4_darkgate"), Opaque("anm_minibus_wire"),
             Clip("anm_minibus_wire", "wire"), Transparent("anm_minibus_wire"))
      .Opens({.text_id = "bbt_minibus_use_pieceofwire_4",
              .sound = "common/audio/levelext/aud_xx_car_door",
              .shakes = {"anm_minibus_хх", "хх"},
              .opens = {"anm_minibus_open", "open"},
              .open_frame = 750})
      .InLocation(Remove("spr_darkgate_minibus_close"), Opaque("spr_darkgate_minibus_open"),
                  Enable("gho_darkgate_ofminibus"))
      .InZone(Remove("anm_minibus_wire"));

  // The gate to this scene is enabled by the wire, together with the picture of the open door.
  PuzzleBehind("win_ofminibus", "ho_ofminibus", "gho_darkgate_ofminibus");
}

// The card key wakes the head; the gate behind it opens once its zone has closed, for the player to see.
void DarkGate::DeclareHead() {
  // A plain reference, because a closing handler is added to the zone at the end of this method.
  Zone& head = AddZone("zz_head", "gzz_darkgate_head", {"get_signplatepart_4_3", "use_cardkey_4"});

  // Independent of the card key: neither step tests for the other.
  PickUp("get_signplatepart_4_3", head, {.item = "inv_signplatepart_4_3", .from = "spr_head_signplatepart_4_3"})
      .InLocation(Remove("spr_darkgate_head_amulet_1"))
      .InZone(Remove("gfx_head_signplatepart_4_3"));

  const auto light = [](bool on) {
    return Change({"anm_head_light"}, [on](const ObjectRef& it) {
      // Switching off also rewinds to frame 0, so the light starts from its beginning when it
      // comes back. The refusal uses both directions, dark during the head's clip and lit again
      // after the remark, while success removes the light altogether.
      it.Alpha(on ? 1 : 0).Playing(on);
      if (!on) it.Frame(0);
    });
  };
  // The eyes and the card change at once, but the gate does not: what follows When waits for
  // use_cardkey_4_loc_end, which is raised as the zone closes.
  Use("use_cardkey_4", head, {.item = "inv_cardkey_4", .place = "obj_head_use_cardkey_4"})
      .Refuses("", light(false), Opaque("anm_head_xx"), Sfx("common/audio/levelext/aud_metal_slide_latch"),
               Clip("anm_head_xx", "xx"), Say("bbt_head_use_cardkey_4"), light(true), Transparent("anm_head_xx"))
      .Plays(Sfx("common/audio/levelext/aud_use_cardkey_4_darkgate"), Remove("anm_head_light"), Opaque("anm_head_card"),
             Clip("anm_head_card", "anm_cart"))
      .InLocation(Opaque("spr_darkgate_eyes"))
      .InZone(Opaque("anm_head_card"), AtFrame("anm_head_card", 300),
              Remove("anm_head_light", "obj_head_use_cardkey_4", "anm_head_xx"))
      .When("use_cardkey_4_loc_end")
      .InLocation(Enable("gmg_darkgate_water"), AtFrame("anm_darkgate_gate", 200));
  // The order matters: the gate's clip plays under the lock first, and only then is the event
  // raised that enables the way to the puzzle and sets the gate at frame 200. Raised earlier, it
  // would let the player through a gate that is still opening. Closing the zone before the card
  // has been used does nothing.
  head.OnClose(If(Done("use_cardkey_4"), Locked(Clip("anm_darkgate_gate", "gate")), Raise("use_cardkey_4_loc_end")));
}

}  // namespace curio::levelext
