/*
 * Sets up the story steps of the settlement gate: Sam's first talk, his return once Marta is free,
 * and the door, barrier, carriage, tent and statue between which the items travel. Declare calls a
 * method per area; the door's zone is passed on to Sam's return, which settles whether that zone
 * may go. Steps wait for one another in two ways, through Needs conditions and through objects
 * that an earlier step enables. Two scenes open the ways onward: see_openbarrier the one to the
 * grim glade, see_glad_sam the one to the settlement. DOOR_OPEN keeps the opened slide across
 * loads.
 */
#include "levels/level2/rm_settlementgate/settlementgate.h"

#include "framework/core/navigation.h"
#include "framework/core/trace.h"
#include "levels/kit/saved_field.h"
#include "levels/level2/marta_away.h"
#include "levels/level2/planks.h"
#include "platform/format.h"

namespace curio::level2 {
namespace {

constexpr const char* AMBIENCE = "common/audio/level2/aud_settlementgate_env";
// The loop is started in DeclareEntry and stopped by name at the end of see_openbarrier; with two
// different names it would go on humming after the barrier is open.
constexpr const char* HUM = "common/audio/level2/aud_electr1_env";
// Three pick-ups turn on this mark, one toy part each: get_toypart_2_1 at the barrier,
// get_toypart_2_2 in the tent and get_toypart_2_3 at the statue. They can come in different
// orders, so none of them waits for another.
constexpr const char* TOY_PLUS = "inv_toy_2_plus";

// The slide in the door with the window has been opened once.
const SavedField<bool> DOOR_OPEN{"opn_settlementgate", "clk_door"};

// Sam's lips follow his head, not a mouth of their own.
Action SamLips(int phrase) {
  // Phrase 2 gives vid_settlementgate_sam_2. One pose, anm_settlementgate_sem, serves all three
  // phrases, so the anchor's target is fixed here and not passed in.
  return Change({Cat("vid_settlementgate_sam_", phrase)},
                [](const ObjectRef& video) { video.Anchor("head1").AttachTo("anm_settlementgate_sem"); });
}

// Once both keys are in, the barrier's hatch stands open and the puzzle behind it can be played.
// Either key may go in first; the second one opens the hatch.
const OpenedByLast HATCH{
    .parts = {"use_turningknob_2", "use_trianglekey_2"},
    .plays = Sequence(Sfx("common/audio/level1/aud_open_metal_med"),
                      Transparent("anm_barrier_round_key", "anm_barrier_triangle_key", "anm_barrier_door_hh"),
                      Opaque("anm_barrier_open"), Clip("anm_barrier_open", "open")),
    .in_location = Sequence(Enable("gmg_settlementgate_ofbarrier"), Remove("spr_settlementgate_barrier_close"),
                            Opaque("spr_settlementgate_barrier_open")),
    .in_zone = Sequence(Remove("anm_barrier_door_hh"), Opaque("anm_barrier_open"), AtFrame("anm_barrier_open", 350))};

// A key of the hatch, with the animation that puts it in and the pictures that it leaves in the gate and the zone.
struct HatchKey {
  // Names the Use event, and has to appear unchanged in the parts of HATCH and in the step list of
  // zz_barrier.
  const char* step;
  const char* item;
  const char* place;
  // The text shown when the key's place is pressed or refuses an item; it differs per key, while
  // the sound and the shaking hatch are shared.
  const char* refusal;
  const char* clip;
  // The track played within clip: "round_key" inside anm_barrier_round_key, for example.
  const char* track;
  const char* in_location;
  // The still picture that takes over in the zone when the animation named by clip is removed.
  const char* in_zone;
};
// The first row makes use_turningknob_2, which takes inv_turningknob_2, plays round_key and leaves
// spr_barrier_roundkey behind. The order of the rows carries no meaning, since either key may come
// first. A further row would also need its step in HATCH.parts, or the hatch would open without
// it.
constexpr HatchKey HATCH_KEYS[] = {
    {"use_turningknob_2", "inv_turningknob_2", "obj_barrier_use_turningknob_2", "bbt_barrier_use_turningknob_2",
     "anm_barrier_round_key", "round_key", "spr_settlementgate_barrier_round_key", "spr_barrier_roundkey"},
    {"use_trianglekey_2", "inv_trianglekey_2", "obj_barrier_use_trianglekey_2", "bbt_barrier_use_trianglekey_2",
     "anm_barrier_triangle_key", "triangle_key", "spr_settlementgate_barrier_triangle_key", "spr_barrier_trianglekey"},
};

// The answer of the statue's box to an item that comes too early.
Action BoxRattles() { return Sequence(Sfx("common/audio/level2/aud_xx_box1"), Clip("anm_statue_2_box_xx", "box_xx")); }

}  // namespace

void SettlementGate::Declare() {
  DeclareEntry();
  DeclareSam();
  // The argument is evaluated first, so the door's zone exists before the scene that refers to it
  // is declared.
  DeclareGladSam(DeclareDoor());
  DeclareBarrier();
  DeclareCarriage();
  DeclareTent();
  DeclareStatue();

  MorphingObject("get_collect_morph_item_2_2", "spr_settlementgate_collect_morph_item", "obj_settlementgate_morph");

  // The idle cat and the pressed cat are two objects. They are swapped inside the lock together
  // with the clip, and swapped back after it, so the two are not shown on top of each other.
  OnPress("obj_settlementgate_clk_cat",
          Locked(Sfx("common/audio/level2/aud_xx_cat"), Visible("anm_settlementgate_cat_clk"),
                 Invisible("anm_settlementgate_cat"), Clip("anm_settlementgate_cat_clk", "cat_click")),
          Invisible("anm_settlementgate_cat_clk"), Visible("anm_settlementgate_cat"));
}

// The opn_settlementgate_loc part serves two callers: the opening, and the press on the slide in
// DeclareDoor, which raises it by name. It tests DOOR_OPEN, so the press has to set the field
// before raising the event, or nothing would be removed. The tint is 0 while clk_marta_2 is done
// and see_glad_sam is not; that scene sets it back to 1 when it ends.
void SettlementGate::DeclareEntry() {
  // There is no way back across the river.
  Opening()
      .Instantly(LockOnMap("greenhouse_2"), LockOnMap("riverside"), LockOnMap("hall_2"), LockOnMap("mansion_2"))
      .When("opn_settlementgate_loc")
      .InLocation(If(DOOR_OPEN.Is(true), Remove("anm_doorwithwindow_clk_door", "obj_doorwithwindow_clk_door_sam",
                                                "spr_settlementgate_door_cover")));

  // Dark until Sam has seen that Marta is free.
  AfterVisit(If(Done("clk_marta_2") && NotDone("see_glad_sam"), Set("rm_settlementgate", Property::Tint, 0)),
             Ambience({AMBIENCE}), If(NotDone("see_openbarrier"), Loop(HUM)));

  // The barrier opens as the location fades in after its puzzle has been won.
  CutScene("see_openbarrier", Done("win_ofbarrier"), Resume::AfterVisit)
      .Plays(Locked(Sfx("common/audio/level2/aud_slide_metal_mech"), Clip("anm_settlementgate_barrier_open", "open")))
      .InLocation(Opaque("anm_settlementgate_barrier_open"), AtFrame("anm_settlementgate_barrier_open", 350),
                  Enable("grm_settlementgate_grimglade"), GlowOn("grm_settlementgate_grimglade_focus"),
                  Remove("anm_settlementgate_electro"))
      .Then(StopLoop(HUM, 1));
}

void SettlementGate::DeclareSam() {
  // Sam has his say before anything else can be done here: his press area lies over the whole field until then.
  OnPress("obj_settlementgate_clk_sam_pers", Start("see_sam"));
  // The scene can begin from the press area on Sam or, through the OnPress above, from the wide
  // one; both lead to this one event. The door shuts after the talk inside its own lock, and
  // InLocation then states the shut door outright at frame 100. NewObjective runs in Meanwhile so
  // that the music does not wait for it.
  Event("see_sam")
      .StartedBy("obj_settlementgate_clk_sam")
      .HintAt("obj_settlementgate_clk_sam_pers")
      .Plays(Change({"anm_settlementgate_sem"}, [](const ObjectRef& sam) { sam.Playing(true); }),
             Invisible("anm_settlementgate_sam_loc"),
             Talk("sam", {{"talk", SamLips(1)},
                          {"talk", SamLips(2)},
                          {"talk", Sequence(Sfx("common/audio/aud_gives_amulet"), SamLips(3))}}),
             Locked(Sfx("common/audio/level2/aud_close_metal_door"),
                    Transparent("spr_settlementgate_doorwithwindow_open_door"), Opaque("anm_settlementgate_door"),
                    Clip("anm_settlementgate_door", "door")),
             Say("bbt_settlementgate_see_sam"))
      .InLocation(Remove("obj_settlementgate_clk_sam", "anm_settlementgate_sam_loc"), Opaque("anm_settlementgate_door"),
                  AtFrame("anm_settlementgate_door", 100), Transparent("spr_settlementgate_doorwithwindow_open_door"))
      .Then(Meanwhile(NewObjective("see_sam")), Music("common/audio/aud_danger2_mus"));
}

// The door's steps all skip the zone check, so this scene makes up for it: CheckZone(door) stands
// here, where Sam has come out and the door has given way to its open picture.
void SettlementGate::DeclareGladSam(const Zone& door) {
  // Music and ambience stop before the film, which brings its own sound and voice; Then starts new
  // music and lifts the tint that DeclareEntry may have set to 0. The scene raises see_glad_sam
  // for the changes here and see_glad_sam_loc for those in rm_grimglade, so the two places are
  // updated by separate parts.
  CutScene("see_glad_sam", Done("clk_marta_2"))
      .HintAt("vid_settlementgate_glad_sam")
      .Plays(StopMusic(), StopAmbience(),
             Film("vid_settlementgate_glad_sam", {"common/audio/level2/aud_settlementgate_happysam",
                                                  "common/audio/level2/aud_settlementgate_happysam_voc"}))
      .RaisesInstead(Raise("see_glad_sam"), Raise("see_glad_sam_loc"))
      .InLocation(Enable("grm_settlementgate_settlement"), GlowOn("grm_settlementgate_settlement_focus"),
                  Opaque("spr_settlementgate_doorwithwindow_open_door"), Remove("anm_settlementgate_door"),
                  CheckZone(door), Remove("anm_grimglade_transfer"))
      // The grim glade learns of it when it is next shown, or at a load that resumes there.
      .When("see_glad_sam_loc")
      .In("rm_grimglade", MARTA_AWAY.Set(false), Remove("anm_grimglade_transfer", "obj_grimglade_transport_busy"))
      .Then(Say("bbt_see_glad_sam"), Music("common/audio/aud_danger1_mus"),
            Set("rm_settlementgate", Property::Tint, 1));
}

// Returns the zone so that DeclareGladSam can check it later. All three steps listed for the zone
// carry WithoutZoneCheck; a step added without it could let the gate go before Sam has come out.
const Zone& SettlementGate::DeclareDoor() {
  // Its gate stays until Sam comes out through the door, whatever has been done inside.
  Zone& door =
      AddZone("zz_doorwithwindow", "gzz_settlementgate_doorwithwindow", {"get_toy_2", "get_axe_2", "use_matches_2"});

  PickUp("get_toy_2", door,
         {.item = "inv_toy_2",
          .from = "spr_doorwithwindow_toy_2",
          .picture = "assets/levels/level2/rm_settlementgate/zz_doorwithwindow/inv/inv_toy_2"})
      .WithoutZoneCheck()
      .InLocation(Remove("spr_settlementgate_doorwithwindow_cat"))
      .InZone(Remove("gfx_doorwithwindow_toy_2"));

  // The matches leave the bar only while they burn: the lamp needs them later.
  Use("use_matches_2", door, {.item = "inv_matches_2", .place = "obj_doorwithwindow_use_matches_2", .kept = true})
      .WithoutZoneCheck()
      .Refuses("bbt_doorwithwindow_use_matches_2", Sfx("common/audio/level2/aud_ice_crack"),
               Clip("anm_doorwithwindow_xx_ax", "xx_ax"))
      .Plays(TakeAway("inv_matches_2"), Sfx("common/audio/level2/aud_use_matches_2_settlementgate"),
             Video("vid_doorwithwindow_match"))
      .InLocation(Remove("spr_settlementgate_doorwithwindow_upside_ice"))
      .InZone(Opaque("obj_doorwithwindow_axe_2"), InputOn("obj_doorwithwindow_axe_2"),
              Enable("spr_doorwithwindow_axe_2"),
              Remove("obj_doorwithwindow_use_matches_2", "anm_doorwithwindow_xx_ax", "vid_doorwithwindow_match"))
      .Then(Give("inv_matches_2"));

  // The axe lies under ice until use_matches_2 enables its sprite, and taking it also clears the
  // two extra pictures drawn with it. It is used on the branches at the statue.
  PickUp("get_axe_2", door, {.item = "inv_axe_2", .from = "spr_doorwithwindow_axe_2"})
      .WithoutZoneCheck()
      .InLocation(Remove("spr_settlementgate_doorwithwindow_axe"))
      .InZone(Remove("gfx_doorwithwindow_axe_2", "spr_doorwithwindow_axe_2_sh", "spr_doorwithwindow_axe_2_over_2"));

  // The slide in the door opens once, and stays open after every load.
  OnPress("obj_doorwithwindow_clk_door_sam",
          Locked(Sfx("common/audio/level2/aud_metal_slide"), Clip("anm_doorwithwindow_clk_door", "clk_door")),
          InputOff("obj_doorwithwindow_clk_door_sam"), Transparent("anm_doorwithwindow_clk_door"), DOOR_OPEN.Set(true),
          Raise("opn_settlementgate_loc"));
  // This is a different press area from the slide's. Opening the slide removes
  // obj_doorwithwindow_clk_door_sam but leaves this one, so the door goes on answering presses.
  Remark("obj_doorwithwindow_clk_door_xx", "bbt_doorwithwindow_xx_door",
         Sfx("common/audio/level2/aud_xx_metal_door_med"), Clip("anm_doorwithwindow_xx_door", "xx_door"));
  return door;
}

void SettlementGate::DeclareBarrier() {
  // The triangle key comes from the statue and the turning knob from the tent, so the hatch waits
  // for both of those zones. The zone is not const because a close handler is added to it.
  Zone& barrier = AddZone("zz_barrier", "gzz_settlementgate_barrier",
                          {"get_toypart_2_1", "use_turningknob_2", "use_trianglekey_2"});
  // However the zone was closed, once both keys are in it leads into the barrier's puzzle until that is won.
  barrier.OnClose(If(Done("use_turningknob_2", "use_trianglekey_2") && NotDone("win_ofbarrier"), GoTo("mg_ofbarrier")));
  Note("spr_barrier_note", "bbt_barrier_note", barrier);

  // The first of the three toy parts in this location to be declared; it does not depend on the
  // keys.
  PickUp("get_toypart_2_1", barrier, {.item = "inv_toypart_2_1", .from = "spr_barrier_toypart_2_1"})
      .Instantly(PlusOn(TOY_PLUS))
      .InLocation(Remove("spr_settlementgate_barrier_button"))
      .InZone(Remove("gfx_barrier_toypart_2_1"));

  // One declaration serves both keys. What is particular to a key comes from its row, and what
  // happens after the second one comes from HATCH.
  for (const HatchKey& key : HATCH_KEYS) {
    // Both keys refuse with the same animation, anm_barrier_door_hh, so a single key must not
    // remove it; HATCH does that when the pair is complete. A key removes just its own animation
    // and place. For the turning knob, anm_barrier_round_key goes and spr_barrier_roundkey stays
    // in its stead.
    Use(key.step, barrier, {.item = key.item, .place = key.place})
        .Refuses(key.refusal, Sfx("common/audio/level2/aud_xx_metal_hatch1"), Clip("anm_barrier_door_hh", "xx"))
        .Plays(Sfx("common/audio/level2/aud_use_turningknob_2_settlementgate"), Clip(key.clip, key.track))
        .InLocation(Opaque(key.in_location))
        .InZone(Remove(key.clip, key.place), Opaque(key.in_zone))
        .PartOf(HATCH);
  }

  // The passage named here is the object that HATCH enables, so it can be used once both keys are
  // in. The win_ofbarrier step ends the detour in OnClose and is the condition for
  // see_openbarrier.
  PuzzleBehind("win_ofbarrier", "mg_ofbarrier", "gmg_settlementgate_ofbarrier");
}

void SettlementGate::DeclareCarriage() {
  // Nothing is attached to this zone after it is made, so a const reference is enough. The matches
  // and the plank can be taken without the hacksaw, whose step leads on to the puzzle.
  const Zone& carriage =
      AddZone("zz_carriage", "gzz_settlementgate_carriage", {"get_matches_2", "get_plank_2_1", "use_workinghacksaw_2"});

  // The matches have two uses, the ice on the door and the lamp. The plus mark set here is for the
  // lamp, and the door's step gives the matches back for it.
  PickUp("get_matches_2", carriage, {.item = "inv_matches_2", .from = "spr_carriage_matches_2"})
      .Instantly(PlusOn("inv_bettylamp_2_plus"))
      .InLocation(Remove("spr_settlementgate_carriage_matches"))
      .InZone(Remove("gfx_carriage_matches_2"));

  // One of two planks found in this location; the other is get_plank_2_3 in the tent. Both name
  // PLANKS, so they count towards the same set.
  PickUpPart("get_plank_2_1", carriage, PLANKS, "spr_carriage_plank_2_1")
      .InLocation(Remove("spr_settlementgate_carriage_board_1"))
      .InZone(Remove("gfx_carriage_plank_2_1"));

  // The cutting animation is attached to obj_carriage_temp before it plays, so that it appears in
  // the right spot. When the door swings open, anm_carriage_add has to be gone already, which is
  // why it is removed before the open clip; InZone removes it once more so that the end state
  // holds without the animation.
  Use("use_workinghacksaw_2", carriage, {.item = "inv_workinghacksaw_2", .place = "obj_carriage_use_workinghacksaw_2"})
      .Refuses("", Sfx("common/audio/level1/aud_xx_door_metal1"), Say("bbt_carriage_use_workinghacksaw_2"),
               Clip("anm_carriage_klick", "klick"))
      .Instantly(Attach("anm_carriage_cutting", "obj_carriage_temp"))
      .Plays(Sfx("common/audio/level2/aud_use_workinghacksaw_2_settlementgate"),
             Clip("anm_carriage_cutting", "cutting"), Transparent("anm_carriage_klick", "anm_carriage_cutting"),
             Opaque("anm_carriage_open"), Remove("anm_carriage_add"), Clip("anm_carriage_open", "open"))
      .InLocation(Enable("gho_settlementgate_ofcarriage"), Remove("spr_settlementgate_carriage_close_door"),
                  Opaque("spr_settlementgate_carriage_open_door"))
      .InZone(Remove("anm_carriage_cutting", "anm_carriage_klick"), Opaque("anm_carriage_open"),
              AtFrame("anm_carriage_open", 99999), Remove("anm_carriage_add", "obj_carriage_use_workinghacksaw_2"));

  // The passage gho_settlementgate_ofcarriage is enabled by use_workinghacksaw_2, so the way to
  // ho_ofcarriage opens with the carriage door.
  PuzzleBehind("win_ofcarriage", "ho_ofcarriage", "gho_settlementgate_ofcarriage");
}

// The tent is worked through in a fixed order: scissors open it, the side cutter needs the
// scissors' step, the signet needs the side cutter's, and the signet enables the dove. The same
// order is kept a second time by input that is turned on and sprites that are enabled step by
// step, so a change has to be made in both.
void SettlementGate::DeclareTent() {
  // The dove and the signet belong to the box but are listed for the tent as well, because the
  // tent is not finished until the box is. For the same reason both steps call CheckZone(tent) in
  // addition to belonging to the box.
  Zone& tent =
      AddZone("zz_tent", "gzz_settlementgate_tent",
              {"get_turningknob_2", "get_repairsign_2_1", "get_toypart_2_2", "get_campingsymbol_2_1", "get_plank_2_3",
               "get_lifeguardbage_2_1", "get_dove_2", "use_scissors_2", "use_sidecutter_2", "use_signet_2"},
              {.coin = 11});
  // The box inside the tent opens without a frame; a press outside it steps back into the tent.
  Zone& box = AddZone("zz_tent_box", "gzz_tent_box", {"get_dove_2", "use_signet_2"},
                      {.coin = 11, .frame = FrameKind::NotFrame, .button = Vec2{150, -150}, .inside = &tent});
  // The small picture of the box in the tent gives way while the box itself is open. It comes back
  // in OnPreClose, before the closing, so there is no moment without a box. These handlers are the
  // reason why the zone is not const.
  box.OnPreOpen(InputOff("pnt_int_frame_subroom_rgt_top_zz_tent_box"))
      .OnOpen(Transparent("spr_tent_box_small"))
      .OnPreClose(Opaque("spr_tent_box_small"));
  Coin(11, tent, "spr_tent_collect11");

  // Enabled by use_scissors_2; the knob is one of the two keys of the barrier's hatch.
  PickUp("get_turningknob_2", tent, {.item = "inv_turningknob_2", .from = "spr_tent_turningknob_2"})
      .InLocation(Remove("spr_settlementgate_tent_amulet_1"))
      .InZone(Remove("gfx_tent_turningknob_2"));
  PickUp("get_repairsign_2_1", tent, {.item = "inv_repairsign_2_1", .from = "spr_tent_repairsign_2_1"})
      .InLocation(Remove("spr_settlementgate_tent_wilco"))
      .InZone(Remove("gfx_tent_repairsign_2_1"));
  // The part has a patch drawn with it, spr_tent_inv_2_patch, which has to go at the same time or
  // it would stay behind alone.
  PickUp("get_toypart_2_2", tent, {.item = "inv_toypart_2_2", .from = "spr_tent_toypart_2_2"})
      .Instantly(PlusOn(TOY_PLUS))
      .InLocation(Remove("spr_settlementgate_tent_part"))
      .InZone(Remove("gfx_tent_toypart_2_2", "spr_tent_inv_2_patch"));
  // One of the two symbols for the camper door in the settlement; the other is taken from the
  // statue here.
  PickUp("get_campingsymbol_2_1", tent, {.item = "inv_campingsymbol_2_1", .from = "spr_tent_campingsymbol_2_1"})
      .InLocation(Remove("spr_settlementgate_tent_amulet"))
      .InZone(Remove("gfx_tent_campingsymbol_2_1"));
  // Comes within reach with the side cutter's step, which both shows and enables its sprite.
  PickUpPart("get_plank_2_3", tent, PLANKS, "spr_tent_plank_2_3")
      .InLocation(Remove("spr_settlementgate_tent_board"))
      .InZone(Remove("gfx_tent_plank_2_3"));
  PickUp("get_lifeguardbage_2_1", tent, {.item = "inv_lifeguardbage_2_1", .from = "spr_tent_lifeguardbage_2_1"})
      .InZone(Remove("gfx_tent_lifeguardbage_2_1"));
  // The dove is the box's last thing: every zone closes soon after it is taken.
  PickUp("get_dove_2", box, {.item = "inv_dove_2", .from = "spr_tent_dove_2"})
      .InLocation(CheckZone(tent))
      .InZone(Remove("gfx_tent_dove_2"))
      .Then(After(0.5, [this] { world.navigation.CloseSubRoomAll(); }));

  // Three animations take turns: the closed tent, the cutting and the opened flap, each made
  // transparent before the next one is shown. InZone also turns on input for the places of the
  // side cutter and the signet, and makes anm_tent_xx_2 opaque, the animation that the side
  // cutter's step shakes when it refuses.
  Use("use_scissors_2", tent, {.item = "inv_scissors_2", .place = "obj_tent_use_scissors_2"})
      .Refuses("bbt_tent_use_scissors_2", Sfx("common/audio/level2/aud_xx_tent"), Clip("anm_tent_xx", "xx"))
      .Plays(Sfx("common/audio/level2/aud_use_scissors_2_settlementgate"), Transparent("anm_tent_xx"),
             Opaque("anm_tent_use_scissors"), Clip("anm_tent_use_scissors", "func_0983"),
             Transparent("anm_tent_use_scissors"), Opaque("anm_tent_open"), Clip("anm_tent_open", "open"))
      .InLocation(Remove("spr_settlementgate_tent_close"), Opaque("spr_settlementgate_tent_open"))
      .InZone(Remove("obj_tent_use_scissors_2", "anm_tent_xx", "anm_tent_use_scissors"),
              Enable("spr_tent_turningknob_2", "spr_tent_campingsymbol_2_1"),
              InputOn("obj_tent_use_sidecutter_2", "obj_tent_use_signet_2"), Opaque("anm_tent_xx_2", "anm_tent_open"),
              AtFrame("anm_tent_open", 99999));

  // Enabling gzz_tent_box is what makes the box's zone reachable, and it happens here together
  // with the plank and the badge. The opened flap, anm_tent_open, is transparent while the cutter
  // works and turns opaque again in Then. Text, sound and both animations are given in one Opens,
  // so there is no separate Refuses.
  Use("use_sidecutter_2", tent, {.item = "inv_sidecutter_2", .place = "obj_tent_use_sidecutter_2"})
      .Needs(Done("use_scissors_2"))
      .Plays(Sfx("common/audio/level2/aud_use_sidecutter_2_settlementgate"), Transparent("anm_tent_open"),
             Opaque("spr_tent_plank_2_3", "spr_tent_box_small"))
      .Opens({.text_id = "bbt_tent_use_sidecutter_2",
              .sound = "common/audio/level2/aud_xx_stuff",
              .shakes = {"anm_tent_xx_2", "xx_2"},
              .opens = {"anm_tent_plier", "plier"}})
      .InLocation(Remove("spr_settlementgate_tent_wires"))
      .InZone(Remove("anm_tent_plier"),
              Opaque("spr_tent_plank_2_3", "spr_tent_lifeguardbage_2_1", "spr_tent_box_small"),
              Enable("spr_tent_plank_2_3", "spr_tent_lifeguardbage_2_1", "gzz_tent_box"), Visible("anm_tent_open"))
      .Then(Opaque("anm_tent_open"));

  // The signet goes into the box; dropped on the box from the tent, it opens the box.
  Use("use_signet_2", box, {.item = "inv_signet_2", .place = "obj_tent_use_signet_2"})
      .Needs(Done("use_sidecutter_2"))
      .Refuses("bbt_tent_use_signet_2", Sfx("common/audio/level2/aud_xx_box2"), Clip("anm_tent_xx_3", "xx_3"))
      .Plays(Sfx("common/audio/level2/aud_use_signet_2_settlementgate"), Opaque("anm_tent_ring"),
             Transparent("anm_tent_xx_3"), Clip("anm_tent_ring", "ring"), Transparent("anm_tent_ring"),
             Opaque("anm_tent_open_2"), Clip("anm_tent_open_2", "open_2"))
      .InLocation(CheckZone(tent))
      .RaisesInstead(Raise("use_signet_2_loc"), Raise("use_signet_2_box", "zz_tent_box"))
      .When("use_signet_2_box")
      .In(box, Remove("obj_tent_use_signet_2", "anm_tent_ring", "anm_tent_xx_3"), Enable("spr_tent_dove_2"),
          Opaque("anm_tent_open_2"), AtFrame("anm_tent_open_2", 99999));
}

void SettlementGate::DeclareStatue() {
  // Three chains meet here. After the elf, the axe frees the triangle key, and the screwdriver
  // frees the plate and the symbol behind it. The press on the statue leads through the wind rose
  // and the central element to the sign plate part. The screwdriver and the wind rose are found in
  // the settlement, so this zone stays unfinished until the player has been there.
  Zone& statue = AddZone(
      "zz_statue_2", "gzz_settlementgate_statue_2",
      {"get_trianglekey_2", "get_toypart_2_3", "get_campingsymbol_2_2", "get_signplatepart_2_3", "use_axe_2",
       "use_elf_2_1", "use_crossheadscrewdriver", "use_windrose", "use_centralelement", "clk_plate", "clk_statue"},
      {.coin = 12, .frame = FrameKind::UnderFrame});
  // The note takes no press until clk_plate turns its input on. Its enlarged copy is
  // spr_statue_2_note_big, and note_put_away below looks at that copy's input at the time of the
  // question, not at the time of the declaration.
  Note("spr_statue_2_note", "bbt_statue_2_note", statue);
  Coin(12, statue, "spr_statue_2_collect12");
  // The axe and the showcase wait while the note is being read.
  const Condition note_put_away = [this] { return !Object("spr_statue_2_note_big")->input; };

  // The birds let nobody near the statue but the elf. Without him they fly off at the first press.
  Step& elf =
      CompanionUse("use_elf_2_1", statue, {.item = "inv_elf_2", .place = "obj_statue_2_use_elf_2", .kept = true})
          .Refuses("", Say("bbt_statue_2_use_elf_2"), Sfx("common/audio/level2/aud_xx_crows"),
                   Change({"vid_statue_2_birds"}, [](const ObjectRef& birds) { birds.Playing(false).Time(0); }),
                   Transparent("vid_statue_2_birds"), Opaque("vid_statue_2_birds_clik"),
                   Video("vid_statue_2_birds_clik"),
                   Change({"vid_statue_2_birds"}, [](const ObjectRef& birds) { birds.Playing(true); }),
                   Opaque("vid_statue_2_birds"), Transparent("vid_statue_2_birds_clik"))
          .Plays(IfElse(
              WithCompanion(),
              Sequence(Transparent("vid_statue_2_birds", "vid_statue_2_birds_clik"), Opaque("vid_statue_2_use_elf"),
                       Sfx("common/audio/level2/aud_use_elf_2_settlementgate"), Video("vid_statue_2_use_elf")),
              Animate("obj_statue_2_birds", Property::Alpha, Eased(Curve::EaseInOut, {{0, 1}, {0.3, 0}}))))
          .InLocation(Remove("vid_settlementgate_birds"))
          .InZone(Enable("spr_statue_2_toypart_2_3"), Remove("obj_statue_2_use_elf_2", "vid_statue_2_use_elf",
                                                             "vid_statue_2_birds_clik", "vid_statue_2_birds"));
  // Every drop and press says in the debug log which way the crows are sent off.
  Expose("rm_settlementgate.use_elf_2_1", [this, &elf] {
    // The condition is the same WithCompanion() that chooses between the film and the fading birds
    // in Plays, so the two have to be changed together.
    world.trace.Debug(WithCompanion().Holds(world) ? "USE ELF VidFunc" : "USE ELF AnimFunc");
    // The exposed function has to start the step itself; without this line it would write to the
    // log and do nothing more. Since elf is a reference to the declared step, the lambda holds
    // that step and not a local of this method.
    elf.Start();
  });

  // The sprite is enabled when the birds are gone, so this toy part waits for use_elf_2_1.
  PickUp("get_toypart_2_3", statue, {.item = "inv_toypart_2_3", .from = "spr_statue_2_toypart_2_3"})
      .Instantly(PlusOn(TOY_PLUS))
      .InLocation(Remove("spr_settlementgate_statue2_toypart"))
      .InZone(Remove("gfx_statue_2_toypart_2_3"));

  // The axe clears the branches, and the triangle key behind them drops into the bar.
  Use("use_axe_2", statue, {.item = "inv_axe_2", .place = "obj_statue_2_use_axe_2"})
      .Needs(Done("use_elf_2_1") && (!InAnyZone() || note_put_away))
      .Refuses("bbt_statue_2_use_axe_2", Sfx("common/audio/level2/aud_xx_branches1"), Clip("anm_statue_2_axe_xx", "xx"))
      .Plays(Sfx("common/audio/level2/aud_use_axe_2_settlementgate"), Visible("anm_statue_2_use_axe"),
             Invisible("anm_statue_2_axe_xx"), Clip("anm_statue_2_use_axe", "ax"))
      .InZone(Remove("obj_statue_2_use_axe_2"), Opaque("anm_statue_2_use_axe"), AtFrame("anm_statue_2_use_axe", 400),
              Remove("anm_statue_2_axe_xx"), Activate("gfx_statue_2_trianglekey_2"))
      .Then(Start("get_trianglekey_2"));
  // The axe's step starts this one itself, so no press is needed. It activates
  // gfx_statue_2_trianglekey_2 first, and the picture is removed here together with the branch.
  PickUp("get_trianglekey_2", statue, {.item = "inv_trianglekey_2", .from = "spr_statue_2_trianglekey_2"})
      .InLocation(Remove("spr_settlementgate_statue2_key"))
      .InZone(Remove("gfx_statue_2_trianglekey_2", "obj_statue_2_branch"));

  // On a refusal the tablet moves relative to where it is: 0, then 3, then back to 0, so repeated
  // refusals do not shift it. With the bolts out, the press on the plate is turned on. That press
  // moves the plate from 160 to 300 and its shadow from 185 to 325, both by 140 in the same time,
  // so the shadow keeps its distance of 25.
  Use("use_crossheadscrewdriver", statue,
      {.item = "inv_crossheadscrewdriver", .place = "obj_statue_2_use_crossheadscrewdriver"})
      .Needs(Done("use_elf_2_1"))
      .Refuses("bbt_statue_2_use_crossheadscrewdriver", Sfx("common/audio/level2/aud_xx_metal_plate"),
               Animate("obj_statue_2_tablet", Property::Y, {{0, 0}, {0.3, 3}, {0.6, 0}}, {.relative = true}))
      .Plays(Sfx("common/audio/level2/aud_use_crossheadscrewdriver_settlementgate"), Video("vid_statue_2_plate_bolts"))
      .InZone(Remove("obj_statue_2_use_crossheadscrewdriver", "vid_statue_2_plate_bolts"),
              InputOn("obj_statue_2_clk_plate"));

  // The plate slides down and lays the note bare.
  Click("clk_plate", statue, "obj_statue_2_clk_plate")
      .Plays(Sfx("common/audio/level2/aud_slide_metal_smal"),
             Meanwhile(Animate("spr_statue_2_plate_shadow", Property::Y, {{0, 185}, {0.3, 325}})),
             Animate("spr_statue_2_plate", Property::Y, {{0, 160}, {0.3, 300}}))
      .InLocation(Remove("spr_settlementgate_statue2_plate"))
      .InZone(Remove("obj_statue_2_clk_plate", "obj_statue_2_tablet"), Enable("spr_statue_2_campingsymbol_2_2"),
              InputOn("spr_statue_2_note"));
  // Lies behind the plate and is enabled by clk_plate. It is the second symbol for the camper
  // door.
  PickUp("get_campingsymbol_2_2", statue, {.item = "inv_campingsymbol_2_2", .from = "spr_statue_2_campingsymbol_2_2"})
      .InLocation(Remove("spr_settlementgate_statue2_symbol"))
      .InZone(Remove("gfx_statue_2_campingsymbol_2_2"));

  // The statue's arms come down and bare a showcase, which takes the wind rose and then the central element.
  Click("clk_statue", statue, "obj_statue_2_clk_statue")
      .Plays(Sfx("common/audio/level2/aud_crash_stone"), Clip("anm_statue_2_box_clk", "box"))
      .InLocation(Remove("spr_settlementgate_statue2_arns"), Opaque("spr_settlementgate_statue2_box"))
      .InZone(Remove("obj_statue_2_clk_statue", "anm_statue_2_box_clk"), InputOn("obj_statue_2_use_windrose"),
              Opaque("spr_statue_2_box_hand_down"), Visible("anm_statue_2_box_xx"));

  // Outside any zone the condition holds at once, so the rose may be dropped from the location
  // even before the statue has been pressed. Inside a zone it takes both clk_statue and a note
  // that is put away: with the statue pressed but the note still enlarged, the drop is refused and
  // the box rattles.
  Use("use_windrose", statue, {.item = "inv_windrose", .place = "obj_statue_2_use_windrose"})
      .Needs(!InAnyZone() || (Done("clk_statue") && note_put_away))
      .Refuses("bbt_statue_2_use_centralelement", BoxRattles())
      .Plays(Sfx("common/audio/level2/aud_use_windrose_settlementgate"), FadeIn("spr_statue_2_box_rose"))
      .InLocation(Opaque("spr_settlementgate_statue2_amulet_1"))
      .InZone(InputOn("obj_statue_2_use_centralelement"), Remove("obj_statue_2_use_windrose"),
              Opaque("spr_statue_2_box_rose"));

  // Here Done("use_windrose") stands outside the brackets, so it counts for a drop from the
  // location too, and the note matters just inside a zone. Both showcase steps rattle
  // anm_statue_2_box_xx when they refuse; it is therefore removed here, after the second, and not
  // with the wind rose.
  Use("use_centralelement", statue, {.item = "inv_centralelement", .place = "obj_statue_2_use_centralelement"})
      .Needs(Done("use_windrose") && (!InAnyZone() || note_put_away))
      .Refuses("bbt_statue_2_use_centralelement", BoxRattles())
      .Plays(Sfx("common/audio/level2/aud_use_centralelement_settlementgate"), FadeIn("spr_statue_2_box_wolf"),
             Sfx("common/audio/level2/aud_showcase_open"), Visible("anm_statue_2_box_open"),
             Invisible("anm_statue_2_box_xx"), Clip("anm_statue_2_box_open", "box_open"))
      .InLocation(Remove("spr_settlementgate_statue2_close"), Opaque("spr_settlementgate_statue2_open"))
      .InZone(Opaque("spr_statue_2_signplatepart_2_3"), Enable("spr_statue_2_signplatepart_2_3"),
              Remove("obj_statue_2_use_centralelement", "anm_statue_2_box_xx"), Opaque("spr_statue_2_box_wolf"),
              Visible("anm_statue_2_box_open"), AtFrame("anm_statue_2_box_open", 300));
  // Enabled when the showcase opens, which makes it the end of the chain that began with the press
  // on the statue.
  PickUp("get_signplatepart_2_3", statue, {.item = "inv_signplatepart_2_3", .from = "spr_statue_2_signplatepart_2_3"})
      .InLocation(Remove("spr_settlementgate_statue2_part"))
      .InZone(Remove("gfx_statue_2_signplatepart_2_3"));
}

}  // namespace curio::level2
