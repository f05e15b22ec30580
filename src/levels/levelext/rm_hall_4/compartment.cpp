// The compartment in the wall: the scooter's key lies on its ledge; both halves of the button open its door on the
// computer mouse and the safe's turning knob.

#include "levels/levelext/rm_hall_4/hall.h"

namespace curio::levelext {

void Hall::DeclareCompartment() {
  const Zone& wall = AddZone(
      "zz_compartmentinwall", "gzz_hall_4_compartmentinwall",
      {"get_scooterkey", "get_mouse", "get_safeturningknob", "use_compartmentbutton_4_1", "get_collect2_obj_27"},
      {.coin = 27, .frame = FrameKind::NotFrame, .button = Vec2{160, -230}});
  Coin(27, wall, "spr_compartmentinwall_collect_2_3");

  PickUp("get_scooterkey", wall, {.item = "inv_scooterkey", .from = "spr_compartmentinwall_scooterkey"})
      .InZone(Remove("gfx_compartmentinwall_scooterkey"));

  // Either half opens the compartment from its gate, but its sockets take only the whole button: one half alone would
  // be spent, and the other left with nowhere to go.
  Use("use_compartmentbutton_4_1", wall,
      {.item = "inv_compartmentbutton_4_1", .place = "obj_compartmentinwall_use_compartmentbutton"})
      .NeedsAtPlace(COMPARTMENT_BUTTON.AllTaken())
      .Plays(Sfx("common/audio/levelext/aud_use_compartmentbutton_4_1_hall"),
             Opaque("anm_compartmentinwall_amulet_2", "anm_compartmentinwall_amulet_1"),
             Meanwhile(Clip("anm_compartmentinwall_amulet_1", "anm_amulet")),
             Clip("anm_compartmentinwall_amulet_2", "anm_amulet_2"),
             Transparent("anm_compartmentinwall_amulet_2", "anm_compartmentinwall_amulet_1"))
      .Opens({.text_id = "bbt_compartmentinwall_use_compartmentbutton_4_1",
              .sound = "common/audio/level1/aud_xx_safe1",
              .shakes = {"anm_compartmentinwall_door_xx", "anm_door_hh"},
              .opens = {"anm_compartmentinwall_door_open", "anm_door_open"},
              .open_frame = 600})
      .InLocation(Remove("spr_hall_4_compartmentinwall_cap"), Opaque("spr_hall_4_compartmentinwall_add"))
      .InZone(Opaque("spr_compartmentinwall_button_1"), Remove("anm_compartmentinwall_amulet_1"),
              Enable("spr_compartmentinwall_mouse", "spr_compartmentinwall_safeturningknob"));

  PickUp("get_mouse", wall, {.item = "inv_mouse", .from = "spr_compartmentinwall_mouse"})
      .InLocation(Remove("spr_hall_4_compartmentinwall_mouse"))
      .InZone(Remove("gfx_compartmentinwall_mouse"));

  PickUp("get_safeturningknob", wall, {.item = "inv_safeturningknob", .from = "spr_compartmentinwall_safeturningknob"})
      .InLocation(Remove("spr_hall_4_compartmentinwall_safeturningknob"))
      .InZone(Remove("gfx_compartmentinwall_safeturningknob"));
}

}  // namespace curio::levelext
