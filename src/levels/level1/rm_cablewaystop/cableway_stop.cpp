// Most pictures of the location have a twin ending in "_zoom", which the zoom animation shows.

#include "levels/level1/rm_cablewaystop/cableway_stop.h"

#include "levels/kit/saved_field.h"
#include "levels/level1/rm_shop/shop.h"

namespace curio::level1 {
namespace {

constexpr const char* CONTROL_NOISE = "common/audio/level1/aud_noise_env";

// The four signs share one inventory item and one counter. The item keeps the name
// inv_cablewaysign_1_4 even when whole, so the step that uses the finished sign asks for that
// name.
const CountedItem SIGNS{
    .item = "inv_cablewaysign_1_4",
    .counter = "txt_inv_cablewaysign_1_4_count",
    .parts = {"get_cablewaysign_1_4", "get_cablewaysign_2_4", "get_cablewaysign_3_4", "get_cablewaysign_4_4"},
    .whole = "assets/levels/level1/rm_cablewaystop/zz_kiosk/inv/inv_cablewaysign_4_4"};

// The zoom plays at the second entry, and then at every entry until it has been seen to its end.
const SavedField<int> ENTRIES{"opn_cablewaystop", "zoom"};
// Set only after the zoom has played. Until then ENTRIES stays at 1, so a zoom that was broken off
// is played again at the next entry.
const SavedField<bool> ZOOM_SEEN{"opn_cablewaystop", "zoom_play"};

// Fuse, diode and sign go into the remote control in any order; the last of them opens its cover.
const OpenedByLast COVER{
    .parts = {"use_fuse", "use_diode", "use_cablewaysign_4_4"},
    .plays = Sequence(Sfx("common/audio/level1/aud_open_drawer_metal"), Visible("spr_remotecontrol_l_5"),
                      Activate("spr_remotecontrol_l_5"), Clip("anm_remotrcontrol_open", "open")),
    .in_location = Sequence(Enable("gmg_cablewaystop_activation"), Visible("spr_cablewaystop_remotecontrol_mg"))};

// Adds what fuse, diode and sign have in common: the refusal, which rattles the closed cover, and
// membership of COVER. A step left out of it would not count towards opening the cover.
Step& OpensCover(Step& step, const char* text_id) {
  return step
      .Refuses(text_id, Sfx("common/audio/level1/aud_xx_drawer_metal"),
               Rattle("anm_remotrcontrol_open", Property::Y, 0, 2))
      .PartOf(COVER);
}

// Takes any number of lamp names and makes them all visible before activating them.
template <class... Lamps>
Action LightUp(Lamps... lamps) {
  return Sequence(Visible(lamps...), Activate(lamps...));
}

}  // namespace

void CablewayStop::Declare() {
  DeclareEntry();
  DeclareRemoteControl();
  DeclareKiosk();
  DeclareSnackBar();
  DeclareCabin();
  CollectibleItem("get_collect_item_1_2", "spr_cablewaystop_collect_item");
  MorphingObject("get_collect_morph_item_1_4", "spr_cablewaystop_collect_morph_item", "obj_cablewaystop_morph");
}

// Sets up what happens on arrival: an objective, the zoom, the ambience and the sighting of the
// creature.
void CablewayStop::DeclareEntry() {
  // Completes see_chains on arrival as long as opn_cablewaystop is not done.
  BeforeVisit(If(NotDone("opn_cablewaystop"), ObjectiveDone("see_chains")));
  BeforeVisit(
      IfElse(ENTRIES.Is(1) && ZOOM_SEEN.Is(false),
             Sequence(Interlude({"common/audio/level1/aud_strange_things"},
                                Sequence(Opaque("anm_cablewaystop_zoom"), Transparent("obj_cablewaystop_anim"),
                                         Clip("anm_cablewaystop_zoom", "back"))),
                      ZOOM_SEEN.Set(true), Transparent("anm_cablewaystop_zoom"), Opaque("obj_cablewaystop_anim"),
                      Music("common/audio/aud_danger3_mus"), Say("bbt_cablewaystop_see_zoom")),
             ENTRIES.Add(1)));
  OnOpen(Ambience({"common/audio/level1/aud_cablewaystop_env"}));

  // Clicking the spot plays the film, and the spot is then removed, so the event cannot be started
  // from it again. The new objective and the music follow once the film and the remark are
  // through.
  Event("see_giantcreature")
      .StartedBy("obj_cablewaystop_clk_giantcreature")
      .Plays(StopMusic(),
             Film("vid_cablewaystop_giantcreature", {"common/audio/level1/aud_cablewaystop_giantcreature",
                                                     "common/audio/level1/aud_cablewaystop_giantcreature_voc"}),
             Say("bbt_cablewaystop_giantcreature"))
      .InLocation(Remove("obj_cablewaystop_clk_giantcreature"))
      .Then(Meanwhile(NewObjective("see_giantcreature")), Music("common/audio/aud_tention1_mus"));
}

// The remote control gives the divider that opens the cabin, and takes the fuse, the diode and the
// whole sign. Each of these three lights its own lamps and counts towards COVER, which uncovers
// the way to the activation puzzle.
void CablewayStop::DeclareRemoteControl() {
  Zone& control = AddZone("zz_remotecontrol", "gzz_cablewaystop_remotecontrol",
                          {"get_divider", "use_fuse", "use_diode", "use_cablewaysign_4_4"});
  control.Loops(CONTROL_NOISE, SHORT_FADE);

  PickUp("get_divider", control, {.item = "inv_divider", .from = "spr_remotecontrol_divider"})
      .InLocation(Remove("spr_cablewaystop_remotecontrol_item", "spr_cablewaystop_remotecontrol_divider_zoom"))
      .InZone(Remove("gfx_remotecontrol_divider"));

  // The fuse fades in while it waits above its place, then drops from -10 to 6 between 0.3 and 0.6
  // seconds. InZone sets out the result: fuse opaque, lamp 3 lit, target gone.
  Step& fuse =
      Use("use_fuse", control, {.item = "inv_fuse", .place = "obj_remotecontrol_use_fuse"})
          .Plays(Sfx("common/audio/level1/aud_use_fuse_cablewaystop"), Meanwhile(FadeIn("spr_remotecontrol_fuse")),
                 Animate("spr_remotecontrol_fuse", Property::Y, {{0, -10}, {0.3, -10}, {0.6, 6}}))
          .InLocation(Visible("spr_cablewaystop_remotecontrol_fuse"))
          .InZone(Opaque("spr_remotecontrol_fuse"), LightUp("spr_remotecontrol_l_3"),
                  Remove("obj_remotecontrol_use_fuse"));
  OpensCover(fuse, "bbt_remotecontrol_use_fuse");

  // Plays runs the clip, while InZone puts the same clip at frame 200 and lights lamps 7, 8 and 9.
  Step& diode = Use("use_diode", control, {.item = "inv_diode", .place = "obj_remotecontrol_use_diode"})
                    .Plays(Sfx("common/audio/level1/aud_use_diode_cablewaystop"), Opaque("anm_remotecontrol_diod"),
                           Clip("anm_remotecontrol_diod", "diod"))
                    .InLocation(Visible("spr_cablewaystop_remotecontrol_diod"))
                    .InZone(LightUp("spr_remotecontrol_l_7", "spr_remotecontrol_l_8", "spr_remotecontrol_l_9"),
                            Opaque("anm_remotecontrol_diod"), AtFrame("anm_remotecontrol_diod", 200),
                            Remove("obj_remotecontrol_use_diode"));
  OpensCover(diode, "bbt_remotecontrol_use_diode");

  // Using the item is not enough on its own: all four signs must have been taken, since the item
  // is in the inventory under the same name from the first one on. The shadow stays hidden until
  // 0.3 seconds and is full at 0.6, just as the sign comes to rest.
  Step& sign =
      Use("use_cablewaysign_4_4", control,
          {.item = "inv_cablewaysign_1_4", .place = "obj_remotecontrol_use_cablewaysign_4_4"})
          .Needs(SIGNS.AllTaken())
          .Plays(Sfx("common/audio/level1/aud_use_cablewaysign_4_4_cablewaystop"),
                 Meanwhile(FadeIn("spr_remotecontrol_sign")),
                 Meanwhile(Animate("spr_remotecontrol_sign_shadow", Property::Alpha, {{0, 0}, {0.3, 0}, {0.6, 1}})),
                 Animate("spr_remotecontrol_sign", Property::Y, {{0, -20}, {0.3, -20}, {0.6, 5}}))
          .InLocation(Visible("spr_cablewaystop_remotecontrol_button"))
          .InZone(Opaque("spr_remotecontrol_sign", "spr_remotecontrol_sign_shadow"),
                  Remove("obj_remotecontrol_use_cablewaysign_4_4"), LightUp("spr_remotecontrol_l_6"));
  OpensCover(sign, "bbt_remotecontrol_use_cablewaysign_4_4");

  // The way to the mansion is enabled, and its glow switched on, only when win_activation is done.
  PuzzleBehind("win_activation", "mg_activation", "gmg_cablewaystop_activation")
      .InLocation(If(Done("win_activation"), Enable("grm_cablewaystop_mansion"),
                     GlowOn("grm_cablewaystop_mansion_focus"), Visible("spr_cablewaystop_remotecontrol_mg_win")));
}

// The kiosk opens in three steps that depend on one another: the key goes in, the key is turned to
// open the lattice, and the glass is slid aside. Each step enables the target of the next, so
// losing one Enable would leave the ruler and the fourth sign out of reach. The steel cat does not
// depend on any of them.
void CablewayStop::DeclareKiosk() {
  const Zone& kiosk =
      AddZone("zz_kiosk", "gzz_cablewaystop_kiosk",
              {"get_steelcat", "get_cablewaysign_4_4", "get_ruler", "use_kioskkey", "clk_kiosk", "clk_kioskkey"},
              {.coin = 5, .frame = FrameKind::NotFrame, .button = Vec2{150, -230}});
  Coin(5, kiosk, "spr_kiosk_collect1");
  Pulse("spr_kiosk_light").Run(world);

  PickUp("get_steelcat", kiosk, {.item = "inv_steelcat", .from = "spr_kiosk_steelcat"})
      .InLocation(Remove("spr_cablewaystop_kiosk_cat", "spr_cablewaystop_kiosk_cat_zoom"))
      .InZone(Remove("gfx_kiosk_steelcat"));

  // Placing the key only makes it clickable. The clip that put it in is removed and
  // anm_kiosk_key_clk takes its place, ready to be turned by clk_kioskkey.
  Use("use_kioskkey", kiosk, {.item = "inv_kioskkey", .place = "obj_kiosk_use_kioskkey"})
      .Refuses("bbt_kiosk_use_kioskkey", Sfx("common/audio/level1/aud_xx_lattice"), Clip("anm_kiosk_xx", "xx"))
      .Plays(Sfx("common/audio/level1/aud_use_kioskkey_cablewaystop"), Visible("anm_kiosk_key"),
             Clip("anm_kiosk_key", "key"))
      .InLocation(Visible("spr_cablewaystop_kiosk_key"))
      .InZone(Enable("obj_kiosk_clk_key"), Remove("obj_kiosk_use_kioskkey", "anm_kiosk_key"),
              Visible("anm_kiosk_key_clk"));

  // The turning key, the refusal clip and the opened lattice show the same spot in different
  // states, so the first two are hidden before the lattice starts to open.
  Click("clk_kioskkey", kiosk, "obj_kiosk_clk_key")
      .Plays(Sfx("common/audio/level1/aud_clk_phonebooth"), Clip("anm_kiosk_key_clk", "key_clik"),
             Visible("anm_kiosk_open_cage"), Invisible("anm_kiosk_xx", "anm_kiosk_key_clk"),
             Sfx("common/audio/level1/aud_open_lattice"), Clip("anm_kiosk_open_cage", "open_lattice"))
      .InLocation(Remove("spr_cablewaystop_kiosk_cage_close", "spr_cablewaystop_kiosk_cage_close_zoom"),
                  Visible("spr_cablewaystop_kiosk_cage_open", "spr_cablewaystop_kiosk_cage_open_zoom"))
      .InZone(Remove("obj_kiosk_clk_key", "anm_kiosk_key_clk", "anm_kiosk_xx"), Visible("anm_kiosk_open_cage"),
              AtFrame("anm_kiosk_open_cage", 200), Enable("obj_kiosk_clk_kiosk"));

  // The ruler and the sign can be taken only from here on, once the glass is open.
  Click("clk_kiosk", kiosk, "obj_kiosk_clk_kiosk")
      .Plays(Sfx("common/audio/level1/aud_slide_glass"), Clip("anm_kiosk_open_window", "open_window"))
      .InLocation(Remove("spr_cablewaystop_kiosk_glass", "spr_cablewaystop_kiosk_glass_zoom"),
                  Visible("spr_cablewaystop_kiosk_glass_over", "spr_cablewaystop_kiosk_glass_over_zoom"))
      .InZone(Remove("obj_kiosk_clk_kiosk"), AtFrame("anm_kiosk_open_window", 200),
              Enable("spr_kiosk_ruler", "spr_kiosk_cablewaysign_4_4"));

  // This is the fourth single sign, not the whole one, in spite of its number;
  // use_cablewaysign_4_4 is the step that uses the whole.
  PickUpPart("get_cablewaysign_4_4", kiosk, SIGNS, "spr_kiosk_cablewaysign_4_4")
      .InLocation(Remove("spr_cablewaystop_kiosk_obj", "spr_cablewaystop_kiosk_obj_zoom"))
      .InZone(Remove("gfx_kiosk_cablewaysign_4_4"));

  PickUp("get_ruler", kiosk, {.item = "inv_ruler", .from = "spr_kiosk_ruler"})
      .InLocation(Remove("spr_cablewaystop_kiosk_obj_1", "spr_cablewaystop_kiosk_obj_1_zoom"))
      .InZone(Remove("gfx_kiosk_ruler"));
}

// The snack bar has two separate tasks. The elf uncovers the second sign, and the catering symbol
// opens the shutter to the hidden-object scene, which covers the zone until it is won.
void CablewayStop::DeclareSnackBar() {
  const Zone& bar = AddZone("zz_snackbar", "gzz_cablewaystop_snackbar",
                            {"get_boxelement_1_2", "get_cablewaysign_2_4", "use_elf_1_3", "use_publiccateringsymbol"});

  // Counts towards BOX_ELEMENTS, a set of its own, and not towards SIGNS.
  PickUpPart("get_boxelement_1_2", bar, BOX_ELEMENTS, "spr_snackbar_boxelement_1_2")
      .InZone(Remove("gfx_snackbar_boxelement_1_2"));

  // With the companion along, the elf is taken from the inventory for the video and given back in
  // Then; without, a branch does the work and the inventory is left alone. The conditions in Plays
  // and Then have to agree, or the elf would be lost or handed out twice. InZone removes the clip
  // and the video together, whichever was played.
  CompanionUse("use_elf_1_3", bar, {.item = "inv_elf_1", .place = "obj_snackbar_use_elf_1"})
      .Plays(IfElse(WithCompanion(),
                    Sequence(TakeAway("inv_elf_1"), Sfx("common/audio/level1/aud_use_elf_1_cablewaystop"),
                             Video("vid_snackbar_use_elf")),
                    Sequence(Sfx("common/audio/level1/aud_use_stick"), Clip("anm_snackbar_use_elf", "branch"))))
      .InLocation(Remove("spr_cablewaystop_snackbar_use_elf", "spr_cablewaystop_snackbar_use_elf_zoom"))
      .InZone(Enable("spr_snackbar_cablewaysign_2_4"), Opaque("spr_snackbar_cablewaysign_2_4"),
              Remove("obj_snackbar_use_elf_1", "anm_snackbar_use_elf", "vid_snackbar_use_elf"))
      .Then(If(WithCompanion(), Give("inv_elf_1")));

  PickUpPart("get_cablewaysign_2_4", bar, SIGNS, "spr_snackbar_cablewaysign_2_4")
      .InLocation(Remove("spr_cablewaystop_snackbar_obj", "spr_cablewaystop_snackbar_obj_zoom"))
      .InZone(Remove("gfx_snackbar_cablewaysign_2_4"));

  // The scene behind the shutter takes the zone's place until it is won.
  Use("use_publiccateringsymbol", bar,
      {.item = "inv_publiccateringsymbol", .place = "obj_snackbar_use_publiccateringsymbol"})
      .Plays(Sfx("common/audio/level1/aud_use_publiccateringsymbol_cablewaystop"), FadeIn("spr_snackbar_amulet"))
      .Opens({.text_id = "bbt_snackbar_use_publiccateringsymbol",
              .sound = "common/audio/level1/aud_xx_metal_cover",
              .shakes = {"anm_snackbar_close_xx", "cap_xx"},
              .opens = {"anm_snackbar_open", "cap_open"},
              .open_frame = 350})
      .InLocation(Disable("gzz_cablewaystop_snackbar"), Enable("gho_cablewaystop_appetizing"),
                  Remove("spr_cablewaystop_snackbar_close"), Visible("spr_cablewaystop_snackbar_open"))
      .Then(CloseZone("zz_snackbar"));

  // The zone returns after the win only while one of the two pick-ups is still to be made. The
  // elf's step needs no test of its own, as the second sign is enabled only by it.
  PuzzleBehind("win_appetizing", "ho_appetizing", "gho_cablewaystop_appetizing")
      .InLocation(If(Done("win_appetizing") && !Done("get_boxelement_1_2", "get_cablewaysign_2_4"),
                     Enable("gzz_cablewaystop_snackbar")));
}

// The first sign needs no step before it, but the rest lies behind the door that the divider
// opens: the catering symbol, the third sign, the note and the place for the tongs. The tongs then
// free the key to the kiosk.
void CablewayStop::DeclareCabin() {
  const Zone& cabin = AddZone("zz_cabin", "gzz_cablewaystop_cabin",
                              {"get_kioskkey", "get_publiccateringsymbol", "get_cablewaysign_1_4",
                               "get_cablewaysign_3_4", "use_divider", "use_cookingtongs"},
                              {.coin = 6});
  Coin(6, cabin, "spr_cabin_collect1");
  // The note takes clicks once use_divider has switched its input on.
  Note("spr_cabin_note", "bbt_cabin_note");

  // The numbers of picture and zoom twin do not match here: the first sign's twin is sign_2_zoom,
  // and the third sign pairs sign_2 with sign_3_zoom. Both names are therefore written out, and
  // neither can be derived from the other.
  PickUpPart("get_cablewaysign_1_4", cabin, SIGNS, "spr_cabin_cablewaysign_1_4")
      .InLocation(Remove("spr_cablewaystop_cabin_sign", "spr_cablewaystop_cabin_sign_2_zoom"))
      .InZone(Remove("gfx_cabin_cablewaysign_1_4"));

  // In the location, pictures 1 and 2 of the door give way to 3 and 4, each together with its zoom
  // twin. In the zone, the step also has to enable what the door was hiding, as no other step here
  // does.
  Use("use_divider", cabin, {.item = "inv_divider", .place = "obj_cabin_use_divider"})
      .Plays(Sfx("common/audio/level1/aud_use_divider_cablewaystop"))
      .Opens({.text_id = "bbt_cabin_use_divider",
              .sound = "common/audio/level1/aud_xx_metal_door",
              .shakes = {"anm_cabin_door_xx", "xx"},
              .opens = {"anm_cabin_use_divider", "divider"},
              .open_frame = 350})
      .InLocation(Remove("spr_cablewaystop_cabin_door_1", "spr_cablewaystop_cabin_door_1_zoom",
                         "spr_cablewaystop_cabin_door_2", "spr_cablewaystop_cabin_door_2_zoom"),
                  Visible("spr_cablewaystop_cabin_door_3", "spr_cablewaystop_cabin_door_3_zoom",
                          "spr_cablewaystop_cabin_door_4", "spr_cablewaystop_cabin_door_4_zoom"))
      .InZone(InputOn("spr_cabin_note", "obj_cabin_use_cookingtongs"),
              Enable("spr_cabin_publiccateringsymbol", "spr_cabin_cablewaysign_3_4"));

  // Becomes available with the open door, and is the item that use_publiccateringsymbol asks for
  // at the snack bar.
  PickUp("get_publiccateringsymbol", cabin,
         {.item = "inv_publiccateringsymbol", .from = "spr_cabin_publiccateringsymbol"})
      .InLocation(Remove("spr_cablewaystop_cabin_food", "spr_cablewaystop_cabin_food_zoom"))
      .InZone(Remove("gfx_cabin_publiccateringsymbol"));

  PickUpPart("get_cablewaysign_3_4", cabin, SIGNS, "spr_cabin_cablewaysign_3_4")
      .InLocation(Remove("spr_cablewaystop_cabin_sign_2", "spr_cablewaystop_cabin_sign_3_zoom"))
      .InZone(Remove("gfx_cabin_cablewaysign_3_4"));

  // The tongs pull the key out, and the clip that did it goes with the key.
  Use("use_cookingtongs", cabin, {.item = "inv_cookingtongs", .place = "obj_cabin_use_cookingtongs"})
      .Plays(Sfx("common/audio/level1/aud_use_cookingtongs_cablewaystop"))
      .Opens({.text_id = "bbt_cabin_use_cookingtongs",
              .sound = "common/audio/level1/aud_xx_metal_stress_tin",
              .shakes = {"anm_cabin_key_xx", "key_xx"},
              .opens = {"anm_cabin_use_key", "key_xx1"}})
      .InLocation(Remove("spr_cablewaystop_cabin_key", "spr_cablewaystop_cabin_key_zoom"))
      .InZone(Transparent("anm_cabin_use_key"), Enable("spr_cabin_kioskkey"))
      .Then(Start("get_kioskkey"));

  // Started by use_cookingtongs as soon as the key is out, so the player need not click it. The
  // name given to Start there has to match this step, or the key would stay in the cabin and the
  // kiosk closed.
  PickUp("get_kioskkey", cabin, {.item = "inv_kioskkey", .from = "spr_cabin_kioskkey"})
      .InZone(Remove("gfx_cabin_kioskkey"));
}

}  // namespace curio::level1
