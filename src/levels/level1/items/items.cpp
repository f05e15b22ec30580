/*
 * Declares the inventory items that can be opened in a view of their own and worked on there. Each
 * is a chain of steps: an item is used or a place is clicked, the step plays its sounds and clips,
 * sets the state that it leaves behind, and turns on the place for the next step. The chain ends
 * in one or two takes, which list the steps that lead to them. Steps are known by name, so a name
 * used in a condition or a list must match its declaration.
 */
#include "levels/level1/items/items.h"

#include "framework/rules/close_ups.h"
#include "framework/rules/tutorial.h"
#include "platform/device_bridge.h"

namespace curio::level1 {

void Items::Declare() {
  DeclareRepairKit();
  DeclareBackpack();
  DeclarePetards();
  DeclareKeycase();
  DeclareCutter();
  DeclareScientistMascot();
  DeclareLantern();
  DeclareSmallWire();
}

void Items::DeclareRepairKit() {
  ItemView& kit = AddView("repairkit");

  // The click area for opening the kit is turned on by this step, which puts the knife before the
  // click without a separate condition.
  kit.Use("use_knife", {.item = "inv_knife", .place = "obj_repairkit_use_knife"})
      .Refuses({}, Say("bbt_repairkit_use_knife"), Sfx("common/audio/level1/aud_xx_bag_smal"), Clip("anm_repairkit_xx"))
      .Plays(Sfx("common/audio/level1/aud_use_knife_repairkit"), Transparent("anm_repairkit_xx"),
             Opaque("anm_repairkit_rope_off"), Clip("anm_repairkit_rope_off"))
      .InView(Remove("anm_repairkit_xx", "anm_repairkit_rope_off"), InputOn("obj_repairkit_clk_repairkit"),
              kit.Icon("inv_repairkit_2"));

  // Frame 350 is set outright, so the picture of the open kit does not depend on where the clip
  // stopped.
  kit.Click("clk_repairkit", "obj_repairkit_clk_repairkit")
      .Plays(Sfx("common/audio/level1/aud_open_kit"), Clip("anm_repairkit_open"))
      .InView(Remove("obj_repairkit_clk_repairkit"), InputOn("anm_repairkit_open"), AtFrame("anm_repairkit_open", 350),
              Enable("spr_repairkit_magnet", "spr_repairkit_wrench"))
      .Instantly(kit.Icon("inv_repairkit_3"));

  // The magnet and the wrench list the same two steps and not each other, so they can be taken in
  // either order. Both name gzz_street_repairkit, so the first take already removes it.
  kit.Take("get_magnet", {.item = "inv_magnet", .from = "spr_repairkit_magnet"}, {"use_knife", "clk_repairkit"})
      .HintAt("obj_repairkit_magnet_hnt")
      .Instantly(kit.Icon("inv_repairkit_4"), Remove("gfx_repairkit_magnet", "gzz_street_repairkit"));

  kit.Take("get_wrench", {.item = "inv_wrench", .from = "spr_repairkit_wrench"}, {"use_knife", "clk_repairkit"})
      .HintAt("obj_repairkit_wrench_hnt")
      .Instantly(kit.Icon("inv_repairkit_5"), Remove("gfx_repairkit_wrench", "gzz_street_repairkit"));
}

void Items::DeclareBackpack() {
  ItemView& pack = AddView("backpack");

  // The clip is made opaque again and put at frame 350 in the lasting state, because it stays on
  // view until the zipper is clicked.
  pack.Use("use_paperclip", {.item = "inv_paperclip", .place = "obj_backpack_use_paperclip"})
      .Refuses("bbt_backpack_use_paperclip", Sfx("common/audio/level1/aud_xx_bag"), Clip("anm_backpack_hh"))
      .Plays(Sfx("common/audio/level1/aud_use_paperclip_backpack"), Opaque("anm_backpack_use_clip"),
             Clip("anm_backpack_use_clip"))
      .InView(Opaque("anm_backpack_use_clip"), AtFrame("anm_backpack_use_clip", 350),
              InputOn("obj_backpack_clk_paperclip"), pack.Icon("inv_backpack_2"));

  // The earlier clips turn transparent before the opening one appears, so that they are not seen
  // together, and are removed once the backpack is open.
  pack.Click("clk_paperclip", "obj_backpack_clk_paperclip")
      .Plays(Sfx("common/audio/level1/aud_clk_zipper"), Transparent("anm_backpack_use_clip", "anm_backpack_hh"),
             Opaque("anm_backpack_open"), Clip("anm_backpack_open"))
      .InView(Remove("obj_backpack_clk_paperclip", "anm_backpack_use_clip", "anm_backpack_hh"),
              InputOn("obj_backpack_clk_backpack_1", "anm_backpack_open"), Opaque("anm_backpack_open"),
              AtFrame("anm_backpack_open", 350), pack.Icon("inv_backpack_3"));

  // The newspaper is left lying over the contents, and its own click area is the only thing turned
  // on here. The contents wait for the next click.
  pack.Click("clk_backpack_1", "obj_backpack_clk_backpack_1")
      .Plays(Sfx("common/audio/level1/aud_clk_newspaper"), Clip("anm_backpack_note"))
      .InView(Remove("obj_backpack_clk_backpack_1"), Opaque("anm_backpack_note"), AtFrame("anm_backpack_note", 350),
              InputOn("obj_backpack_clk_backpack_2"), pack.Icon("inv_backpack_4"))
      .Then(Say("bbt_backpack_notebbt"));

  // Only when the newspaper has faded are the two things under it enabled, so neither can be taken
  // while it still covers them.
  pack.Click("clk_backpack_2", "obj_backpack_clk_backpack_2")
      .Plays(Sfx("common/audio/level1/aud_clk_paperclip"), FadeOut("anm_backpack_note"))
      .InView(Remove("anm_backpack_note", "obj_backpack_clk_backpack_2"),
              Enable("spr_backpack_firesymbol", "spr_backpack_adhesivetape"), pack.Icon("inv_backpack_5"));

  // Both takes share this list, so a step added to the opening of the backpack has to be entered
  // only here.
  const Names opened{"use_paperclip", "clk_paperclip", "clk_backpack_1", "clk_backpack_2"};
  pack.Take("get_firesymbol", {.item = "inv_firesymbol", .from = "spr_backpack_firesymbol"}, opened)
      .HintAt("obj_backpack_firesymbol_hint")
      .Instantly(pack.Icon("inv_backpack_6"), Remove("gfx_backpack_firesymbol", "gzz_shop_backpack"));

  pack.Take("get_adhesivetape", {.item = "inv_adhesivetape", .from = "spr_backpack_adhesivetape"}, opened)
      .HintAt("obj_backpack_tape_hint")
      .Instantly(pack.Icon("inv_backpack_5"), Remove("gfx_backpack_adhesivetape", "gzz_shop_backpack"));
}

void Items::DeclarePetards() {
  ItemView& petards = AddView("petards");

  // Once the petards are lit, the last action starts the take by itself, so the player need not
  // press them.
  petards.Use("use_lighter", {.item = "inv_lighter", .place = "obj_petards_use_lighter"})
      .Plays(Sfx("common/audio/level1/aud_use_lighter_petards"), Video("vid_petards_use_lighter"))
      .InView(Enable("spr_petards_burningpetards"))
      .Then(petards.Start("get_burningpetards"));

  // The rating prompt comes last, after the burning petards have been taken.
  petards
      .Take("get_burningpetards", {.item = "inv_burningpetards", .from = "spr_petards_burningpetards"}, {"use_lighter"})
      .Instantly(Remove("gfx_petards_burningpetards"))
      .Then([this] { platform.bridge.ShowRatingPrompt(); });
}

void Items::DeclareLantern() {
  ItemView& lantern = AddView("lantern");

  // The plus goes out unless the hexahedron has been collected already, as it is the next item
  // that the lantern takes. The same step enables the place where it goes.
  lantern.Use("use_brush_1_2", {.item = "inv_brush", .place = "obj_lantern_use_brush"}, ItemView::Spent::AfterEnd)
      .Refuses("bbt_lantern_use_brush", Sfx("common/audio/level1/aud_xx_net"), Clip("anm_lantern_xx_brush", "brush_xx"))
      .Plays(Sfx("common/audio/level1/aud_use_brush_lantern"), Visible("anm_lantern_brush"),
             Invisible("anm_lantern_xx_brush"), Clip("anm_lantern_brush", "brush"))
      .InView(Remove("anm_lantern_xx_brush", "anm_lantern_brush"), Visible("anm_lantern_xx"),
              Enable("obj_lantern_use_hexahedron"))
      .Instantly(lantern.Icon("inv_lantern_2"), If(NotDone("get_hexahedron"), PlusOff("inv_lantern_plus")));

  // The condition repeats the order that the enabled place already gives, so the hexahedron cannot
  // go in before the brush has been used. The video takes the place of the cogs, and both are
  // removed at the end.
  lantern
      .Use("use_hexahedron", {.item = "inv_hexahedron", .place = "obj_lantern_use_hexahedron"},
           ItemView::Spent::AfterEnd)
      .Needs(Done("use_brush_1_2"))
      .Refuses("bbt_lantern_use_hexahedron", Sfx("common/audio/level1/aud_xx_metal_smal1"),
               Clip("anm_lantern_xx", "xx"))
      .Plays(Sfx("common/audio/level1/aud_use_hexahedron_lantern"), Transparent("spr_lantern_cogs"),
             Opaque("vid_lantern_use_hex"), Video("vid_lantern_use_hex"))
      .InView(Remove("vid_lantern_use_hex", "spr_lantern_cogs"), InputOn("obj_lantern_clk_lantern"));

  // The lamp is enabled here, behind the opened cover, whose clip is held at frame 200.
  lantern.ClickAway("clk_lantern", "obj_lantern_clk_lantern")
      .Plays(Sfx("common/audio/level1/aud_clk_metal_glass_cover"), Visible("anm_lantern_open"),
             Invisible("anm_lantern_xx"), Clip("anm_lantern_open", "open"))
      .InView(Enable("spr_lantern_lamp"), Visible("anm_lantern_open"), AtFrame("anm_lantern_open", 200))
      .Instantly(lantern.Icon("inv_lantern_3"));

  // All three steps are listed, so the lamp can be reached only through the whole chain.
  lantern
      .Take("get_lamp", {.item = "inv_lamp", .from = "spr_lantern_lamp"},
            {"use_brush_1_2", "use_hexahedron", "clk_lantern"})
      .HintAt("obj_lantern_lamp_hint")
      .Instantly(Remove("gfx_lantern_lamp"));
}

void Items::DeclareSmallWire() {
  // The view is called smallwire, but its icons and the item it yields are named wirepiece, so a
  // search for one name misses the other. Its assets come from the switchboard's folder, which is
  // why a path is given.
  ItemView& wire = AddView("smallwire", "assets/levels/level1/rm_street/zz_switchboard/inv/");
  wire.Opener("OpenSmallwire", {.opened = Tutor("tutorial_page_19")});

  // The second video is made visible as the first is removed, so the wire does not vanish between
  // the two clicks.
  wire.ClickAway("clk_smallwire_1", "obj_smallwire_clk_wire_1")
      .Plays(Sfx("common/audio/level1/aud_clk_wire_1"), Video("vid_smallwire_wire_1"))
      .InView(InputOn("obj_smallwire_clk_wire_2"), Remove("vid_smallwire_wire_1"), Visible("vid_smallwire_wire_2"))
      .Instantly(wire.Icon("inv_wirepiece_2"));

  // The video is replaced by a still picture of the wire, which takes input and is what the last
  // step picks up.
  wire.ClickAway("clk_smallwire_2", "obj_smallwire_clk_wire_2")
      .Plays(Sfx("common/audio/level1/aud_clk_wire_2"), Video("vid_smallwire_wire_2"))
      .InView(InputOn("spr_smallwire_wire_2"), Opaque("spr_smallwire_wire_2"), Remove("vid_smallwire_wire_2"),
              Activate("gfx_smallwire_wire"))
      .Instantly(wire.Icon("inv_wirepiece_3"));

  wire.Take("get_smallwire", {.item = "inv_wirepiece", .from = "spr_smallwire_wire_2"},
            {"clk_smallwire_1", "clk_smallwire_2"})
      .Instantly(Remove("gfx_smallwire_wire"));
}

}  // namespace curio::level1
