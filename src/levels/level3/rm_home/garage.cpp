/*
 * Sets up the garage's steps, whose order comes from what each one switches on. Both handles make
 * the gate's press area live, and the press opens the gate and enables the pruner and the places
 * for the handkerchief and the emblem. The fish piece waits for none of this. Steps are tied
 * together by object names repeated between them, so a renamed object must change in each list
 * that holds it.
 */
#include "levels/level3/rm_home/gate_parts.h"
#include "levels/level3/rm_home/home.h"

namespace curio::level3 {

void Home::DeclareGarage() {
  // The list holds the ids of the steps declared on this zone below. The puzzle win_pickuptruck is
  // not among them and is declared without the zone.
  const Zone& garage = AddZone("zz_garage_3", "gzz_home_garage_3",
                               {"get_shard", "get_fishpiece", "get_electropruner", "use_handkerchief",
                                "use_gatepart_3_1", "use_caremblem", "clk_gatepart"});

  PickUp("get_fishpiece", garage, {.item = "inv_fishpiece", .from = "spr_garage_3_fishpiece"})
      .InZone(Remove("gfx_garage_3_fishpiece"));

  // The gate takes both handles at once. The drop on the zone's gate waits for them too.
  Use("use_gatepart_3_1", garage, {.item = GATE_PARTS.item, .place = "obj_garage_3_use_gatepart"})
      .Needs(GATE_PARTS.AllTaken())
      .Refuses("", Say("bbt_garage_3_use_gatepart"), Opaque("anm_garage_3_gate_xx"),
               Sfx("common/audio/level3/aud_xx_metal_gate"), Clip("anm_garage_3_gate_xx", "gate_xx"))
      .Plays(Sfx("common/audio/level3/aud_use_gatepart_3_1_home"),
             Opaque("anm_garage_3_handle1", "anm_garage_3_handle2"), Meanwhile(Clip("anm_garage_3_handle2", "handle2")),
             Clip("anm_garage_3_handle1", "handle1"))
      .InZone(InputOn("obj_garage_3_clk_gatepart"), Opaque("anm_garage_3_handle1", "anm_garage_3_handle2"),
              AtFrame("anm_garage_3_handle1", 350), AtFrame("anm_garage_3_handle2", 350),
              Remove("obj_garage_3_use_gatepart"));

  // This object takes input once use_gatepart_3_1 is done, which also removes its own drop place.
  // The gate_xx picture belongs to the refusal for a missing handle, so it goes only now, together
  // with the handles. AtFrame sets the open gate to frame 450 directly, without playing the clip.
  Click("clk_gatepart", garage, "obj_garage_3_clk_gatepart")
      .Hint({.type = HintType::Click,
             .inv_obj = GATE_PARTS.item,
             .use_place = "obj_garage_3_clk_gatepart",
             .room = name,
             .zz = garage.name,
             .zz_gate = garage.gate})
      .Plays(Sfx("common/audio/level3/aud_open_garage"),
             Transparent("anm_garage_3_handle1", "anm_garage_3_handle2", "anm_garage_3_gate_xx"),
             Opaque("anm_garage_3_open"), Clip("anm_garage_3_open", "open"))
      .RaisesInstead(Raise("clk_gatepart_loc"), Raise("clk_gatepart_zz", garage.name))
      .InLocation(Remove("spr_home_entrancedoor_3_garage_3_door"))
      .InZone(
          Remove("obj_garage_3_clk_gatepart", "anm_garage_3_handle1", "anm_garage_3_handle2", "anm_garage_3_gate_xx"),
          Opaque("anm_garage_3_open"), AtFrame("anm_garage_3_open", 450),
          Enable("spr_garage_3_electropruner", "obj_garage_3_use_handkerchief", "obj_garage_3_use_caremblem"));

  // The sprite is enabled by clk_gatepart, so the pruner waits for the open gate. It comes as
  // inv_electropruner, while the shrine's upper door takes inv_workingelectropruner, a different
  // item.
  PickUp("get_electropruner", garage,
         {.item = "inv_electropruner",
          .from = "spr_garage_3_electropruner",
          .picture = "assets/levels/level3/rm_home/zz_garage_3/inv/inv_electropruner"})
      .InLocation(Remove("spr_home_entrancedoor_3_garage_3_take"))
      .InZone(Remove("gfx_garage_3_electropruner"));

  // The handkerchief picks the shard out of the broken glass, and the shard goes into the bar with it. Its place takes
  // drops only once the garage stands open; the zone's gate takes it at any time.
  Use("use_handkerchief", garage, {.item = "inv_handkerchief", .place = "obj_garage_3_use_handkerchief"})
      .Plays(Sfx("common/audio/level3/aud_use_handkerchief_home"), Transparent("anm_garage_3_glass"),
             Opaque("anm_garage_3_get_glass"), Clip("anm_garage_3_get_glass", "picking"))
      .InZone(Enable("spr_garage_3_shard"),
              Remove("obj_garage_3_use_handkerchief", "anm_garage_3_get_glass", "anm_garage_3_glass"))
      .Then(Start("get_shard"));
  // The step use_handkerchief both enables this sprite and starts this step by its id, so a change
  // to either name must be made there too.
  PickUp("get_shard", garage, {.item = "inv_shard", .from = "spr_garage_3_shard"}).InZone(Remove("gfx_garage_3_shard"));

  // The emblem goes onto the pickup truck inside, whose scene it opens.
  Use("use_caremblem", garage, {.item = "inv_caremblem", .place = "obj_garage_3_use_caremblem"})
      .Plays(Sfx("common/audio/level3/aud_use_caremblem_home"))
      .Opens({.text_id = "bbt_garage_3_use_caremblem",
              .sound = "common/audio/level3/aud_xx_trunk1",
              .shakes = {"anm_garage_3_amulet_xx", "door_xx"},
              .opens = {"anm_garage_3_amulet", "amulet"},
              .open_frame = 350})
      .InLocation(Enable("gho_home_pickuptruck"), Remove("spr_home_entrancedoor_3_garage_3_car_cover"),
                  Opaque("spr_home_entrancedoor_3_garage_3_ho"));

  // The last name must be the object that use_caremblem enables in its InLocation list; otherwise
  // the emblem would enable nothing that leads here.
  PuzzleBehind("win_pickuptruck", "ho_pickuptruck", "gho_home_pickuptruck");
}

}  // namespace curio::level3
