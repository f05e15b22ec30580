// The snow car: the pendant opens its door on the stash emblem. The pot and a coin lie beside it.

#include "levels/level3/rm_backyard_3/backyard.h"

namespace curio::level3 {

// The pendant's last step enables the emblem, while the pot needs no earlier step here.
void Backyard::DeclareSnowCar() {
  // The coin's number, 19, is given both here and to Coin below, and the two have to agree.
  const Zone& car = AddZone("zz_snowcar", "gzz_backyard_3_snowcar",
                            {"get_stashemblem", "get_pot", "use_snowcarpendant"}, {.coin = 19});
  Coin(19, car, "spr_snowcar_collect");

  // Its sprite is enabled by use_snowcarpendant, so the door has to be opened first.
  PickUp("get_stashemblem", car, {.item = "inv_stashemblem", .from = "spr_snowcar_stashemblem"})
      .InLocation(Remove("spr_backyard_3_snowcar_amulet"))
      .InZone(Remove("gfx_snowcar_stashemblem"));

  // This is the inv_pot that use_pot takes in the hatch zone, where it is filled with snow.
  PickUp("get_pot", car, {.item = "inv_pot", .from = "spr_snowcar_pot"})
      .InLocation(Remove("spr_backyard_3_snowcar_obj"))
      .InZone(Remove("gfx_snowcar_pot"));

  // The location swaps two pairs of sprites, closed cap for open and red light for green, so each
  // Remove belongs with the Opaque after it.
  Use("use_snowcarpendant", car, {.item = "inv_snowcarpendant", .place = "obj_snowcar_use_snowcarpendant"})
      .Plays(Sfx("common/audio/level3/aud_use_snowcarpendant_backyard_3"))
      .Opens({.text_id = "bbt_snowcar_use_snowcarpendant",
              .sound = "common/audio/level3/aud_xx_trunk",
              .shakes = {"anm_snowcar_door_xx", "door_hh"},
              .opens = {"anm_snowcar_door_open", "door_open"},
              .open_frame = 350})
      .InLocation(Remove("spr_backyard_3_snowcar_cap_close"), Opaque("spr_backyard_3_snowcar_cap_op"),
                  Remove("spr_backyard_3_snowcar_add_red"), Opaque("spr_backyard_3_snowcar_add_green"))
      .InZone(Enable("spr_snowcar_stashemblem"));

  // The bell only rings.
  Remark("obj_snowcar_clk_bell", "bbt_snowcar_clk_bell", Sfx("common/audio/level3/aud_xx_snowcar_bell"),
         Clip("anm_snowcar_bell", "bell"));
}

}  // namespace curio::level3
