#include "levels/level1/rm_roof/roof.h"

namespace curio::level1 {

void Roof::DeclareWindow() {
  Zone& window =
      AddZone("zz_window", "gzz_roof_window", {"get_dangersign", "get_diode", "use_elf_1_2", "use_boxelement_1_1"});
  Zone& casket =
      AddLastingZone("zz_window_mmg", "gzz_window_gotommg", {.frame = FrameKind::NotFrame, .inside = &window});
  Note("spr_window_note", "bbt_window_note");

  Click("clk_window", window, "obj_window_clk_window")
      .Plays(Sfx("common/audio/level1/aud_open_window"), Clip("anm_window_open_window", "open_window"))
      .InZone(Remove("obj_window_clk_window"),
              Enable("obj_window_use_elf_1", "obj_window_use_boxelement_1_1", "gzz_window_gotommg"),
              InputOn("spr_window_note"), AtFrame("anm_window_open_window", 200))
      .InLocation(Opaque("obj_roof_windows"));

  CompanionUse("use_elf_1_2", window, {.item = "inv_elf_1", .place = "obj_window_use_elf_1"})
      .Needs(Done("clk_window") && [this] { return !Object("spr_window_note_big")->input; })
      .Plays(If(WithCompanion(), TakeAway("inv_elf_1"), Sfx("common/audio/level1/aud_use_elf_1_roof"),
                Video("vid_window_use_elf")))
      .InZone(Enable("spr_window_dangersign"), Visible("spr_window_dangersign"),
              Remove("obj_window_use_elf_1", "vid_window_use_elf"))
      .Then(If(WithCompanion(), Opaque("spr_window_elf_end"), Give("inv_elf_1", "spr_window_elf_end")),
            Start("get_dangersign"));

  PickUp("get_dangersign", window, {.item = "inv_dangersign", .from = "spr_window_dangersign"})
      .InLocation(Remove("spr_roof_window_symbol"))
      .InZone(Remove("gfx_window_dangersign"));

  Use("use_boxelement_1_1", casket, {.item = "inv_boxelement_1_1", .place = "obj_window_use_boxelement_1_1"})
      .Needs(Done("get_boxelement_1_1", "get_boxelement_1_2"))
      .Refuses("bbt_window_use_boxelement_1_1", Sfx("common/audio/level1/aud_xx_box"),
               Clip("anm_window_box_xx", "click_box"))
      .Plays(Sfx("common/audio/level1/aud_use_boxelement_1_1_roof"), FadeIn("spr_window_mmg_lamps"))
      .InLocation(CheckZone(window), Visible("spr_roof_window_box_lamp_1"))
      .AlsoIn("zz_window", Opaque("spr_window_box_cap_element_1"), Remove("obj_window_use_boxelement_1_1"))
      .InZone(Remove("obj_window_use_boxelement_1_1"), InputOn("obj_window_mmg"), Opaque("spr_window_mmg_lamps"));

  PickUp("get_diode", window, {.item = "inv_diode", .from = "spr_window_diode"})
      .InLocation(Remove("spr_roof_window_diod"))
      .InZone(Remove("gfx_window_diode"));
}

}  // namespace curio::level1
