#include "levels/levelext/rm_mansion_4/mansion.h"

#include "levels/kit/saved_field.h"

namespace curio::levelext {
namespace {

constexpr const char* AMBIENCE = "common/audio/levelext/aud_mansion_4_env";
constexpr const char* FIRE = "common/audio/levelext/aud_door_in_fire_env";
constexpr double FIRE_FADE = 1;

// What replay cannot tell: Sophie's climb down, which plays once; the first look at her window, after which she waits
// there in another pose; and the garden door, which opens once on the way back from its disc lock.
const SavedField<bool> DESCENT{"opn_mansion_4", "descent"};
const SavedField<bool> SOPFY{"opn_mansion_4", "sopfy"};
const SavedField<bool> OPEN_DOOR{"win_entering", "open_door"};

Action Playing(std::string clip) {
  return Change({std::move(clip)}, [](const ObjectRef& it) { it.Alpha(1).Playing(true); });
}

}  // namespace

void Mansion::Declare() {
  DeclareEntry();
  DeclareGardenDoor();
  DeclareSophie();
  DeclareEntrance();
  DeclareElectrolock();
  DeclareScaffolding();
  DeclareScooter();

  MorphingObject("get_collect_morph_item_4_2", "spr_mansion_4_collect_morph_item", "obj_mansion_4_morph")
      .InLocation(Remove("spr_mansion_4_trouble_morf1"));
  CollectibleItem("get_collect_item_4_1", "spr_mansion_4_collect_item")
      .InLocation(Remove("spr_mansion_4_trouble_collect_4_1"));
}

void Mansion::DeclareEntry() {
  // From here on the way back down is shut: the cable-way stop is locked on the map.
  Opening().Instantly(LockOnMap("cablewaystop_4"));

  // The mansion stays dark until the trip up has been seen; that first visit is silent.
  AfterVisit(If(NotDone("see_mansiontrip"), Set("rm_mansion_4", Property::Tint, 0)));
  OnOpen(If(Done("see_mansiontrip"), Ambience({AMBIENCE})));

  CutScene("see_mansiontrip")
      .HintAt("obj_mansion_4_clk_gap")
      .Plays(StopMusic(), StopAmbience(),
             Film("vid_mansion_4_mansiontrip", {"common/audio/levelext/aud_cablewaystop_4_triptomansion",
                                                "common/audio/levelext/aud_cablewaystop_4_triptomansion_voc"}),
             Say("bbt_cablewaystop_4_see_mansiontrip"))
      .InLocation(Set("rm_mansion_4", Property::Tint, 1), InputOn("obj_mansion_4_clk_see_trouble"));

  // Its press area lies over every gate: the trouble is seen before anything else is done here.
  Event("see_trouble")
      .StartedBy("obj_mansion_4_clk_see_trouble")
      .Plays(
          Interlude({"common/audio/levelext/aud_mansion_4_trouble", "common/audio/levelext/aud_mansion_4_trouble_voc"},
                    Sequence(Meanwhile(After(0.6, Subtitle("sub_mansion_4_trouble_1"))),
                             Opaque("anm_mansion_4_trouble"), Clip("anm_mansion_4_trouble", "DoAnim"))),
          Say("bbt_mansion_4_see_trouble"))
      .InLocation(Remove("obj_mansion_4_clk_see_trouble", "anm_mansion_4_trouble"))
      .Then(Music("common/audio/aud_danger2_mus"), ObjectiveDone("see_smokehill"), NewObjective("see_trouble"));
}

void Mansion::DeclareSophie() {
  // Sophie at her window, on the stairs, and safe below them; a later state leaves deleted what an earlier one shows.
  Opening()
      .When("opn_mansion_4_loc")
      .InLocation(If(DESCENT.Is(true), Remove("anm_mansion_4_descent"), Opaque("spr_mansion_4_stairs"),
                     Playing("anm_mansion_4_sopfi"), InputOn("obj_mansion_4_clk_see_saved_sophie")),
                  If(SOPFY.Is(true), Remove("anm_mansion_4_anm"), Playing("anm_mansion_4_sopfy1")));

  const Action descent =
      If(Done("use_fixedstairs") && DESCENT.Is(false),
         Locked(Sfx("common/audio/levelext/aud_mansion_4_saved_sophie"), Clip("anm_mansion_4_descent", "descent")),
         DESCENT.Set(true), Raise("opn_mansion_4_loc"));
  OnOpen(descent);

  Zone& window = AddZone("zz_secondfloorwindow", "gzz_mansion_4_secondfloorwindow", {"use_fixedstairs"});
  window.OnClose(Meanwhile(descent), If(SOPFY.Is(false), SOPFY.Set(true), Raise("opn_mansion_4_loc")));

  Use("use_fixedstairs", window, {.item = "inv_fixedstairs", .place = "obj_secondfloorwindow_use_fixedstairs"})
      .Plays(Sfx("common/audio/levelext/aud_use_fixedstairs_mansion_4"), Clip("anm_secondfloorwindow_stairs", "stairs"))
      .InLocation(Opaque("anm_mansion_4_descent"), Remove("anm_mansion_4_anm", "anm_mansion_4_sopfy1"))
      .InZone(Remove("obj_secondfloorwindow_use_fixedstairs"), Opaque("anm_secondfloorwindow_stairs"),
              AtFrame("anm_secondfloorwindow_stairs", 450));

  // Her badge is given at the end of the talk; it rides on her hand once her offering pose has played.
  const Action hand_over = Sequence(Lips("vid_mansion_4_saved_sophie_3", "anm_mansion_4_saved_sophie_item"),
                                    Visible("vid_mansion_4_saved_sophie_3", "spr_mansion_4_firemanbadge"),
                                    Clip("anm_mansion_4_saved_sophie_item", "sofy_obj_statics"));
  Event("see_saved_sophie")
      .StartedBy("obj_mansion_4_clk_see_saved_sophie")
      .Plays(WhenClipEnds("anm_mansion_4_saved_sophie_item", hand_over),
             Talk("saved_sophie", {{"talk", Lips("vid_mansion_4_saved_sophie_1", "anm_mansion_4_saved_sophie_talk")},
                                   {"talk", Lips("vid_mansion_4_saved_sophie_2", "anm_mansion_4_saved_sophie_talk")},
                                   {"item", Sfx("common/audio/level1/aud_gives_amulet")}}),
             Say("bbt_mansion_4_see_saved_sophie"))
      .InLocation(Remove("obj_mansion_4_clk_see_saved_sophie"))
      .Instantly(Give("inv_firemanbadge"))
      .Then(Music("common/audio/aud_danger1_mus"), ObjectiveDone("see_trouble"), NewObjective("see_saved"));
}

void Mansion::DeclareEntrance() {
  Zone& entrance = AddZone("zz_entrancetohouse", "gzz_mansion_4_entrancetohouse",
                           {"get_weldersymbol_4_1", "get_travelingbag", "use_fireextinguisher", "clk_entrancetohouse"});
  // The fire roars while the zone is open, until it is put out.
  entrance.OnPreOpen(If(NotDone("use_fireextinguisher"), Loop(FIRE)))
      .OnPreClose(If(NotDone("use_fireextinguisher"), StopLoop(FIRE, FIRE_FADE)));

  PickUp("get_weldersymbol_4_1", entrance,
         {.item = "inv_weldersymbol_4_1", .from = "spr_entrancetohouse_weldersymbol_4_1"})
      .InZone(Remove("gfx_entrancetohouse_weldersymbol_4_1"));

  PickUp("get_travelingbag", entrance,
         {.item = "inv_travelingbag",
          .from = "spr_entrancetohouse_travelingbag",
          .picture = "assets/levels/levelext/rm_mansion_4/zz_entrancetohouse/inv/inv_travelingbag"})
      .InZone(Remove("gfx_entrancetohouse_travelingbag"));

  Use("use_fireextinguisher", entrance,
      {.item = "inv_fireextinguisher", .place = "obj_entrancetohouse_use_fireextinguisher"})
      .Plays(StopLoop(FIRE, FIRE_FADE), Sfx("common/audio/levelext/aud_use_fireextinguisher_mansion_4"),
             Transparent("vid_entrancetohouse_fire_loop_add"),
             Opaque("vid_entrancetohouse_use_extinguisher", "vid_entrancetohouse_use_extinguisher_add"),
             Meanwhile(Video("vid_entrancetohouse_use_extinguisher_add")),
             Video("vid_entrancetohouse_use_extinguisher"))
      .InLocation(Remove("anm_mansion_4_fire", "vid_mansion_4_door_fire_loop"))
      .InZone(Remove("obj_entrancetohouse_use_fireextinguisher", "vid_entrancetohouse_use_extinguisher_add",
                     "vid_entrancetohouse_use_extinguisher", "vid_entrancetohouse_fire_loop_add"),
              InputOn("obj_entrancetohouse_clk_entrancetohouse"));

  Click("clk_entrancetohouse", entrance, "obj_entrancetohouse_clk_entrancetohouse")
      .Plays(Sfx("common/audio/levelext/aud_open_door2"), Clip("anm_entrancetohouse_handle", "handle"))
      .InLocation(Enable("grm_mansion_4_hall"), Remove("spr_mansion_4_entrancetohouse_close_door"),
                  Opaque("spr_mansion_4_entrancetohouse_open_door"))
      .InZone(Remove("obj_entrancetohouse_clk_entrancetohouse"), Opaque("anm_entrancetohouse_handle"),
              AtFrame("anm_entrancetohouse_handle", 750));
}

void Mansion::DeclareGardenDoor() {
  // The disc lock's win brings the player back here, and the door opens before their eyes; a load that finds the win
  // without the opening plays it at the next entry.
  Event("win_entering")
      .Hint({.type = HintType::Win, .room = name, .zz = "mg_entering", .zz_gate = "gmg_mansion_4_entering"})
      .InLocation(If(Done("win_entering") && OPEN_DOOR.Is(true), Remove("gmg_mansion_4_entering"),
                     Enable("grm_mansion_4_greenhouse_4"), GlowOn("grm_mansion_4_greenhouse_4_focus"),
                     AtFrame("anm_mansion_4_open", 200)));
  OnOpen(If(Done("win_entering") && OPEN_DOOR.Is(false),
            Locked(Sfx("common/audio/levelext/aud_open_door_far"), Clip("anm_mansion_4_open", "open")),
            OPEN_DOOR.Set(true), Raise("win_entering")));
}

}  // namespace curio::levelext
