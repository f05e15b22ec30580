/*
 * Declares the scooter's zone as threads that do not wait for one another here. The paper and the
 * builder's symbol can be taken without a condition. The sharpened knife cuts the tied box, which
 * frees the eagle clutch. The key unlocks the seat, a click then opens the trunk, and the trunk
 * gives the vacuum cleaner and the science symbol. What comes next in a thread is turned on by the
 * zone reaction of the step before it, so those reactions must keep naming the right objects.
 */
#include "levels/levelext/rm_mansion_4/mansion.h"

namespace curio::levelext {

void Mansion::DeclareScooter() {
  const Zone& scooter =
      AddZone("zz_scooter_4", "gzz_mansion_4_scooter_4",
              {"get_collect2_obj_26", "get_paperwithcode", "get_buildersymbol", "get_eagleclutch", "get_sciencesymbol",
               "get_portablevacuumcleaner", "use_sharpknife_4", "use_scooterkey", "clk_scooterkey"},
              {.coin = 26, .frame = FrameKind::UnderFrame});
  // The number is the one given as coin in the zone's options; the two have to stay the same.
  Coin(26, scooter, "spr_scooter_4_collect2_2");

  // The electric lock takes this paper first and the ink developer after it, so the keypad cannot
  // work before this pick-up.
  PickUp("get_paperwithcode", scooter, {.item = "inv_paperwithcode", .from = "spr_scooter_4_paperwithcode"})
      .InLocation(Remove("spr_mansion_4_scooter_4_note"))
      .InZone(Remove("gfx_scooter_4_paperwithcode"));
  // Undoes the chain on the scaffolding's boxes, and with it opens the way to the extinguisher.
  PickUp("get_buildersymbol", scooter, {.item = "inv_buildersymbol", .from = "spr_scooter_4_buildersymbol"})
      .InLocation(Remove("spr_mansion_4_scooter_4_buildersymbol"))
      .InZone(Remove("gfx_scooter_4_buildersymbol"));

  // The box on the rack is tied fast; the sharpened knife cuts it open.
  Use("use_sharpknife_4", scooter, {.item = "inv_sharpknife_4", .place = "obj_scooter_4_use_sharpknife_4"})
      .Refuses("bbt_scooter_4_use_sharpknife_4", Sfx("common/audio/levelext/aud_xx_ropes"),
               Clip("anm_scooter_4_xx_box", "xx_box"))
      .Plays(Sfx("common/audio/levelext/aud_use_sharpknife_4_mansion_4"), Transparent("anm_scooter_4_xx_box"),
             Opaque("anm_scooter_4_use_knife"), Clip("anm_scooter_4_use_knife", "use_knife"),
             Meanwhile(Animate("anm_scooter_4_use_knife", Property::Alpha, {{0, 1}, {0.3, 0}})),
             Animate("spr_scooter_4_box_open", Property::Alpha, {{0, 0}, {0.3, 1}}))
      .InLocation(Remove("spr_mansion_4_scooter_4_box"))
      .InZone(Remove("anm_scooter_4_use_knife", "anm_scooter_4_xx_box", "obj_scooter_4_use_sharpknife_4"),
              Change({"spr_scooter_4_box_open"}, [](const ObjectRef& it) { it.Alpha(1).Input(true); }),
              Enable("spr_scooter_4_eagleclutch"));

  // Enabled when the knife has cut the box. The open box stays in the zone until now and goes with
  // the clutch.
  PickUp("get_eagleclutch", scooter, {.item = "inv_eagleclutch", .from = "spr_scooter_4_eagleclutch"})
      .Instantly(PlusOn("inv_travelingbag_plus"))
      .InZone(Remove("gfx_scooter_4_eagleclutch", "spr_scooter_4_box_open"));

  // The hall's key unlocks the seat, and the turn of it lifts the trunk.
  Use("use_scooterkey", scooter, {.item = "inv_scooterkey", .place = "obj_scooter_4_use_scooterkey"})
      .Plays(Sfx("common/audio/levelext/aud_use_scooterkey_mansion_4"))
      .Opens({.text_id = "bbt_scooter_4_use_scooterkey",
              .sound = "common/audio/levelext/aud_xx_scooter",
              .shakes = {"anm_scooter_4_xx_sitting", "xx_sitting"},
              .opens = {"anm_scooter_4_use_key", "use_key"},
              .open_frame = 750})
      .InZone(InputOn("obj_scooter_4_clk_scooterkey"));

  // The key's picture gives way to the open trunk, after a load as well.
  Click("clk_scooterkey", scooter, "obj_scooter_4_clk_scooterkey")
      .Plays(Sfx("common/audio/levelext/aud_open_trunk"), Transparent("anm_scooter_4_use_key"),
             Opaque("anm_scooter_4_open"), Clip("anm_scooter_4_open", "open"))
      .InLocation(Set("spr_mansion_4_scooter_4_col", Property::X, 4), AtFrame("spr_mansion_4_scooter_4_col", -40))
      .InZone(Remove("obj_scooter_4_clk_scooterkey"), Transparent("anm_scooter_4_use_key"),
              Opaque("anm_scooter_4_open"), AtFrame("anm_scooter_4_open", 750),
              Enable("spr_scooter_4_portablevacuumcleaner", "spr_scooter_4_sciencesymbol"));

  // Enabled, like the science symbol, by the click that opens the trunk and not by the turn of the
  // key.
  PickUp("get_portablevacuumcleaner", scooter,
         {.item = "inv_portablevacuumcleaner", .from = "spr_scooter_4_portablevacuumcleaner"})
      .InLocation(Remove("spr_mansion_4_scooter_4_vacuum"))
      .InZone(Remove("gfx_scooter_4_portablevacuumcleaner"));
  PickUp("get_sciencesymbol", scooter, {.item = "inv_sciencesymbol", .from = "spr_scooter_4_sciencesymbol"})
      .Instantly(PlusOn("inv_glassycasket_plus"))
      .InLocation(Remove("spr_mansion_4_scooter_4_sciencesymbol"))
      .InZone(Remove("gfx_scooter_4_sciencesymbol"));
}

}  // namespace curio::levelext
