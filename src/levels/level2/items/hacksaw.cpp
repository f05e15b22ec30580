/*
 * Builds the hacksaw's close-up view: the old blade comes off, the new one goes in, and the
 * finished saw is taken.
 */
#include "levels/level2/items/items.h"

namespace curio::level2 {

void Items::DeclareHacksaw() {
  ItemView& saw = AddView("hacksaw_2");

  // The fitting clip becomes visible as the removal clip goes, so the saw stays in sight between
  // the two steps.
  saw.Click("clk_bladeold", "obj_hacksaw_2_clk_bladeold")
      .Plays(Sfx("common/audio/level2/aud_remove_sawweb"), Clip("anm_hacksaw_2_blade_off", "blade_off"))
      .InView(Remove("anm_hacksaw_2_blade_off", "obj_hacksaw_2_clk_bladeold"), Visible("anm_hacksaw_2_blade_on"),
              InputOn("obj_hacksaw_2_use_sawweb"))
      .Instantly(saw.Icon("inv_workinghacksaw_2_2"), If(NotDone("get_sawweb"), PlusOff("inv_hacksaw_2_plus")));

  saw.Use("use_sawweb", {.item = "inv_sawweb", .place = "obj_hacksaw_2_use_sawweb"})
      .Needs(Done("clk_bladeold"))
      .Refuses("bbt_hacksaw_2_use_sawweb", Action{})
      .Plays(Sfx("common/audio/level2/aud_use_sawweb_hacksaw_2"), Clip("anm_hacksaw_2_blade_on", "blade_on"))
      .InView(Enable("spr_hacksaw_2_workinghacksaw_2"), Activate("gfx_hacksaw_2_workinghacksaw_2"),
              AtFrame("anm_hacksaw_2_blade_on", 300), saw.Icon("inv_workinghacksaw_2"));

  // Naming use_sawweb alone is enough, since that step itself needs clk_bladeold.
  saw.Take("get_workinghacksaw_2", {.item = "inv_workinghacksaw_2", .from = "spr_hacksaw_2_workinghacksaw_2"},
           {"use_sawweb"})
      .Instantly(Remove("gfx_hacksaw_2_workinghacksaw_2", "gzz_settlement_hacksaw_2"));
}

}  // namespace curio::level2
