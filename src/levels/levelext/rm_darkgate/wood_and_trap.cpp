// The wood and the trap beside the gate: the thorns, the elf's find, the branch and the wire.

#include "levels/levelext/rm_darkgate/dark_gate.h"
#include "levels/levelext/rm_darkgate/postal_badge.h"

namespace curio::levelext {

void DarkGate::DeclareWood() {
  const Zone& wood =
      AddZone("zz_wood", "gzz_darkgate_wood",
              {"get_postalbadge_4_1", "get_branch_4", "use_portablevacuumcleaner_2", "use_fretsaw", "use_elf_4_3"});

  // The vacuum cleaner came along from the hall; here it is used up.
  Use("use_portablevacuumcleaner_2", wood,
      {.item = "inv_portablevacuumcleaner", .place = "obj_wood_use_portablevacuumcleaner"})
      .Refuses("bbt_wood_use_portablevacuumcleaner", Opaque("anm_wood_add"),
               Sfx("common/audio/levelext/aud_xx_broken_glass"), Clip("anm_wood_add", "add"))
      .Plays(Sfx("common/audio/levelext/aud_use_portablevacuumcleaner_darkgate"),
             Remove("anm_wood_xx_needles", "anm_wood_add"), Opaque("anm_wood_vacuum_cleaner"),
             Clip("anm_wood_vacuum_cleaner", "vacuum_cleaner"))
      .InZone(Enable("obj_wood_use_elf_4"), Remove("obj_wood_use_portablevacuumcleaner", "anm_wood_vacuum_cleaner",
                                                   "anm_wood_xx_needles", "anm_wood_add"));

  // The elf digs the badge's half out from where the thorns were, and comes back to the bar. He stays drawn where he
  // dug, also after a load, so that the wood looks the same whenever it is opened.
  Use("use_elf_4_3", wood, {.item = "inv_elf_4", .place = "obj_wood_use_elf_4", .kept = true})
      .NeedsAtPlace(Done("use_portablevacuumcleaner_2"))
      .Plays(TakeAway("inv_elf_4"), Sfx("common/audio/levelext/aud_use_elf_4_darkgate"), Video("vid_wood_use_elf"))
      .InZone(Remove("vid_wood_use_elf"), Enable("spr_wood_postalbadge_4_1"), Opaque("spr_wood_postalbadge_4_1"),
              Remove("obj_wood_use_elf_4"), Opaque("spr_wood_elf"))
      .Then(Give("inv_elf_4"));

  PickUpPart("get_postalbadge_4_1", wood,
             PostalBadge("assets/levels/levelext/rm_darkgate/zz_wood/inv/inv_postalbadge_4_1"),
             "spr_wood_postalbadge_4_1")
      .InZone(Remove("gfx_wood_postalbadge_4_1"));

  // The sawn-off branch is taken at once.
  Use("use_fretsaw", wood, {.item = "inv_fretsaw", .place = "obj_wood_use_fretsaw"})
      .Refuses("", Transparent("spr_wood_branch", "spr_wood_branch_sh"), Opaque("anm_wood_xx_branch"),
               Sfx("common/audio/levelext/aud_wood_creak_branch"), Clip("anm_wood_xx_branch", "xx_branch"),
               Opaque("spr_wood_branch", "spr_wood_branch_sh"), Transparent("anm_wood_xx_branch"),
               Say("bbt_wood_use_fretsaw"))
      .Plays(Sfx("common/audio/levelext/aud_use_fretsaw_darkgate"),
             Transparent("anm_wood_xx_branch", "spr_wood_branch", "spr_wood_branch_sh"), Opaque("anm_wood_fretsaw"),
             Clip("anm_wood_fretsaw", "fretsaw"))
      .InZone(Enable("spr_wood_branch_4"), Opaque("spr_wood_branch_4"),
              Remove("obj_wood_use_fretsaw", "anm_wood_fretsaw", "spr_wood_branch", "spr_wood_branch_sh",
                     "anm_wood_xx_branch"))
      .Then(Start("get_branch_4"));

  PickUp("get_branch_4", wood, {.item = "inv_branch_4", .from = "spr_wood_branch_4"})
      .InLocation(Remove("spr_darkgate_wood_branch"))
      .InZone(Remove("gfx_wood_branch_4", "spr_wood_branch_4_sh"));
}

void DarkGate::DeclareTrap() {
  const Zone& trap = AddZone("zz_trap", "gzz_darkgate_trap", {"get_pieceofwire_4", "use_branch_4"}, {.coin = 30});
  Coin(30, trap, "spr_trap_collect_2_6");

  // The branch springs the trap from a safe distance, and the wire that held it comes free.
  Use("use_branch_4", trap, {.item = "inv_branch_4", .place = "obj_trap_use_branch_4"})
      .Refuses("bbt_trap_use_branch_4", Sfx("common/audio/levelext/aud_metal_creak_smal"), Clip("anm_trap_xx", "xx"))
      .Plays(Sfx("common/audio/levelext/aud_use_branch_4_darkgate"), Remove("anm_trap_xx"), Opaque("anm_trap_trap"),
             Clip("anm_trap_trap", "anm_trap"))
      .InLocation(Remove("spr_darkgate_trap_trap"), Opaque("spr_darkgate_trap_open"))
      .InZone(Opaque("anm_trap_trap"), AtFrame("anm_trap_trap", 750), Enable("spr_trap_pieceofwire_4"),
              Remove("obj_trap_use_branch_4", "anm_trap_xx"));

  PickUp("get_pieceofwire_4", trap, {.item = "inv_pieceofwire_4", .from = "spr_trap_pieceofwire_4"})
      .InZone(Remove("gfx_trap_pieceofwire_4", "spr_trap_wire2_sh"));
}

}  // namespace curio::levelext
