/*
 * Declares the first place of the bonus chapter as a set of named steps: what starts each one,
 * what it plays and what it leaves changed in the place and in its close-up zone. Progress is
 * driven by objects: a step enables the sprite, press area or gate that a later step needs. Steps
 * refer to each other by plain strings in Done, NotDone and Start, so a renamed step has to be
 * changed wherever its name appears. Items cross between the zones, which makes the four zones one
 * chain and not four separate puzzles.
 */
#include "levels/levelext/rm_cablewaystop_4/cableway_stop.h"

namespace curio::levelext {
namespace {

constexpr const char* AMBIENCE = "common/audio/level1/aud_cablewaystop_env";
constexpr const char* ELF_NOISE = "common/audio/level1/aud_elf_smal_env";
constexpr const char* SIZZLE = "common/audio/levelext/aud_sizzle_env";
constexpr const char* CROWS = "common/audio/levelext/aud_crows_env";
// Shared by the closing of a zone and by the step that silences it, so the noise dies away at the
// same pace in both cases.
constexpr double ZONE_FADE = 1;

// A zone's own noise plays while it is open, until the step that silences it for good.
void LoopsUntil(Zone& zone, const char* path, const char* silencing_step) {
  // Both handlers test the step when they run, so once it is done neither touches the loop again.
  // They act only on opening and closing: a step finished while the zone is open has to stop the
  // loop itself, as get_elf_4, clk_bucket_4 and use_elf_4_1 do.
  zone.OnPreOpen(If(NotDone(silencing_step), Loop(path)))
      .OnPreClose(If(NotDone(silencing_step), StopLoop(path, ZONE_FADE)));
}

}  // namespace

// The parts depend on each other across zones. The truck's box gives the magnet that lifts the
// bucket in the gap, and the truck's elf clears the thicket, where the mitten and then the knife
// lead to the valve. Bucket and valve put out the fire, the handle from its ashes opens the
// truck's door, and the van behind that door can then be searched. Before moving an item, check
// that it can still be reached ahead of the step that uses it.
void CablewayStop::Declare() {
  DeclareEntry();
  DeclareGap();
  DeclareTruck();
  DeclareBurnt();
  DeclareThicket();
  MorphingObject("get_collect_morph_item_4_1", "spr_cablewaystop_4_collect_morph_item", "obj_cablewaystop_4_morph");
}

void CablewayStop::DeclareEntry() {
  // The stop stays dark until the intro has been seen.
  AfterVisit(If(NotDone("see_introext"), Set("rm_cablewaystop_4", Property::Tint, 0)));
  // On the first visit the intro has not been seen yet, so the ambience is started by the cut
  // scene's own last part; this line serves later visits.
  OnOpen(If(Done("see_introext"), Ambience({AMBIENCE})));

  // The cut scene also enables the press area on the hill, so see_smokehill cannot be started
  // before the film has been shown.
  CutScene("see_introext")
      .Plays(StopAmbience(), StopMusic(),
             Film("vid_cablewaystop_4_intro", {"common/audio/levelext/aud_cablewaystop_4_intro",
                                               "common/audio/levelext/aud_cablewaystop_4_intro_voc"}))
      .InLocation(Set("rm_cablewaystop_4", Property::Tint, 1), Enable("obj_cablewaystop_4_clk_see_smokehill"))
      .Then(Ambience({AMBIENCE}), Music("common/audio/aud_danger_moment3_mus"));

  // The hill's press area lies over every gate, so the smoke is seen before anything else is done here.
  Event("see_smokehill")
      .StartedBy("obj_cablewaystop_4_clk_see_smokehill")
      .Plays(Interlude({"common/audio/levelext/aud_cablewaystop_4_smokeonhill",
                        "common/audio/levelext/aud_cablewaystop_4_smokeonhill_voc"},
                       Sequence(Meanwhile(After(0.5, Subtitle("sub_cablewaystop_4_smokehill_1"))),
                                Opaque("anm_cablewaystop_4_smokehill"), Clip("anm_cablewaystop_4_smokehill", "back"))),
             Say("bbt_cablewaystop_4_see_smokehill"))
      .InLocation(Remove("obj_cablewaystop_4_clk_see_smokehill", "anm_cablewaystop_4_smokehill"))
      .Then(Music("common/audio/aud_danger3_mus"), NewObjective("see_smokehill"));
}

void CablewayStop::DeclareGap() {
  const Zone& gap = AddZone("zz_gap", "gzz_cablewaystop_4_gap",
                            {"get_number_4_1", "get_toolbox_4", "get_bucket_4", "use_electromagnet", "use_plank_4"});

  // The number is drawn twice, small in the place and large in the zone. Both pictures have to go,
  // or it would still seem to lie in one of them after it was taken. The other pick-ups with two
  // pictures follow the same pattern.
  PickUp("get_number_4_1", gap, {.item = "inv_number_4_1", .from = "spr_gap_number_4_1"})
      .InLocation(Remove("spr_cablewaystop_4_gap_button_1"))
      .InZone(Remove("gfx_gap_number_4_1"));

  // The number lies on the toolbox's lid: taking the box takes it too.
  PickUp("get_toolbox_4", gap,
         {.item = "inv_toolbox_4",
          .from = "spr_gap_toolbox_4",
          .picture = "assets/levels/levelext/rm_cablewaystop_4/zz_gap/inv/inv_toolbox_4"})
      .Plays(If(NotDone("get_number_4_1"), Start("get_number_4_1")))
      .InLocation(Remove("spr_cablewaystop_4_gap_toolbox"))
      .InZone(Remove("gfx_gap_toolbox_4"));

  // The clip shows the bucket coming up, after which the animation is exchanged for a still
  // sprite. That sprite has to be enabled before get_bucket_4 starts, because the pick-up takes
  // the item from it.
  Use("use_electromagnet", gap, {.item = "inv_electromagnet", .place = "obj_gap_use_electromagnet"})
      .Plays(Sfx("common/audio/levelext/aud_use_electromagnet_cablewaystop_4"), Clip("anm_gap_bucket", "bucket"))
      .InZone(Remove("anm_gap_bucket", "obj_gap_use_electromagnet"), Enable("spr_gap_bucket_4"),
              Opaque("spr_gap_bucket_4"))
      .Then(Start("get_bucket_4"));

  // Brought up by the magnet, and taken at once.
  PickUp("get_bucket_4", gap, {.item = "inv_bucket_4", .from = "spr_gap_bucket_4"})
      .InLocation(Remove("spr_cablewaystop_4_bucket"))
      .InZone(Remove("gfx_gap_bucket_4"));

  // This opens the way to the mansion by enabling its gate and lighting the gate's glow. The
  // zone's end state names both the opacity and frame 450 of the board, so the laid plank does not
  // depend on the clip having just been played. Other steps that leave an animation standing at
  // its end do the same.
  Use("use_plank_4", gap, {.item = "inv_plank_4", .place = "obj_gap_use_plank_4"})
      .Plays(Sfx("common/audio/levelext/aud_use_plank_4_cablewaystop_4"), Clip("anm_gap_board", "board"))
      .InLocation(Opaque("spr_cablewaystop_4_gap_bar"), Enable("grm_cablewaystop_4_mansion_4"),
                  GlowOn("grm_cablewaystop_4_mansion_4_focus"))
      .InZone(Opaque("anm_gap_board"), AtFrame("anm_gap_board", 450), Remove("obj_gap_use_plank_4"));
}

void CablewayStop::DeclareTruck() {
  // The zone is needed at two points of the chain: early for the elf and the box, and again when
  // the handle has been found under the burnt logs. It is held by a plain reference because
  // LoopsUntil adds handlers to it.
  Zone& truck = AddZone("zz_truck_4", "gzz_cablewaystop_4_truck_4",
                        {"get_electromagnet", "get_elf_4", "get_filtermask", "get_mitten_4", "use_wrench_4",
                         "use_vanhandle", "clk_vanhandlext"});
  LoopsUntil(truck, ELF_NOISE, "get_elf_4");

  // The zone is still open when the elf is taken, so the noise is stopped here and not left to the
  // closing handler.
  PickUp("get_elf_4", truck, {.item = "inv_elf_4", .from = "vid_truck_4_elf_4"})
      .InLocation(Remove("vid_cablewaystop_4_truck_4_elf"))
      .InZone(Remove("gfx_truck_4_elf_4"))
      .Then(StopLoop(ELF_NOISE, ZONE_FADE));

  // The opened box enables the mask and the mitten but not the magnet, which waits until the mask
  // has been taken. The cover and the opening animation are removed at the end, leaving the items'
  // own sprites to be pressed.
  Use("use_wrench_4", truck, {.item = "inv_wrench_4", .place = "obj_truck_4_use_wrench_4"})
      .Refuses("bbt_truck_4_use_wrench_4", Sfx("common/audio/levelext/aud_xx_metal_panel"),
               Clip("anm_truck_4_cover", "xx_cower"))
      .Plays(Sfx("common/audio/levelext/aud_use_wrench_4_cablewaystop_4"), Remove("anm_truck_4_cover"),
             Opaque("anm_truck_4_box_open"), Clip("anm_truck_4_box_open", "open_2"))
      .InLocation(Remove("spr_cablewaystop_4_truck_4_cover"))
      .InZone(Enable("spr_truck_4_filtermask", "spr_truck_4_mitten_4"),
              Remove("obj_truck_4_use_wrench_4", "anm_truck_4_cover", "anm_truck_4_box_open"));

  // The mask lies on the magnet.
  PickUp("get_filtermask", truck, {.item = "inv_filtermask", .from = "spr_truck_4_filtermask"})
      .Instantly(PlusOn("inv_stairs_plus"))
      .InLocation(Remove("spr_cablewaystop_4_truck_4_mask"))
      .InZone(Remove("gfx_truck_4_filtermask"), Enable("spr_truck_4_electromagnet"));

  // Can be taken before or after the mask, as both are enabled together by the wrench.
  PickUp("get_mitten_4", truck, {.item = "inv_mitten_4", .from = "spr_truck_4_mitten_4"})
      .InLocation(Remove("spr_cablewaystop_4_truck_4_glove"))
      .InZone(Remove("gfx_truck_4_mitten_4"));

  // Its sprite is enabled by get_filtermask, so the order is always wrench, mask, magnet.
  PickUp("get_electromagnet", truck, {.item = "inv_electromagnet", .from = "spr_truck_4_electromagnet"})
      .InLocation(Remove("spr_cablewaystop_4_truck_4_magnet"))
      .InZone(Remove("gfx_truck_4_electromagnet"));

  // Fitting the handle does not open the door yet; it enables a press area for clk_vanhandlext.
  // The animation used for the refusal is hidden on success, since it would otherwise be drawn
  // together with the fitted handle.
  Use("use_vanhandle", truck, {.item = "inv_vanhandle", .place = "obj_truck_4_use_vanhandle"})
      .Refuses("bbt_truck_4_use_vanhandle", Sfx("common/audio/levelext/aud_xx_metal_clang"),
               Clip("anm_truck_4_xx", "xx_handle"))
      .Plays(Sfx("common/audio/levelext/aud_use_vanhandle_cablewaystop_4"), Transparent("anm_truck_4_xx"),
             Opaque("anm_truck_4_handle"), Clip("anm_truck_4_handle", "handle"))
      .InZone(Transparent("anm_truck_4_xx"), Opaque("anm_truck_4_handle"), Enable("obj_truck_4_clk_vanhandlext"),
              Remove("obj_truck_4_use_vanhandle"));

  // Opening the door swaps the closed picture in the place for the open one and enables the gate
  // to the van's search. No other step here enables that gate.
  Click("clk_vanhandlext", truck, "obj_truck_4_clk_vanhandlext")
      .Plays(Sfx("common/audio/levelext/aud_open_truck"), Transparent("anm_truck_4_handle"), Opaque("anm_truck_4_open"),
             Clip("anm_truck_4_open", "open"))
      .InZone(Opaque("anm_truck_4_open"), AtFrame("anm_truck_4_open", 450),
              Remove("anm_truck_4_handle", "obj_truck_4_clk_vanhandlext"))
      .InLocation(Opaque("obj_cablewaystop_4_truck_4_door_open"), Remove("spr_cablewaystop_4_truck_4_door_close"),
                  Enable("gho_cablewaystop_4_ofvan_4"));

  // Ties the gate to the puzzle behind it and to the step that marks it won. Declaring it does not
  // open it: clk_vanhandlext does that.
  PuzzleBehind("win_ofvan_4", "ho_ofvan_4", "gho_cablewaystop_4_ofvan_4");
}

void CablewayStop::DeclareBurnt() {
  // The coin's number is given both here and to Coin below; keep the two equal.
  Zone& burnt = AddZone("zz_burnt", "gzz_cablewaystop_4_burnt",
                        {"get_vanhandle", "get_locksmithbadge_4_1", "use_bucket_4", "use_valve_4"}, {.coin = 25});
  LoopsUntil(burnt, SIZZLE, "clk_bucket_4");
  Coin(25, burnt, "spr_burnt_collect_2_1");

  // This badge has no picture of its own in the place to remove, only the one in the zone. Both
  // badges, this one and the one in the thicket, turn on the same plus at the toolbox, so they can
  // be taken in either order.
  PickUp("get_locksmithbadge_4_1", burnt, {.item = "inv_locksmithbadge_4_1", .from = "spr_burnt_locksmithbadge_4_1"})
      .Instantly(PlusOn("inv_toolbox_4_plus"))
      .InZone(Remove("gfx_burnt_locksmithbadge_4_1"));

  // The bucket and the valve go on in either order; the second of them lets the water run.
  Use("use_bucket_4", burnt, {.item = "inv_bucket_4", .place = "obj_burnt_use_bucket_4"})
      .Refuses("bbt_burnt_use_bucket_4", Sfx("common/audio/levelext/aud_xx_sizzle"),
               Clip("anm_burnt_burnt_xx", "xx_fire"))
      .Plays(Sfx("common/audio/levelext/aud_use_bucket_4_cablewaystop_4"),
             Animate("spr_burnt_bucket_4", Property::Alpha, {{0, 0}, {0.3, 1}}))
      .InZone(If(Done("use_valve_4"), Enable("obj_burnt_clk_valve_4")), Opaque("spr_burnt_bucket_4"),
              Remove("obj_burnt_use_bucket_4"));

  // Each of the two steps looks for the other. If the valve goes on first, use_bucket_4 is not
  // done and nothing is enabled here; the bucket then finds use_valve_4 done and enables the press
  // area. The refusal fades a hint of the tap in by 0.4 seconds and out by 0.8, and that hint is
  // removed at once on success so that it cannot show along with the real valve.
  Use("use_valve_4", burnt, {.item = "inv_valve_4", .place = "obj_burnt_use_valve_4"})
      .Refuses("bbt_burnt_use_valve_4",
               Animate("spr_burnt_add_tap", Property::Alpha, Eased(Curve::EaseInOut, {{0, 0}, {0.4, 1}, {0.8, 0}})))
      .Instantly(Remove("spr_burnt_add_tap"))
      .Plays(Sfx("common/audio/levelext/aud_use_valve_4_cablewaystop_4"),
             Animate("spr_burnt_valve_4", Property::Alpha, {{0, 0}, {0.3, 1}}))
      .InZone(If(Done("use_bucket_4"), Enable("obj_burnt_clk_valve_4")), Remove("obj_burnt_use_valve_4"),
              Opaque("spr_burnt_valve_4"));

  // The film takes the place of the separate bucket and valve sprites, which are hidden before it
  // starts and removed after it. Next to be seen is vid_burnt_use_bucket_4, shown here but not
  // played until the bucket is pressed in clk_bucket_4.
  Click("clk_valve_4", burnt, "obj_burnt_clk_valve_4")
      .Plays(Sfx("common/audio/levelext/aud_pour_water_bucket"), Transparent("spr_burnt_valve_4", "spr_burnt_bucket_4"),
             Opaque("vid_burnt_use_valve"), Video("vid_burnt_use_valve"))
      .InZone(Remove("obj_burnt_clk_valve_4", "vid_burnt_use_valve", "spr_burnt_bucket_4", "spr_burnt_valve_4"),
              Opaque("spr_burnt_valve_4_2", "vid_burnt_use_bucket_4"), Enable("obj_burnt_clk_bucket_4"));

  // The flames keep their full strength for the first 1.4 seconds of the film and are gone at 1.7.
  // Their fade runs beside the film, since waiting for it would delay the water. The zone is still
  // open at the end, so the sizzle is stopped by hand.
  Click("clk_bucket_4", burnt, "obj_burnt_clk_bucket_4")
      .Plays(Sfx("common/audio/levelext/aud_water_burst"),
             Meanwhile(Animate("anm_burnt_burnt", Property::Alpha, {{0, 1}, {1.4, 1}, {1.7, 0}})),
             Video("vid_burnt_use_bucket_4"))
      .InZone(Remove("obj_burnt_clk_bucket_4", "anm_burnt_burnt", "vid_burnt_use_bucket_4"),
              Enable("obj_burnt_clk_burnt"))
      .InLocation(Remove("spr_cablewaystop_4_burnt_add"))
      .Then(StopLoop(SIZZLE, ZONE_FADE));

  // The handle's sprite is enabled only here, so it cannot be taken while the logs still cover it.
  Click("clk_burnt", burnt, "obj_burnt_clk_burnt")
      .Plays(Sfx("common/audio/levelext/aud_move_log"), Clip("anm_burnt_coals_away", "coals_away"))
      .InZone(Remove("obj_burnt_clk_burnt"), Opaque("anm_burnt_coals_away"), AtFrame("anm_burnt_coals_away", 450),
              Enable("spr_burnt_vanhandle"))
      .InLocation(Remove("spr_cablewaystop_4_burnt_firewood"));

  // The handle goes back to the truck's zone, where use_vanhandle needs it.
  PickUp("get_vanhandle", burnt, {.item = "inv_vanhandle", .from = "spr_burnt_vanhandle"})
      .InLocation(Remove("spr_cablewaystop_4_burnt_handle"))
      .InZone(Remove("gfx_burnt_vanhandle"));
}

void CablewayStop::DeclareThicket() {
  // Everything here waits for the crows to leave: use_elf_4_1 enables the badge and the place for
  // the mitten, the mitten uncovers the knife, and the knife uncovers the valve.
  Zone& thicket = AddZone("zz_thicket", "gzz_cablewaystop_4_thicket",
                          {"get_valve_4", "get_locksmithbadge_4_2", "get_jackknife", "use_elf_4_1", "use_mitten_4_1"});
  // The elf's refusal handles this loop as well. It silences the crows for the film of the
  // disturbed birds and starts them again only if the zone is still open; if it had been closed
  // meanwhile, the closing handler would already have run and the noise would go on outside.
  LoopsUntil(thicket, CROWS, "use_elf_4_1");

  // The elf scares the crows off and comes back to the bar; he has three more tasks in the chapter.
  Use("use_elf_4_1", thicket, {.item = "inv_elf_4", .place = "obj_thicket_use_elf_4", .kept = true})
      .Refuses("", StopLoop(CROWS, ZONE_FADE), Say("bbt_thicket_use_elf_4"), Sfx("common/audio/level2/aud_xx_crows"),
               Transparent("vid_thicket_birds_loop"), Opaque("vid_thicket_birds_clk"), Video("vid_thicket_birds_clk"),
               Transparent("vid_thicket_birds_clk"), Opaque("vid_thicket_birds_loop"),
               If(thicket.IsOpen(), Loop(CROWS)))
      .Plays(TakeAway("inv_elf_4"), StopLoop(CROWS, ZONE_FADE),
             Sfx("common/audio/levelext/aud_use_elf_4_cablewaystop_4"),
             Transparent("vid_thicket_birds_loop", "vid_thicket_birds_clk"), Opaque("vid_thicket_birds_use_elf"),
             Video("vid_thicket_birds_use_elf"))
      .InLocation(Remove("vid_cablewaystop_4_birds_loop"))
      .InZone(Enable("obj_thicket_use_mitten_4", "spr_thicket_locksmithbadge_4_2"),
              Opaque("spr_thicket_locksmithbadge_4_2"),
              Remove("obj_thicket_use_elf_4", "vid_thicket_birds_loop", "vid_thicket_birds_clk",
                     "vid_thicket_birds_use_elf"))
      .Then(Give("inv_elf_4"));

  // Enabled by the same step as the place for the mitten, so it need not wait until the thorns are
  // cleared.
  PickUp("get_locksmithbadge_4_2", thicket,
         {.item = "inv_locksmithbadge_4_2", .from = "spr_thicket_locksmithbadge_4_2"})
      .Instantly(PlusOn("inv_toolbox_4_plus"))
      .InLocation(Remove("spr_cablewaystop_4_thicket_badge_2"))
      .InZone(Remove("gfx_thicket_locksmithbadge_4_2"));

  // With the crows gone the mitten clears the thorns; it stays in the bar for the greenhouse.
  Use("use_mitten_4_1", thicket, {.item = "inv_mitten_4", .place = "obj_thicket_use_mitten_4", .kept = true})
      .Needs(Done("use_elf_4_1"))
      .Refuses("bbt_thicket_use_mitten_4", Sfx("common/audio/levelext/aud_xx_bush"),
               Meanwhile(Clip("anm_thicket_xx1", "xx1")), Clip("anm_thicket_xx", "xx"))
      .Plays(Sfx("common/audio/levelext/aud_use_mitten_4_cablewaystop_4"), Transparent("obj_thicket_anims"),
             Opaque("anm_thicket_glove"), Clip("anm_thicket_glove", "glove"))
      .InLocation(Remove("spr_cablewaystop_4_thicket_leafs"))
      .InZone(Remove("obj_thicket_use_mitten_4", "obj_thicket_anims"), Opaque("anm_thicket_glove"),
              AtFrame("anm_thicket_glove", 450), Enable("spr_thicket_jackknife"));

  // The valve's sprite is enabled by this pick-up, so the knife has to be taken first even though
  // only the valve is needed for the fire.
  PickUp("get_jackknife", thicket,
         {.item = "inv_jackknife",
          .from = "spr_thicket_jackknife",
          .picture = "assets/levels/levelext/rm_cablewaystop_4/zz_thicket/inv/inv_jackknife"})
      .InLocation(Remove("spr_cablewaystop_4_thicket_jackknife"))
      .InZone(Remove("gfx_thicket_jackknife"), Enable("spr_thicket_valve_4"));

  // The last item of the thicket's chain; use_valve_4 at the fire takes it.
  PickUp("get_valve_4", thicket, {.item = "inv_valve_4", .from = "spr_thicket_valve_4"})
      .InLocation(Remove("spr_cablewaystop_4_thicket_valve_4"))
      .InZone(Remove("gfx_thicket_valve_4"));
}

}  // namespace curio::levelext
