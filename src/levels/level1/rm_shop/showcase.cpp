/*
 * Runs the shop's showcase, which keeps things behind four closures: one yields to the coin, one
 * to a pair of symbols, one to the repairsign and one to the sidecutters. Opening a closure
 * enables the object behind it, so its pick-up has to wait for that. The dangersign, the
 * repairsign and the sidecutters come from the roof and the brush is used there, so the player
 * goes back and forth between the two. The paired symbols share one door, whose opening is written
 * once in SECOND_DOOR.
 */
#include "levels/level1/rm_shop/shop.h"

namespace curio::level1 {
namespace {

constexpr const char* DRAWER_STUCK = "common/audio/level1/aud_xx_drawer";

// The second door takes two symbols, in either order, and opens with whichever comes last.
const OpenedByLast SECOND_DOOR{
    .parts = {"use_firesymbol", "use_dangersign"},
    .plays = Sequence(Sfx("common/audio/level1/aud_open_showcase"), Invisible("anm_showcase_door_2_xx"),
                      Visible("anm_showcase_door_2_open"), Clip("anm_showcase_door_2_open", "door1_open")),
    .in_location = Sequence(Remove("spr_shop_showcase_door_close_2"), Opaque("spr_shop_showcase_door_open_2")),
    .in_zone = Sequence(Enable("spr_showcase_cylinder"), Remove("anm_showcase_door_2_xx"),
                        Visible("anm_showcase_door_2_open"), AtFrame("anm_showcase_door_2_open", 200))};

}  // namespace

void Shop::DeclareShowcase() {
  const Zone& showcase = AddZone("zz_showcase", "gzz_shop_showcase",
                                 {"get_switch", "get_paperclip", "get_petards", "get_cylinder", "get_brush", "get_fuse",
                                  "use_coin", "use_firesymbol", "use_dangersign", "use_sidecutters", "use_repairsign"},
                                 {.coin = 3});
  Coin(3, showcase, "spr_showcase_collect1");

  PickUp("get_paperclip", showcase, {.item = "inv_paperclip", .from = "spr_showcase_paperclip"})
      .Instantly(PlusOn("inv_backpack_plus"))
      .InLocation(Remove("spr_shop_showcase_clip"))
      .InZone(Remove("gfx_showcase_paperclip"));

  PickUp("get_petards", showcase,
         {.item = "inv_petards",
          .from = "spr_showcase_petards",
          .picture = "assets/levels/level1/rm_shop/zz_showcase/inv/inv_petards"})
      .InLocation(Remove("spr_shop_showcase_firecrackers"))
      .InZone(Remove("gfx_showcase_petards"));

  // The Start in Then carries straight on to clk_door_1, so the coin opens the door without
  // another press. That step is not in the zone's list, being the second half of this one.
  Use("use_coin", showcase, {.item = "inv_coin", .place = "obj_showcase_use_coin"})
      .Refuses("bbt_showcase_use_coin", Sfx(DRAWER_STUCK), Rattle("obj_showcase_close_1", Property::X, 0, -1))
      .Plays(Sfx("common/audio/level1/aud_use_coin_shop"), Video("vid_showcase_use_coin"))
      .InZone(Remove("obj_showcase_use_coin", "vid_showcase_use_coin"), Enable("obj_showcase_clk_door_1"))
      .Then(Start("clk_door_1"));

  // The zone check is skipped because this step uncovers the switch, which is still to be picked
  // up in the same zone.
  Click("clk_door_1", showcase, "obj_showcase_clk_door_1")
      .Plays(Sfx("common/audio/aud_clk_pantry"), Meanwhile(FadeIn("spr_showcase_open_1")),
             FadeOut("obj_showcase_close_1"))
      .WithoutZoneCheck()
      .InLocation(Remove("spr_shop_showcase_door_3_lock"))
      .InZone(Remove("obj_showcase_clk_door_1", "obj_showcase_close_1"), Opaque("spr_showcase_open_1"),
              Enable("spr_showcase_switch"), Visible("spr_showcase_switch"));

  PickUp("get_switch", showcase, {.item = "inv_switch", .from = "spr_showcase_switch"})
      .InZone(Remove("gfx_showcase_switch"));

  // Suppose the firesymbol comes first: it fades in on the door and nothing opens, as
  // use_dangersign is not done. When the dangersign follows, its own effects are joined by those
  // of SECOND_DOOR, which open the door and enable the cylinder. In the other order the roles are
  // reversed.
  Step& fire =
      Use("use_firesymbol", showcase, {.item = "inv_firesymbol", .place = "obj_showcase_use_firesymbol"})
          .Refuses("bbt_showcase_use_firesymbol", Sfx(DRAWER_STUCK), Clip("anm_showcase_door_2_xx", "door1_xx"))
          .Plays(Sfx("common/audio/level1/aud_use_firesymbol_shop"), FadeIn("spr_showcase_close_2_fire"))
          .InLocation(Opaque("spr_shop_showcase_amulet_1"))
          .InZone(Remove("obj_showcase_use_firesymbol"), Opaque("spr_showcase_close_2_fire"));
  fire.PartOf(SECOND_DOOR);

  Step& danger =
      Use("use_dangersign", showcase, {.item = "inv_dangersign", .place = "obj_showcase_use_dangersign"})
          .Refuses("bbt_showcase_use_dangersign", Sfx(DRAWER_STUCK), Clip("anm_showcase_door_2_xx", "door1_xx"))
          .Plays(Sfx("common/audio/level1/aud_use_dangersign_shop"), FadeIn("spr_showcase_close_2_danger"))
          .InLocation(Opaque("spr_shop_showcase_amulet_2"))
          .InZone(Remove("obj_showcase_use_dangersign"), Opaque("spr_showcase_close_2_danger"));
  danger.PartOf(SECOND_DOOR);

  // The cylinder's sprite is enabled by SECOND_DOOR, so this has to wait for both symbols.
  PickUp("get_cylinder", showcase, {.item = "inv_cylinder", .from = "spr_showcase_cylinder"})
      .Instantly(PlusOn("inv_cutter_plus"))
      .InLocation(Remove("spr_shop_showcase_balloon"))
      .InZone(Remove("gfx_showcase_cylinder"));

  // The clip names run against the object names: this door is anm_showcase_door_1 but plays
  // door2_xx and door2_open, while the second door plays door1_xx and door1_open.
  // spr_showcase_close_2_repair also belongs to this door, despite its number.
  Use("use_repairsign", showcase, {.item = "inv_repairsign", .place = "obj_showcase_use_repairsign"})
      .Refuses("bbt_showcase_use_repairsign", Sfx(DRAWER_STUCK), Clip("anm_showcase_door_1_xx", "door2_xx"))
      .Plays(Sfx("common/audio/level1/aud_use_repairsign_shop"), FadeIn("spr_showcase_close_2_repair"),
             Invisible("anm_showcase_door_1_xx"), Visible("anm_showcase_door_1_open"),
             Clip("anm_showcase_door_1_open", "door2_open"))
      .InLocation(Remove("spr_shop_showcase_door_close_1"), Opaque("spr_shop_showcase_door_open_1"))
      .InZone(Enable("spr_showcase_fuse"), Remove("obj_showcase_use_repairsign", "anm_showcase_door_1_xx"),
              Visible("anm_showcase_door_1_open"), Opaque("anm_showcase_door_1_open", "spr_showcase_close_2_repair"),
              AtFrame("anm_showcase_door_1_open", 200));

  PickUp("get_fuse", showcase, {.item = "inv_fuse", .from = "spr_showcase_fuse"})
      .InLocation(Remove("spr_shop_showcase_fuse"))
      .InZone(Remove("gfx_showcase_fuse"));

  // The refusal and the cut use two separate animations of the wire. Refuses shows one, hides the
  // other and swaps them back afterwards; without that last pair Plays would run its clip on a
  // hidden object.
  Use("use_sidecutters", showcase, {.item = "inv_sidecutters", .place = "obj_showcase_use_sidecutters"})
      .Refuses("bbt_showcase_use_sidecutters", Sfx("common/audio/level1/aud_xx_brush"), Visible("anm_showcase_wire_xx"),
               Invisible("anm_showcase_wire"), Clip("anm_showcase_wire_xx", "wire_xx"),
               Invisible("anm_showcase_wire_xx"), Visible("anm_showcase_wire"))
      .Plays(Sfx("common/audio/level1/aud_use_sidecutters_shop"), Clip("anm_showcase_wire", "wire"))
      .InZone(Enable("spr_showcase_brush"), Remove("obj_showcase_use_sidecutters", "anm_showcase_wire_xx"),
              Visible("anm_showcase_wire"), AtFrame("anm_showcase_wire", 300))
      .Then(Start("get_brush"));

  // The cut starts this pick-up itself. The brush goes to the roof's birdhouse, where the symbols
  // can't be placed until it has been used.
  PickUp("get_brush", showcase, {.item = "inv_brush", .from = "spr_showcase_brush"})
      .Instantly(PlusOn("inv_lantern_plus"))
      .InZone(Remove("gfx_showcase_brush"));
}

}  // namespace curio::level1
