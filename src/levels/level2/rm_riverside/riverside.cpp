/*
 * Declares the steps of the river bank: what starts each one, which item it takes and what it
 * changes in the location and in its close-up zone. Zones depend on one another through items. The
 * mitten from the barrels bares the can and the scoop net at the trailer, the nippers free the
 * hose part in the coil, and can and hose part go back to the barrels to give the gasoline for the
 * boat. Steps refer to one another by name in Done and Start, so a renamed step has to be renamed
 * wherever it is tested or started.
 */
#include "levels/level2/rm_riverside/riverside.h"

#include "platform/format.h"

namespace curio::level2 {
namespace {

constexpr const char* AMBIENCE = "common/audio/level2/aud_riverside_env";
// Both bag-part pick-ups in the coil zone switch this same object on.
constexpr const char* BAG_PLUS = "inv_travelbag_plus";

// The boat's answer to a drop that comes too early: its marker dims while the motor rocks.
Action MotorRocks() {
  // The order makes the effect: the marker returns as the last action, after the clip. The can and
  // the screw share this answer.
  return Sequence(Sfx("common/audio/level2/aud_xx_metal_water"), Transparent("spr_motorboat_add"),
                  Clip("anm_motorboat_hh_motor"), Opaque("spr_motorboat_add"));
}

}  // namespace

// The entry and the cut-scenes belong to the location itself; each of the other four helpers adds
// one close-up zone and its steps. DeclareEntry already names cut-scenes that DeclareCutscenes
// declares after it.
void Riverside::Declare() {
  DeclareEntry();
  DeclareCutscenes();
  DeclareMotorboat();
  DeclareBarrels();
  DeclareCoil();
  DeclareTrailer();

  CollectibleItem("get_collect_item_2_1", "spr_riverside_collect_item")
      .InLocation(Remove("spr_riverside_flowing_collect_4"));
  MorphingObject("get_collect_morph_item_2_1", "spr_riverside_collect_morph_item", "obj_riverside_morph");
}

// Decides at each opening which cut-scene is still owed. If the player quits during the crossing
// film, clk_motorboat is done and see_swim is not, so the next opening starts see_swim again. The
// diary works the same way, with clk_travelbag as the step that makes it due.
void Riverside::DeclareEntry() {
  AfterVisit(Ambience({AMBIENCE}));
  // A cut-scene that was cut short by quitting is shown again.
  OnOpen(StartIfOpen("see_flowing"), If(Done("clk_travelbag") && NotDone("see_videodiary"), Start("see_videodiary")),
         If(Done("clk_motorboat"), StartIfOpen("see_swim")));
}

// No press in the location starts these three events. Opening the location can start each of them;
// closing the boat's zone can also start see_swim, and the bag's view see_videodiary.
void Riverside::DeclareCutscenes() {
  // The objective set here has the key see_flowing, and the boat zone's OnClose ends it by that
  // same key, so the two have to stay equal.
  Event("see_flowing")
      .Plays(Interlude({.sound = "common/audio/level2/aud_riverside_floating"},
                       Sequence(Opaque("anm_riverside_flowing"), Clip("anm_riverside_flowing"))),
             Say("bbt_riverside_see_flowing"))
      .InLocation(Remove("anm_riverside_flowing"))
      .Then(Music("common/audio/aud_danger1_mus"), NewObjective("see_flowing"));

  // The gate is enabled as the step's reaction in the location, apart from the GoTo that carries
  // the player over, so the way to the settlement is open on this bank as well.
  Event("see_swim")
      .Plays(StopMusic(), StopAmbience(),
             Film("vid_riverside_swim", {"common/audio/level2/aud_riverside_sailinginandarrival",
                                         "common/audio/level2/aud_riverside_sailinginandarrival_voc"}),
             Say("bbt_riverside_swim"))
      .InLocation(Enable("grm_riverside_settlementgate"), GlowOn("grm_riverside_settlementgate_focus"))
      .Then(GoTo("rm_settlementgate"), Music("common/audio/aud_danger_moment2_mus"));

  // Started by the travel bag's close-up view, wherever the player is; the bag's content is free at once.
  const Action release = Sequence(Visible("spr_travelbag_trailerkey", "spr_travelbag_nippersforhose"),
                                  Enable("spr_travelbag_trailerkey", "spr_travelbag_nippersforhose"));
  // The release is given twice: Instantly frees the key and the nippers without waiting for the
  // film, and InLocation states the same result for the location. Without it neither
  // use_trailerkey nor use_nippersforhose could get its item.
  Event("see_videodiary")
      .Plays(StopMusic(),
             Film("vid_riverside_videodiary",
                  {"common/audio/level2/aud_riverside_videodiary", "common/audio/level2/aud_riverside_videodiary_voc"}),
             Say("bbt_riverside_videodiary"))
      .Instantly(release)
      .InLocation(release);
}

// For the step "clk_motorboatcap" the end event is "clk_motorboatcap_end": the step raises it in
// place of its usual events, and `end` hangs on it. Since `end` can run under either name, it
// should set final states and not changes relative to the present one. The step is returned so
// that the caller can add what it plays.
Step& Riverside::ClickWithEnd(std::string_view step_name, const Zone& zone, std::string_view place, Action end) {
  const std::string end_event = Cat(step_name, "_end");
  return Event(step_name, zone).StartedBy(place).When(end_event).Instantly(end).RaisesInstead(Raise(end_event));
}

// The cap has to come off before the can is accepted, while the screw may be fitted before or
// after that. Whichever of fuel and screw comes second makes the motor ready to be started.
void Riverside::DeclareMotorboat() {
  // The list holds the five steps declared below for this zone; a step added to the zone belongs
  // in it too.
  Zone& boat =
      AddZone("zz_motorboat", "gzz_riverside_motorboat",
              {"get_travelbag", "use_canwithgasoline", "use_propellingscrew", "clk_motorboat", "clk_motorboatcap"},
              {.coin = 9});
  // However the zone was closed, once the motor runs the crossing follows the objective's notice.
  boat.OnClose(If(Done("clk_motorboat") && NotDone("see_swim"), ObjectiveDone("see_flowing"), StartIfOpen("see_swim")));
  // The same coin number as in the zone's settings above.
  Coin(9, boat, "spr_motorboat_collect9");

  // The marker at the motor breathes until the screw is fitted.
  Object("spr_motorboat_add")
      .Animate(Property::Alpha, Eased(Curve::EaseInOut, {{0, 1}, {3, 0}, {6, 1}}), {.loop = true});

  // The bag is shown in two scenes, so its traces are cleared in two places: its picture in the
  // location and its gfx object in the close-up. The other pick-ups follow this split where they
  // have both.
  PickUp("get_travelbag", boat,
         {.item = "inv_travelbag",
          .from = "spr_motorboat_travelbag",
          .picture = "assets/levels/level2/rm_riverside/zz_motorboat/inv/inv_travelbag"})
      .InLocation(Remove("spr_riverside_motorboat_bag"))
      .InZone(Remove("gfx_motorboat_travelbag"));

  // The cap's final offset, (-111, -15), is also the last key of the half-second animation below,
  // so the cap lies in the same spot whether or not the animation was played. In the location its
  // picture moves to X 1117, and the fuelling step later puts it back at 1156. The place for the
  // can takes input from here on.
  ClickWithEnd(
      "clk_motorboatcap", boat, "obj_motorboat_clk_motorboatcap",
      Sequence(CheckZone(boat), Remove("obj_motorboat_clk_motorboatcap"),
               Set("spr_motorboat_cap", Property::Pos, Vec2{-111, -15}), InputOn("obj_motorboat_use_canwithgasoline"),
               Set("spr_riverside_motorboat_cap", Property::X, 1117)))
      .Plays(Locked(Sfx("common/audio/level2/aud_cap_screw2"),
                    Animate("spr_motorboat_cap", Property::Pos, {{0, Vec2{0, 0}}, {0.5, Vec2{-111, -15}}})));

  // Tested in the reactions of both steps below. With the fuel in first, the condition fails for
  // want of the screw, and the screw's own reaction then enables the motor. A step must therefore
  // already count as done when its InZone reaction tests this.
  const Condition motor_ready = Done("use_canwithgasoline", "use_propellingscrew");
  // Once the fuel is in, the cap goes back from (-111, -15) to (0, 0), the reverse of the click
  // that took it off. InZone then sets the same end position without the movement.
  Use("use_canwithgasoline", boat, {.item = "inv_canwithgasoline", .place = "obj_motorboat_use_canwithgasoline"})
      .Needs(Done("clk_motorboatcap"))
      .Refuses("", Say("bbt_motorboat_use_canwithgasoline"), MotorRocks())
      .Plays(Sfx("common/audio/level2/aud_use_canwithgasoline_riverside"), Video("vid_motorboat_fuel"),
             Animate("spr_motorboat_cap", Property::Pos, {{0, Vec2{-111, -15}}, {0.5, Vec2{0, 0}}}))
      .InLocation(Set("spr_riverside_motorboat_cap", Property::X, 1156))
      .InZone(Remove("vid_motorboat_fuel", "obj_motorboat_use_canwithgasoline"),
              Set("spr_motorboat_cap", Property::Pos, Vec2{0, 0}),
              If(motor_ready, Enable("obj_motorboat_clk_motorboat")));

  // There is no Needs here, as the screw does not depend on the cap or the fuel. The clip that
  // fits it is only for show: InZone removes it and leaves the still picture of the motor in its
  // place.
  Use("use_propellingscrew", boat, {.item = "inv_propellingscrew", .place = "obj_motorboat_use_propellingscrew"})
      .Refuses("", Say("bbt_motorboat_use_propellingscrew"), MotorRocks())
      .Plays(Sfx("common/audio/level2/aud_use_propellingscrew_riverside"), Opaque("anm_motorboat_on_motor"),
             Remove("spr_motorboat_add"), Clip("anm_motorboat_on_motor", "on_motor"))
      .InLocation(Opaque("spr_riverside_motorboat_motor"))
      .InZone(Opaque("spr_motorboat_motor"),
              Remove("anm_motorboat_on_motor", "obj_motorboat_use_propellingscrew", "spr_motorboat_add"),
              If(motor_ready, Enable("obj_motorboat_clk_motorboat")));

  // The start clip stays visible at frame 400, so the zone keeps showing the motor as started.
  // Once this step is done, closing the zone meets its OnClose condition and leads to the
  // crossing.
  Click("clk_motorboat", boat, "obj_motorboat_clk_motorboat")
      .Plays(Sfx("common/audio/level2/aud_clk_propellingscrew"), Transparent("anm_motorboat_hh_motor"),
             Opaque("anm_motorboat_start"), Clip("anm_motorboat_start", "start"))
      .InZone(Remove("obj_motorboat_clk_motorboat", "anm_motorboat_hh_motor"), Opaque("anm_motorboat_start"),
              AtFrame("anm_motorboat_start", 400));
}

// The can is set down, its cap and the barrel's cap come off in either order, and the hose then
// joins the two. What comes out is a new object, the can with gasoline, which is picked up as a
// separate step.
void Riverside::DeclareBarrels() {
  const Zone& barrels =
      AddZone("zz_barrels_2", "gzz_riverside_barrels_2",
              {"get_canwithgasoline", "get_mitten", "use_can_2", "use_hosepart_2", "clk_can_2", "clk_capbarrel"},
              {.coin = 10, .frame = FrameKind::NotFrame, .button = Vec2{230, -200}});
  Coin(10, barrels, "spr_barrels_2_collect10");

  // No step guards the mitten. It has to be free, because the can that this zone waits for lies
  // behind the branches that the mitten moves at the trailer.
  PickUp("get_mitten", barrels, {.item = "inv_mitten", .from = "spr_barrels_2_mitten"})
      .InLocation(Remove("spr_riverside_barrels_2_mitten"))
      .InZone(Remove("gfx_barrels_2_mitten"));

  // The hose needs both caps off. If the barrel's cap is the second to go, the check here opens
  // the hose's place; if it is the first, the check fails and clk_can_2 opens the place later.
  ClickWithEnd(
      "clk_capbarrel", barrels, "obj_barrels_2_clk_capbarrel",
      Sequence(CheckZone(barrels), Remove("obj_barrels_2_clk_capbarrel"),
               If(Done("clk_can_2"), InputOn("obj_barrels_2_use_hosepart_2")), AtFrame("anm_barrels_2_clk_bung", 300),
               Set("spr_riverside_barrels_2_cap", Property::Pos, Vec2{366, 372})))
      .Plays(Locked(Sfx("common/audio/level2/aud_cap_screw"), Clip("anm_barrels_2_clk_bung", "bung")));

  // The can's cap gets its input only now, so it cannot be pressed before the can stands there.
  Use("use_can_2", barrels, {.item = "inv_can_2", .place = "obj_barrels_2_use_can_2"})
      .Plays(Sfx("common/audio/level2/aud_use_can_2_riverside"), FadeIn("anm_barrels_2_canister"))
      .InLocation(Opaque("spr_riverside_barrels_2_canister"))
      .InZone(InputOn("obj_barrels_2_clk_can_2"), Remove("obj_barrels_2_use_can_2"), Opaque("anm_barrels_2_canister"));

  // The counterpart of the check in clk_capbarrel, for when the can's cap is the second to come
  // off. In the location the closed cap gives way to the other cap picture, and the hose step
  // swaps the two back.
  Click("clk_can_2", barrels, "obj_barrels_2_clk_can_2")
      .Plays(Sfx("common/audio/level2/aud_cap_screw1"), Clip("anm_barrels_2_canister", "canister"))
      .InZone(Remove("obj_barrels_2_clk_can_2"), If(Done("clk_capbarrel"), InputOn("obj_barrels_2_use_hosepart_2"),
                                                    AtFrame("anm_barrels_2_clk_bung", 250)))
      .InLocation(Transparent("spr_riverside_barrels_2_canister_cap"), Opaque("spr_riverside_barrels_2_canister_cap1"));

  // Needs repeats the two conditions that open this place, so the step itself also insists on both
  // caps being off. Its InZone removes the old canister pictures and puts the full can there,
  // visible and ready to be pressed; without that InputOn, get_canwithgasoline could not be
  // started by a press.
  Use("use_hosepart_2", barrels, {.item = "inv_hosepart_2", .place = "obj_barrels_2_use_hosepart_2"})
      .Needs(Done("clk_capbarrel", "clk_can_2"))
      .Plays(Sfx("common/audio/level2/aud_use_hosepart_2_riverside"), Visible("anm_barrels_2_use_tube"),
             Invisible("anm_barrels_2_canister"), Clip("anm_barrels_2_use_tube", "tube"))
      .InLocation(Opaque("spr_riverside_barrels_2_hose", "spr_riverside_barrels_2_canister_cap"),
                  Transparent("spr_riverside_barrels_2_canister_cap1"))
      .InZone(InputOn("spr_barrels_2_canwithgasoline"), Opaque("spr_barrels_2_canwithgasoline"),
              Activate("gfx_barrels_2_canwithgasoline"),
              Remove("obj_barrels_2_use_hosepart_2", "anm_barrels_2_canister", "spr_barrels_2_canister",
                     "spr_barrels_2_canister_over", "spr_barrels_2_cup3"),
              Visible("anm_barrels_2_use_tube"), AtFrame("anm_barrels_2_use_tube", 400));

  // The canister that use_can_2 showed in the location goes away only here, when the full can is
  // taken. The item then goes to the boat's use_canwithgasoline.
  PickUp("get_canwithgasoline", barrels, {.item = "inv_canwithgasoline", .from = "spr_barrels_2_canwithgasoline"})
      .InLocation(Remove("spr_riverside_barrels_2_canister"))
      .InZone(Remove("gfx_barrels_2_canwithgasoline"));
}

// Three separate finds: one bag part can be taken at once, the other needs the scoop net and the
// hose part needs the nippers. The two tool steps end by starting the matching pick-up themselves.
void Riverside::DeclareCoil() {
  const Zone& coil =
      AddZone("zz_coil_2", "gzz_riverside_coil_2",
              {"get_hosepart_2", "get_bagpart_2_1", "get_bagpart_2_2", "use_scoopnet", "use_nippersforhose"});

  PickUp("get_bagpart_2_1", coil, {.item = "inv_bagpart_2_1", .from = "spr_coil_2_bagpart_2_1"})
      .Instantly(PlusOn(BAG_PLUS))
      .InLocation(Remove("spr_riverside_coil_2_el"))
      .InZone(Remove("gfx_coil_2_bagpart_2_1"));

  // The second clasp floats out of reach until the scoop net fishes it out, and then flies into the bar.
  Use("use_scoopnet", coil, {.item = "inv_scoopnet", .place = "obj_coil_2_use_scoopnet"})
      .Refuses("", Say("bbt_coil_2_use_scoopnet"), Sfx("common/audio/level2/aud_xx_fish"),
               Transparent("anm_coil_2_fish"), Opaque("anm_coil_2_fish_xx"), Clip("anm_coil_2_fish_xx", "fish_xx"),
               Opaque("anm_coil_2_fish"), Transparent("anm_coil_2_fish_xx"))
      .Plays(Sfx("common/audio/level2/aud_use_scoopnet_riverside"), Remove("anm_coil_2_add_detail"),
             Invisible("vid_coil_2_bagpart_2_2"), Visible("vid_coil_2_sachet_add", "vid_coil_2_sachet"),
             Meanwhile(Video("vid_coil_2_sachet_add")), Video("vid_coil_2_sachet"))
      .InZone(Remove("vid_coil_2_bagpart_2_2", "vid_coil_2_sachet_add", "vid_coil_2_sachet"),
              Enable("spr_coil_2_bagpart_2_2"), Opaque("spr_coil_2_bagpart_2_2"),
              Remove("obj_coil_2_use_scoopnet", "anm_coil_2_add_detail"))
      .Then(Start("get_bagpart_2_2"));

  // The scoop net's step starts this pick-up. It also enables the part and makes it opaque, so the
  // part can be pressed as well, should that start be cut short.
  PickUp("get_bagpart_2_2", coil, {.item = "inv_bagpart_2_2", .from = "spr_coil_2_bagpart_2_2"})
      .Instantly(PlusOn(BAG_PLUS))
      .InZone(Remove("gfx_coil_2_bagpart_2_2"));

  // The hose part is tangled in the coil until the nippers cut it free; it then flies into the bar.
  Use("use_nippersforhose", coil, {.item = "inv_nippersforhose", .place = "obj_coil_2_use_nippersforhose"})
      .Refuses("bbt_coil_2_use_nippersforhose", Sfx("common/audio/level2/aud_xx_hose"), Video("vid_coil_2_nippers_xx"))
      .Plays(Sfx("common/audio/level2/aud_use_nippersforhose_riverside"), Remove("vid_coil_2_nippers_xx"),
             Opaque("vid_coil_2_nipers"), Video("vid_coil_2_nipers"))
      .InZone(Opaque("spr_coil_2_hosepart_2_2", "spr_coil_2_hosepart_2"), Enable("spr_coil_2_hosepart_2"),
              Remove("obj_coil_2_use_nippersforhose", "vid_coil_2_nipers", "vid_coil_2_nippers_xx"))
      .Then(Start("get_hosepart_2"));

  // Started by the nippers' step in the same way; the item is the one that use_hosepart_2 takes at
  // the barrels.
  PickUp("get_hosepart_2", coil, {.item = "inv_hosepart_2", .from = "spr_coil_2_hosepart_2"})
      .InZone(Remove("gfx_coil_2_hosepart_2"));
}

// Two chains that do not wait for each other: the mitten bares the scoop net and the can, while
// the key and then a click open the trailer and the way to its puzzle.
void Riverside::DeclareTrailer() {
  const Zone& trailer = AddZone("zz_trailer_2", "gzz_riverside_trailer_2",
                                {"get_can_2", "get_scoopnet", "use_mitten", "use_trailerkey", "clk_trailerkey"});

  // Only the mitten moves the thorny branches aside; the two branch areas of the scene never take a press.
  Use("use_mitten", trailer, {.item = "inv_mitten", .place = "obj_trailer_2_use_mitten"})
      .Refuses("", Say("bbt_trailer_2_use_mitten"), Sfx("common/audio/level2/aud_xx_branches"),
               Clip("anm_trailer_2_xx_branch", "click_branch"))
      .Plays(Sfx("common/audio/level2/aud_use_mitten_riverside"), Invisible("anm_trailer_2_xx_branch"),
             Visible("anm_trailer_2_use_mitten"), Clip("anm_trailer_2_use_mitten", "move_branch"))
      .InZone(Remove("obj_trailer_2_use_mitten", "anm_trailer_2_xx_branch"), Visible("anm_trailer_2_use_mitten"),
              AtFrame("anm_trailer_2_use_mitten", 300), Enable("spr_trailer_2_scoopnet", "spr_trailer_2_can_2"));

  // Enabled by use_mitten together with the can. The net is what use_scoopnet takes in the coil
  // zone.
  PickUp("get_scoopnet", trailer, {.item = "inv_scoopnet", .from = "spr_trailer_2_scoopnet"})
      .InLocation(Remove("spr_riverside_trailer_2_nettle"))
      .InZone(Remove("gfx_trailer_2_scoopnet"));

  PickUp("get_can_2", trailer, {.item = "inv_can_2", .from = "spr_trailer_2_can_2"})
      .InLocation(Remove("spr_riverside_trailer_2_can"))
      .InZone(Remove("gfx_trailer_2_can_2"));

  // The key only unlocks. The refusal's clip is removed at once so that it does not show beside
  // the key's own clip, the cover is made opaque, and the place for clk_trailerkey gets its input
  // at the end.
  Use("use_trailerkey", trailer, {.item = "inv_trailerkey", .place = "obj_trailer_2_use_trailerkey"})
      .Refuses("", Say("bbt_trailer_2_use_trailerkey"), Sfx("common/audio/level2/aud_xx_trailer"),
               Clip("anm_trailer_2_xx_trailer", "click_locker"))
      .Instantly(Remove("anm_trailer_2_xx_trailer"), Opaque("anm_trailer_2_use_key", "spr_trailer_2_cover"))
      .Plays(Sfx("common/audio/level2/aud_use_trailerkey_riverside"), Visible("anm_trailer_2_use_key"),
             Clip("anm_trailer_2_use_key", "open_locker"))
      .InLocation(Remove("spr_riverside_trailer_2_lock"))
      .InZone(Remove("obj_trailer_2_use_trailerkey"), Visible("anm_trailer_2_use_key"),
              AtFrame("anm_trailer_2_use_key", 300), InputOn("obj_trailer_2_clk_trailerkey"));

  // The trailer opens in a step of its own after the key. The cover is removed in Plays and again
  // in InLocation, so it is gone even where the opening is not played. The region enabled here is
  // the one that leads to the puzzle below.
  Click("clk_trailerkey", trailer, "obj_trailer_2_clk_trailerkey")
      .Plays(Sfx("common/audio/level2/aud_open_metal_tent"), Remove("spr_trailer_2_cover"),
             Visible("anm_trailer_2_clk_open"), Invisible("anm_trailer_2_xx_trailer"),
             Clip("anm_trailer_2_clk_open", "open"))
      .InZone(Remove("obj_trailer_2_clk_trailerkey", "anm_trailer_2_xx_trailer"), Visible("anm_trailer_2_clk_open"),
              AtFrame("anm_trailer_2_clk_open", 300))
      .InLocation(Enable("gho_riverside_oftrailer"), Remove("spr_riverside_trailer_2_close", "spr_trailer_2_cover"),
                  Opaque("spr_riverside_trailer_2_open"));

  // The region named here is the one that clk_trailerkey enables, so the puzzle is out of reach
  // until the trailer is open.
  PuzzleBehind("win_oftrailer", "ho_oftrailer", "gho_riverside_oftrailer");
}

}  // namespace curio::level2
