// The rug: pulled back, it gives the red book and shows broken glass over a hatch. The vacuum cleaner clears the
// glass, and the greenhouse's turning amulet opens the hatch to the search beneath the hall.

#include "levels/levelext/rm_hall_4/hall.h"

namespace curio::levelext {

void Hall::DeclareRug() {
  const Zone& rug = AddZone("zz_rug", "gzz_hall_4_rug",
                            {"get_redbook", "use_portablevacuumcleaner", "use_turningamulet", "clk_carket_4"});

  PickUp("get_redbook", rug, {.item = "inv_redbook", .from = "spr_rug_redbook"})
      .InLocation(Remove("spr_hall_4_rug_book"))
      .InZone(Remove("gfx_rug_redbook"));

  // The book lies on the carpet, and comes along when that is pulled back.
  Click("clk_carket_4", rug, "obj_rug_clk_carket_4")
      .Plays(Sfx("common/audio/levelext/aud_clk_carpet"), Clip("anm_rug_carpet", "anm_carpet"))
      .InLocation(Opaque("spr_hall_4_rug_carpet_2"), Remove("spr_hall_4_rug_carpet_1"))
      .InZone(Remove("obj_rug_clk_carket_4"), InputOn("obj_rug_use_portablevacuumcleaner"),
              AtFrame("anm_rug_carpet", 300))
      .Then(If(NotDone("get_redbook"), Start("get_redbook")));

  // The cleaner stays in the bar: the dark gate needs it too.
  Use("use_portablevacuumcleaner", rug,
      {.item = "inv_portablevacuumcleaner", .place = "obj_rug_use_portablevacuumcleaner", .kept = true})
      .Needs(Done("clk_carket_4"))
      .Refuses("bbt_rug_use_portablevacuumcleaner", Sfx("common/audio/levelext/aud_xx_broken_glass"),
               Clip("anm_rug_glass_xx", "anm_glass_hh"))
      .Plays(Sfx("common/audio/levelext/aud_use_portablevacuumcleaner_hall"), Remove("anm_rug_glass_xx"),
             Opaque("anm_rug_use_cleaner"), Clip("anm_rug_use_cleaner", "anm_cleaner"),
             Transparent("anm_rug_use_cleaner"))
      .InLocation(Remove("spr_hall_4_rug_glass"))
      .InZone(InputOn("obj_rug_use_turningamulet"), Remove("obj_rug_use_portablevacuumcleaner", "obj_rug_glass"));

  Use("use_turningamulet", rug, {.item = "inv_turningamulet", .place = "obj_rug_use_turningamulet"})
      .Needs(Done("use_portablevacuumcleaner"))
      .Refuses("bbt_rug_use_turningamulet", Sfx("common/audio/levelext/aud_xx_latch_hatch"),
               Clip("anm_rug_door_hh", "anm_door_hh"))
      .Plays(Sfx("common/audio/levelext/aud_use_turningamulet_hall"), Visible("anm_rug_use_handle"),
             Invisible("anm_rug_door_hh"), Clip("anm_rug_use_handle", "anm_key_hatch"), Invisible("anm_rug_use_handle"),
             Visible("anm_rug_door_open"), Clip("anm_rug_door_open", "anm_door_open"))
      .InLocation(Opaque("spr_hall_4_rug_open"), Remove("spr_hall_4_rug_close"), Enable("gho_hall_4_underground"))
      .InZone(Visible("anm_rug_door_open"), AtFrame("anm_rug_door_open", 300),
              Remove("obj_rug_use_turningamulet", "anm_rug_door_hh", "anm_rug_use_handle"));

  PuzzleBehind("win_underground", "ho_underground", "gho_hall_4_underground");
}

}  // namespace curio::levelext
