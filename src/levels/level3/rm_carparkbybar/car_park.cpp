#include "levels/level3/rm_carparkbybar/car_park.h"

#include "platform/format.h"

namespace curio::level3 {
namespace {

constexpr const char* AMBIENCE = "common/audio/level3/aud_carparkbybar_env";
constexpr const char* ROOM = "rm_carparkbybar";
constexpr const char* SYMBOL_BASE_PLUS = "inv_symbolbase_plus";
constexpr Vec2 FIRST_AID_KIT_CLOSE_BUTTON{155, -225};

// The lights of the sign and of the newspaper machine blink for the whole chapter, each pair of the sign in turn.
struct Blink {
  const char* light;
  Flicker flicker;
};
constexpr Blink LIGHTS[] = {
    {"spr_newspapermachine_light_lamp", {.period = 1.2}},
    {"spr_newspapermachine_light_line", {}},
    {"spr_sign_3_light_add_1", {.to = 0}},
    {"spr_sign_3_light_add", {.to = 1, .from = 0}},
    {"spr_sign_3_mmg_light_1", {.to = 0}},
    {"spr_sign_3_mmg_light", {.to = 1, .from = 0}},
    {"spr_carparkbybar_sign_3_light", {.to = 0}},
    {"spr_carparkbybar_sign_3_light_1", {.to = 1, .from = 0}},
};

}  // namespace

void CarPark::Declare() {
  DeclareLights();
  DeclareEntry();
  DeclareCabriolet();
  DeclareNewspaperMachine();
  DeclareFirstAidKit();
  DeclareSign();
  DeclareDrive();

  MorphingObject("get_collect_morph_item_3_3", "spr_carparkbybar_collect_morph_item", "obj_carparkbybar_morph")
      .InLocation(Remove("spr_carparkbybar_suitable_transport_add_morf1"));
  CollectibleItem("get_collect_item_3_2", "spr_carparkbybar_collect_item")
      .InLocation(Remove("spr_carparkbybar_suitable_transport_collect_8"));
}

void CarPark::DeclareLights() {
  for (const Blink& blink : LIGHTS) Pulse(Object(blink.light), blink.flicker);
}

void CarPark::DeclareEntry() {
  // There is no way back through space and time.
  Opening().Instantly(LockOnMap("xiaosroom"), LockOnMap("backyard_3"));
  // Dark until the journey has been seen; a journey cut short by quitting is seen again.
  AfterVisit(If(NotDone("see_spacetime_movement"), Set(ROOM, Property::Tint, 0)));
  OnOpen(If(Done("see_spacetime_movement"), Ambience({AMBIENCE})));

  CutScene("see_spacetime_movement")
      .StartedBy("obj_carparkbybar_clk_spacetime_movement")
      .Plays(StopAmbience(), StopMusic(),
             Film("vid_carparkbybar_spacetime_movement",
                  {"common/audio/level3/aud_xiaosroom_spacetimetransition",
                   "common/audio/level3/aud_xiaosroom_spacetimetransition_voc"},
                  After(0.3, Set(ROOM, Property::Tint, 1))),
             Say("bbt_xiaosroom_spacetime_movement"))
      .InLocation(Remove("obj_carparkbybar_clk_spacetime_movement"), Set(ROOM, Property::Tint, 1))
      .Then(Ambience({AMBIENCE}));

  // The look round the car park. Its press area lies over every gate, so that it is seen before anything else is done:
  // once the house is reached there is no way back here.
  Event("see_suitable_transport")
      .StartedBy("obj_carparkbybar_clk_see_suitable_transport")
      .Plays(Interlude(
                 {.sound = "common/audio/level3/aud_carparkbybar_usefultransport",
                  .voice = "common/audio/level3/aud_carparkbybar_usefultransport_voc",
                  .voice_after = 2,
                  .skip_fade = 0},
                 Sequence(After(2, Subtitle("sub_carparkbybar_suitable_1")),
                          Opaque("anm_carparkbybar_suitable_transport"), Clip("anm_carparkbybar_suitable_transport"))),
             Say("bbt_carparkbybar_see_suitable"))
      .InLocation(Remove("obj_carparkbybar_clk_see_suitable_transport", "anm_carparkbybar_suitable_transport"))
      .Then(Music("common/audio/aud_danger3_mus"), ObjectiveDone("see_sophie"), NewObjective("see_suitable"));
}

void CarPark::DeclareNewspaperMachine() {
  const Zone& machine = AddZone("zz_newspapermachine", "gzz_carparkbybar_newspapermachine",
                                {"get_symbolbase", "get_symbolpiece_3_3", "use_note_3"});

  // A composite item: it flies in as its picture and is opened in the bar, not dragged.
  PickUp("get_symbolbase", machine,
         {.item = "inv_symbolbase",
          .from = "spr_newspapermachine_symbolbase",
          .picture = "assets/levels/level3/rm_carparkbybar/zz_newspapermachine/inv/inv_symbolbase"})
      .InLocation(Remove("spr_carparkbybar_newspapermachine_obj"))
      .InZone(Remove("gfx_newspapermachine_symbolbase"));

  // The banknote buys a paper, and the machine's flap opens on the symbol piece.
  Use("use_note_3", machine, {.item = "inv_note_3", .place = "obj_newspapermachine_use_note_3"})
      .Plays(Sfx("common/audio/level3/aud_use_note_3_carparkbybar"))
      .Opens({.text_id = "bbt_newspapermachine_use_note_3",
              .sound = "common/audio/level3/aud_xx_showcase",
              .shakes = {"anm_newspapermachine_xx", "xx"},
              .opens = {"anm_newspapermachine_use_dollar", "open"},
              .open_frame = 300})
      .InLocation(Remove("spr_carparkbybar_newspapermachine_glass"),
                  Visible("spr_carparkbybar_newspapermachine_glass_open"))
      .InZone(Enable("spr_newspapermachine_symbolpiece_3_3"));

  PickUp("get_symbolpiece_3_3", machine,
         {.item = "inv_symbolpiece_3_3", .from = "spr_newspapermachine_symbolpiece_3_3"})
      .Instantly(PlusOn(SYMBOL_BASE_PLUS))
      .InLocation(Remove("spr_carparkbybar_newspapermachine_part"))
      .InZone(Remove("gfx_newspapermachine_symbolpiece_3_3"));
}

void CarPark::DeclareFirstAidKit() {
  const Zone& kit =
      AddZone("zz_firstaidkit", "gzz_carparkbybar_firstaidkit", {"get_patch_3", "get_symbolpiece_3_1", "use_caduceus"},
              {.coin = 20, .frame = FrameKind::NotFrame, .button = FIRST_AID_KIT_CLOSE_BUTTON});
  Coin(20, kit, "spr_firstaidkit_collect");

  // Lies beside the kit, not in it.
  PickUp("get_symbolpiece_3_1", kit, {.item = "inv_symbolpiece_3_1", .from = "spr_firstaidkit_symbolpiece_3_1"})
      .Instantly(PlusOn(SYMBOL_BASE_PLUS))
      .InLocation(Remove("spr_carparkbybar_firstaidkit_obj"))
      .InZone(Remove("gfx_firstaidkit_symbolpiece_3_1"));

  // The kit's lock has the shape of the doctors' staff.
  Use("use_caduceus", kit, {.item = "inv_caduceus", .place = "obj_firstaidkit_use_caduceus"})
      .Refuses("bbt_firstaidkit_use_caduceus", Sfx("common/audio/level2/aud_xx_cabinet_door"),
               Clip("anm_firstaidkit_xx", "xx"))
      .Plays(Sfx("common/audio/level3/aud_use_caduceus_carparkbybar"), Visible("anm_firstaidkit_use_amulet"),
             Invisible("anm_firstaidkit_xx"), Clip("anm_firstaidkit_use_amulet", "open"))
      .InLocation(Remove("spr_carparkbybar_firstaidkit_close"), Visible("spr_carparkbybar_firstaidkit_open"))
      .InZone(Enable("spr_firstaidkit_patch_3"), Remove("obj_firstaidkit_use_caduceus", "anm_firstaidkit_xx"),
              Visible("anm_firstaidkit_use_amulet"), AtFrame("anm_firstaidkit_use_amulet", 300));

  PickUp("get_patch_3", kit, {.item = "inv_patch_3", .from = "spr_firstaidkit_patch_3"})
      .InLocation(Remove("spr_carparkbybar_firstaidkit_patch"))
      .InZone(Remove("gfx_firstaidkit_patch_3"));
}

}  // namespace curio::level3
