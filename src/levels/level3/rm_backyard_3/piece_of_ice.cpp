// The box frozen into a block of ice: boiling water melts it, and under its lid lie the umbrella and the hatch piece.

#include "levels/level3/rm_backyard_3/backyard.h"

namespace curio::level3 {

// Order comes from what each step switches on, not from where it stands here: the boiling water
// turns on the input of obj_pieceofice_clk_pieceofice, and that click enables the umbrella and the
// hatch piece.
void Backyard::DeclarePieceOfIce() {
  // The ids listed here are the same strings that the steps below are declared with, so a step
  // that is renamed has to change in both places.
  const Zone& ice =
      AddZone("zz_pieceofice", "gzz_backyard_3_pieceofice",
              {"get_drawersymbol_3_3", "get_hatchpiece", "get_umbrella", "use_potwithboilingwater", "clk_pieceofice"});

  // Waits for neither the water nor the lid: no step here enables its sprite, as the lid's click
  // does for the other two items.
  PickUp("get_drawersymbol_3_3", ice, {.item = "inv_drawersymbol_3_3", .from = "spr_pieceofice_drawersymbol_3_3"})
      .InLocation(Remove("spr_backyard_3_pieceofice_symbol"))
      .InZone(Remove("gfx_pieceofice_drawersymbol_3_3"));

  // Feeds use_hatchpiece in the hatch zone, which takes inv_hatchpiece. Only the zone's picture
  // changes on this pick-up, as there is no location step.
  PickUp("get_hatchpiece", ice, {.item = "inv_hatchpiece", .from = "spr_pieceofice_hatchpiece"})
      .InZone(Remove("gfx_pieceofice_hatchpiece"));

  // Enabled together with the hatch piece, so the two can be taken in either order.
  PickUp("get_umbrella", ice, {.item = "inv_umbrella", .from = "spr_pieceofice_umbrella"})
      .InLocation(Remove("spr_backyard_3_pieceofice_umbrella"))
      .InZone(Remove("gfx_pieceofice_umbrella"));

  // The water's video ends the melting; the lid's first track plays along with it.
  Use("use_potwithboilingwater", ice,
      {.item = "inv_potwithboilingwater", .place = "obj_pieceofice_use_potwithboilingwater"})
      .Refuses("bbt_pieceofice_use_potwithboilingwater", Sfx("common/audio/level3/aud_xx_wood_box_creak"),
               Clip("anm_pieceofice_click", "click"))
      .Plays(Sfx("common/audio/level3/aud_use_potwithboilingwater_backyard_3"),
             Transparent("anm_pieceofice_click", "anm_pieceofice_ice_shining"), Opaque("vid_pieceofice_ice_shining"),
             Opaque("anm_pieceofice_ice_on_cap_off"),
             Meanwhile(Clip("anm_pieceofice_ice_on_cap_off", "ice_on_cap_off")), Video("vid_pieceofice_ice_shining"))
      .InLocation(Remove("spr_backyard_3_pieceofice_ice"), Opaque("spr_backyard_3_pieceofice_water"))
      .InZone(Remove("anm_pieceofice_ice_on_cap_off", "vid_pieceofice_ice_shining", "anm_pieceofice_ice_shining",
                     "anm_pieceofice_click"),
              Opaque("anm_pieceofice_cap_take_off"), InputOn("obj_pieceofice_clk_pieceofice"),
              Remove("obj_pieceofice_use_potwithboilingwater"), Opaque("spr_pieceofice_water"));

  // The place has no input until use_potwithboilingwater has run. The zone step puts the lid at
  // frame 350 itself, so the open lid does not depend on the clip having just played.
  Click("clk_pieceofice", ice, "obj_pieceofice_clk_pieceofice")
      .Plays(Sfx("common/audio/level3/aud_open_wood_box"), Clip("anm_pieceofice_cap_take_off", "cap_take_off"))
      .RaisesInstead(Raise("clk_pieceofice_loc"), Raise("clk_pieceofice_zz", ice.name))
      .InLocation(Remove("spr_backyard_3_pieceofice_cap_close"), Opaque("spr_backyard_3_pieceofice_cap_open"))
      .InZone(Remove("obj_pieceofice_clk_pieceofice"), Opaque("anm_pieceofice_cap_take_off"),
              AtFrame("anm_pieceofice_cap_take_off", 350),
              Enable("spr_pieceofice_umbrella", "spr_pieceofice_hatchpiece"));
}

}  // namespace curio::level3
