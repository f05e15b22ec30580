// The stove tile: glue and a handle open its drawer, the stash emblem its hiding place, and once the gas is on and lit
// the snow pot boils.

#include "framework/core/navigation.h"
#include "framework/rules/audio.h"
#include "framework/rules/narration.h"
#include "levels/level3/rm_xiaosroom/xiaos_room.h"

namespace curio::level3 {
namespace {

constexpr const char* GAS = "common/audio/level3/aud_gas_zz_env";

// The hiss of the gas runs once on the ambience channel, each time the zone opens after the tap.
Action GasHiss() {
  return Action::Instant([](World& world) { world.audio.PlayAudio(AudioType::Env, GAS); });
}

// Played by whichever of the snow pot and the lighter comes second.
Action SnowMelting() {
  return Sequence(Sfx("common/audio/level3/aud_melting_snow"), Visible("anm_tile_3_show_off"),
                  Invisible("anm_tile_3_pot"), Clip("anm_tile_3_show_off", "snow"));
}

Action Boiling() {
  return Sequence(Remove("anm_tile_3_pot"), Visible("anm_tile_3_show_off"), AtFrame("anm_tile_3_show_off", 300),
                  Activate("gfx_tile_3_potwithboilingwater"), Enable("spr_tile_3_potwithboilingwater"),
                  Opaque("anm_tile_3_smoke"),
                  Change({"anm_tile_3_smoke"}, [](const ObjectRef& smoke) { smoke.Playing(true); }));
}

}  // namespace

void XiaosRoom::DeclareTile() {
  Zone& tile = AddZone("zz_tile_3", "gzz_xiaosroom_tile_3",
                       {"get_forceps", "get_tubepart_3_2", "get_potwithboilingwater", "get_lightning", "use_glue_3",
                        "use_drawerhandle", "use_potwithsnow", "use_gaslighter", "use_stashemblem", "clk_gas"},
                       {.coin = 18, .frame = FrameKind::UnderFrame});
  tile.OnPreOpen(If(Done("clk_gas"), GasHiss())).OnPreClose(If(Done("clk_gas"), StopLoop(GAS, 0)));

  PickUp("get_forceps", tile, {.item = "inv_forceps", .from = "spr_tile_3_forceps"})
      .InLocation(Remove("spr_xiaosroom_tile_3_pincer"))
      .InZone(Remove("gfx_tile_3_forceps"));

  PickUp("get_tubepart_3_2", tile, {.item = "inv_tubepart_3_2", .from = "spr_tile_3_tubepart_3_2"})
      .Instantly(PlusOn("inv_tube_plus"))
      .InZone(Remove("gfx_tile_3_tubepart_3_2"));

  // The pot flies into the bar from the boiling picture, which stays.
  PickUp(
      "get_potwithboilingwater", tile,
      {.item = "inv_potwithboilingwater", .from = "anm_tile_3_show_off", .pressed = "spr_tile_3_potwithboilingwater"})
      .Instantly(Remove("spr_tile_3_potwithboilingwater"))
      .InLocation(Remove("spr_xiaosroom_tile_3_pot"))
      .InZone(Remove("gfx_tile_3_potwithboilingwater", "anm_tile_3_smoke"));

  PickUp("get_lightning", tile, {.item = "inv_lightning", .from = "spr_tile_3_lightning"})
      .InLocation(Remove("spr_xiaosroom_tile_3_bolt"))
      .InZone(Remove("gfx_tile_3_lightning"));

  // The glue is back in the bar once it has run into the drawer's lock: the symbol base needs it too.
  Use("use_glue_3", tile, {.item = "inv_glue_3", .place = "obj_tile_3_use_glue_3", .kept = true})
      .Refuses("bbt_tile_3_use_glue_3", Sfx("common/audio/level1/aud_xx_drawer1"), Clip("anm_tile_3_xx_drawer", "xx2"))
      .Plays(TakeAway("inv_glue_3"), Sfx("common/audio/level3/aud_use_glue_3_xiaosroom"),
             Visible("anm_tile_3_use_glue"), Invisible("anm_tile_3_xx_drawer"), Clip("anm_tile_3_use_glue", "glue"),
             Give("inv_glue_3"))
      .InZone(Change({"obj_tile_3_use_drawerhandle"}, [](const ObjectRef& place) { place.Input(true); }),
              Remove("obj_tile_3_use_glue_3"), Visible("anm_tile_3_use_handle"),
              Remove("anm_tile_3_use_glue", "anm_tile_3_xx_drawer"));

  Use("use_drawerhandle", tile, {.item = "inv_drawerhandle", .place = "obj_tile_3_use_drawerhandle"})
      .Needs(!InAnyZone() || Done("use_glue_3"))
      .Plays(Sfx("common/audio/level3/aud_use_drawerhandle_xiaosroom"), Clip("anm_tile_3_use_handle", "handle"),
             Invisible("anm_tile_3_use_handle"), Visible("anm_tile_3_open_door"),
             Clip("anm_tile_3_open_door", "open_door"))
      .InLocation(Remove("spr_xiaosroom_tile_3_closebox"), Visible("spr_xiaosroom_tile_3_open"))
      .InZone(Change({"spr_tile_3_box_door_open"}, [](const ObjectRef& door) { door.Input(true).Alpha(1); }),
              Enable("spr_tile_3_tubepart_3_2"), Remove("obj_tile_3_use_drawerhandle"), Visible("anm_tile_3_open_door"),
              AtFrame("anm_tile_3_open_door", 300), Remove("anm_tile_3_use_handle"));

  Use("use_potwithsnow", tile, {.item = "inv_potwithsnow", .place = "obj_tile_3_use_potwithsnow"})
      .Plays(Sfx("common/audio/level3/aud_use_potwithsnow_xiaosroom"), Opaque("anm_tile_3_pot"),
             Clip("anm_tile_3_pot", "boiler"), If(Done("use_gaslighter", "clk_gas"), SnowMelting()))
      .InLocation(Visible("spr_xiaosroom_tile_3_pot"),
                  If(Done("use_gaslighter"), Remove("spr_xiaosroom_tile_3_pot_snow")))
      .InZone(Remove("obj_tile_3_use_potwithsnow"), AtFrame("anm_tile_3_pot", 500), Opaque("anm_tile_3_pot"),
              If(Done("use_gaslighter"), Boiling()));

  // Before the tap the lighter is refused on its place, and opens nothing from the zone's gate.
  const Condition refused = [this] {
    if (world.navigation.ApplyObj("inv_gaslighter", "obj_tile_3_use_gaslighter", DropPlace::InZone)) {
      world.narration.WrongApplyAudio();
      world.narration.ShowBbt("bbt_tile_3_use_gaslighter_wrong");
    }
    return false;
  };
  Use("use_gaslighter", tile, {.item = "inv_gaslighter", .place = "obj_tile_3_use_gaslighter"})
      .Needs(Done("clk_gas") || refused)
      .Plays(Sfx("common/audio/level3/aud_use_gaslighter_xiaosroom"),
             Animate("anm_tile_3_use_gas", Property::Alpha, {{0, 0}, {0.3, 1}, {0.6, 1}}),
             Clip("anm_tile_3_use_gas", "lighter_body"),
             If(Done("use_potwithsnow"), SnowMelting(), Invisible("anm_tile_3_gas")))
      .InLocation(Visible("spr_xiaosroom_tile_3_fire"),
                  If(Done("use_potwithsnow"), Remove("spr_xiaosroom_tile_3_pot_snow")))
      .InZone(Remove("obj_tile_3_use_gaslighter", "anm_tile_3_use_gas"), Visible("anm_tile_3_fire"),
              Remove("anm_tile_3_gas"), If(Done("use_potwithsnow", "clk_gas"), Boiling()));

  Use("use_stashemblem", tile, {.item = "inv_stashemblem", .place = "obj_tile_3_use_stashemblem"})
      .Refuses("bbt_tile_3_use_stashemblem", Sfx("common/audio/level3/aud_xx_hide"), Clip("anm_tile_3_xx", "xx1"))
      .Plays(Sfx("common/audio/level3/aud_use_stashemblem_xiaosroom"), Visible("anm_tile_3_open"),
             Invisible("anm_tile_3_xx"), Clip("anm_tile_3_open", "open"))
      .InLocation(Remove("spr_xiaosroom_tile_3_close"))
      .InZone(Enable("spr_tile_3_lightning"), Remove("obj_tile_3_use_stashemblem", "anm_tile_3_open", "anm_tile_3_xx"));

  // The tap: from then on the gas hisses whenever the zone is open, and the lighter can be used.
  Click("clk_gas", tile, "obj_tile_3_clk_gas")
      .Plays(Sfx("common/audio/level3/aud_clk_button"), Animate("anm_tile_3_gas", Property::Alpha, {{0, 0}, {0.3, 1}}))
      .InZone(Remove("obj_tile_3_clk_gas"), Enable("obj_tile_3_use_gaslighter"), Opaque("anm_tile_3_gas"),
              Change({"anm_tile_3_gas"}, [](const ObjectRef& gas) { gas.Playing(true); }))
      .Then(GasHiss());

  Coin(18, tile, "spr_tile_3_collect");
}

}  // namespace curio::level3
