/*
 * Runs the shop's cashbox, where three lines of steps stand side by side. Disturbing the spider
 * lets the elf or a broom clear it away and free the antirust; the toyhandle from the hatch opens
 * the cashbox; the trinket from the roof opens a box and uncovers the letter. A line moves on when
 * InZone enables its next object or turns on its input. The finds are used at the showcase, the
 * weathervane and the casket.
 */
#include "levels/level1/rm_shop/shop.h"

namespace curio::level1 {

// A const at namespace scope is private to its file by default; the extern declaration in shop.h,
// included above, is what lets other files use this one.
const CountedItem BOX_ELEMENTS{.item = "inv_boxelement_1_1",
                               .counter = "txt_inv_boxelement_1_1_count",
                               .parts = {"get_boxelement_1_1", "get_boxelement_1_2"}};

void Shop::DeclareCashbox() {
  const Zone& cashbox = AddZone("zz_cashbox", "gzz_shop_cashbox",
                                {"get_coin", "get_antirust", "get_letter", "get_boxelement_1_1", "use_elf_1_1",
                                 "use_toyhandle", "use_trinket", "clk_cashbox", "clk_toyhandle"},
                                {.coin = 2, .frame = FrameKind::UnderFrame});
  Coin(2, cashbox, "spr_cashbox_collect1");

  Click("clk_cashbox", cashbox, "obj_cashbox_clk_cashbox")
      .Plays(Sfx("common/audio/level1/aud_clk_spider"), Clip("anm_cashbox_spider", "spider"))
      .InZone(Remove("obj_cashbox_clk_cashbox", "anm_cashbox_spider"), InputOn("obj_cashbox_use_elf_1"),
              Opaque("anm_cashbox_spider_static"));

  const Action by_elf = Sequence(
      Meanwhile(Animate("obj_cashbox_spider", Property::Alpha, {{0, 1}, {0.8, 1}, {1.1, 0}})), TakeAway("inv_elf_1"),
      Sfx("common/audio/level1/aud_use_elf_1_shop"), Opaque("vid_cashbox_use_elf"), Video("vid_cashbox_use_elf"));
  // Without the companion the broom does the work. The antirust is hidden before the clip starts
  // because it ends up elsewhere: InZone shows it again at {-155, 161} with an angle of 0.1.
  const Action by_broom =
      Sequence(Sfx("common/audio/level1/aud_use_broom"), After(1.3, Transparent("obj_cashbox_spider")),
               Transparent("spr_cashbox_antirust"), Clip("anm_cashbox_use_elf", "broom"));
  // The same companion test picks the performance, the antirust's place and the return of the elf.
  // by_elf takes the item away and Then gives it back; changing one without the other would lose
  // the elf, or give it when it was not taken.
  CompanionUse("use_elf_1_1", cashbox, {.item = "inv_elf_1", .place = "obj_cashbox_use_elf_1"})
      .Needs(Done("clk_cashbox"))
      .Plays(IfElse(WithCompanion(), by_elf, by_broom))
      .InZone(Enable("spr_cashbox_antirust"), Opaque("spr_cashbox_antirust"),
              If(!WithCompanion(), Set("spr_cashbox_antirust", Property::Pos, {-155, 161}),
                 Set("spr_cashbox_antirust", Property::Angle, 0.1)),
              Remove("obj_cashbox_use_elf_1", "anm_cashbox_use_elf", "vid_cashbox_use_elf", "obj_cashbox_spider"))
      .Then(If(WithCompanion(), Give("inv_elf_1")));
  // This reaction marks no progress, so it can be repeated. The still spider gives way to the
  // clicked one for the clip and is put back after it.
  Offer("ClkUseElf",
        Sequence(Locked(Sfx("common/audio/level1/aud_xx_spider"), Transparent("anm_cashbox_spider_static"),
                        Opaque("anm_cashbox_spider_click"), Clip("anm_cashbox_spider_click", "spider_click")),
                 Opaque("anm_cashbox_spider_static"), Transparent("anm_cashbox_spider_click"),
                 Say("bbt_cashbox_use_elf_1")));

  // The cylinder from the showcase turns on the same plus.
  PickUp("get_antirust", cashbox, {.item = "inv_antirust", .from = "spr_cashbox_antirust"})
      .Instantly(PlusOn("inv_cutter_plus"))
      .InZone(Remove("gfx_cashbox_antirust"));

  // vid_cashbox_handle is just faded in here; clk_toyhandle plays it, so it has to stay visible
  // between the two steps.
  Use("use_toyhandle", cashbox, {.item = "inv_toyhandle", .place = "obj_cashbox_use_toyhandle"})
      .Refuses("bbt_cashbox_use_toyhandle", Sfx("common/audio/level1/aud_xx_hide"),
               Clip("anm_cashbox_cashbox_click", "click_cashbox"))
      .Plays(Sfx("common/audio/level1/aud_use_toyhandle_shop"), FadeIn("vid_cashbox_handle"))
      .InZone(Opaque("vid_cashbox_handle"), InputOn("obj_cashbox_clk_toyhandle"), Remove("obj_cashbox_use_toyhandle"));

  Click("clk_toyhandle", cashbox, "obj_cashbox_clk_toyhandle")
      .Plays(Sfx("common/audio/level1/aud_open_cashbox"), Video("vid_cashbox_handle"),
             Transparent("anm_cashbox_cashbox_click"), Opaque("anm_cashbox_cashbox_open"),
             Clip("anm_cashbox_cashbox_open", "cashbox_open"))
      .InZone(Remove("obj_cashbox_clk_toyhandle", "anm_cashbox_cashbox_click"), InputOn("anm_cashbox_cashbox_open"),
              Opaque("anm_cashbox_cashbox_open"), AtFrame("anm_cashbox_cashbox_open", 350));

  PickUp("get_coin", cashbox, {.item = "inv_coin", .from = "spr_cashbox_coin"}).InZone(Remove("gfx_cashbox_coin"));

  PickUpPart("get_boxelement_1_1", cashbox, BOX_ELEMENTS, "spr_cashbox_boxelement_1_1")
      .InLocation(Remove("spr_shop_cashbox_bulb"))
      .InZone(Remove("gfx_cashbox_boxelement_1_1"));

  // This step enables the letter's sprite, so get_letter, and with it the weathervane's
  // hawksymbol, has to wait for the trinket.
  Use("use_trinket", cashbox, {.item = "inv_trinket", .place = "obj_cashbox_use_trinket"})
      .Plays(Sfx("common/audio/level1/aud_use_trinket_shop"), Clip("anm_cashbox_bear", "bear"),
             Transparent("anm_cashbox_bear"))
      .Opens({.text_id = "bbt_cashbox_use_trinket",
              .sound = "common/audio/level1/aud_xx_drawer1",
              .shakes = {"anm_cashbox_box_click", "click_box"},
              .opens = {"anm_cashbox_box_open", "box_open"},
              .open_frame = 350})
      .InZone(Remove("anm_cashbox_bear"), InputOn("anm_cashbox_box_open"), Enable("spr_cashbox_letter"));

  PickUp("get_letter", cashbox, {.item = "inv_letter", .from = "spr_cashbox_letter"})
      .InZone(Remove("gfx_cashbox_letter"));
}

}  // namespace curio::level1
