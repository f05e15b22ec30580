#include "levels/level1/items/items.h"

namespace curio::level1 {

void Items::Declare() { DeclareRepairKit(); }

void Items::DeclareRepairKit() {
  ItemView& kit = AddView("repairkit");

  kit.Use("use_knife", {.item = "inv_knife", .place = "obj_repairkit_use_knife"})
      .Refuses({}, Say("bbt_repairkit_use_knife"), Sfx("common/audio/level1/aud_xx_bag_smal"), Clip("anm_repairkit_xx"))
      .Plays(Sfx("common/audio/level1/aud_use_knife_repairkit"), Transparent("anm_repairkit_xx"),
             Opaque("anm_repairkit_rope_off"), Clip("anm_repairkit_rope_off"))
      .InView(Remove("anm_repairkit_xx", "anm_repairkit_rope_off"), InputOn("obj_repairkit_clk_repairkit"),
              kit.Icon("inv_repairkit_2"));

  kit.Click("clk_repairkit", "obj_repairkit_clk_repairkit")
      .Plays(Sfx("common/audio/level1/aud_open_kit"), Clip("anm_repairkit_open"))
      .InView(Remove("obj_repairkit_clk_repairkit"), InputOn("anm_repairkit_open"), AtFrame("anm_repairkit_open", 350),
              Enable("spr_repairkit_magnet", "spr_repairkit_wrench"))
      .Instantly(kit.Icon("inv_repairkit_3"));

  kit.Take("get_magnet", {.item = "inv_magnet", .from = "spr_repairkit_magnet"}, {"use_knife", "clk_repairkit"})
      .HintAt("obj_repairkit_magnet_hnt")
      .Instantly(kit.Icon("inv_repairkit_4"), Remove("gfx_repairkit_magnet", "gzz_street_repairkit"));

  kit.Take("get_wrench", {.item = "inv_wrench", .from = "spr_repairkit_wrench"}, {"use_knife", "clk_repairkit"})
      .HintAt("obj_repairkit_wrench_hnt")
      .Instantly(kit.Icon("inv_repairkit_5"), Remove("gfx_repairkit_wrench", "gzz_street_repairkit"));
}

}  // namespace curio::level1
