#include "levels/kit/puzzle_actions.h"
#include "levels/level1/rm_mansion/mansion.h"

namespace curio::level1 {

void Mansion::DeclareShed() {
  Zone& shed = AddLastingZone("zz_shed", "gzz_mansion_shed");
  shed.OnPreOpen(If(NotDone("win_shedsafe") && Done("use_uvsource", "use_compartmenthandle"), DragGesture(false)))
      .OnClose(DragGesture(true));
  Note("spr_shed_note", "bbt_shed_note");

  PickUp("get_corkscrew", shed, {.item = "inv_corkscrew", .from = "spr_shed_corkscrew"})
      .InLocation(Remove("spr_mansion_shed_corkscrew"))
      .InZone(Remove("gfx_shed_corkscrew"));

  Use("use_code", shed, {.item = "inv_code", .place = "obj_shed_use_code"})
      .Refuses("bbt_shed_use_code", Sfx("common/audio/level1/aud_xx_door_latch"),
               Clip("anm_shed_door_close", "хх_door"))
      .Plays(Sfx("common/audio/level1/aud_use_code_mansion"), FadeIn("spr_shed_notecode"), Grow("obj_shed_mmg"))
      .InLocation(Opaque("spr_mansion_shed_note"))
      .InZone(Remove("obj_shed_use_code"), Opaque("spr_shed_notecode"), InputOn("obj_shed_mmg"),
              Set("obj_shed_mmg", Property::Scale, 1));

  PickUp("get_wire", shed, {.item = "inv_wire", .from = "spr_shed_wire"}).InZone(Remove("gfx_shed_wire"));

  PickUp("get_hexahedron", shed, {.item = "inv_hexahedron", .from = "spr_shed_hexahedron"})
      .Instantly(PlusOn("inv_lantern_plus"))
      .InZone(Remove("gfx_shed_hexahedron"));

  // The dials of the safe come up with the second of the handle and the lamp.
  const Action dials_come_up = Sequence(DragGesture(false), Grow("obj_shed_safe_mmg"));
  const Action dials_are_up = If(Done("use_compartmenthandle", "use_uvsource"), InputOn("obj_shed_safe_mmg"),
                                 Set("obj_shed_safe_mmg", Property::Scale, 1));

  Use("use_compartmenthandle", shed, {.item = "inv_compartmenthandle", .place = "obj_shed_use_compartmenthandle"})
      .Refuses("bbt_shed_use_compartmenthandle", Sfx("common/audio/level1/aud_xx_safe"),
               Clip("anm_shed_safe_close", "xx_door"))
      .Plays(Sfx("common/audio/level1/aud_use_compartmenthandle_mansion"), FadeIn("spr_shed_compartmenthandle"),
             If(Done("use_uvsource"), dials_come_up))
      .InZone(Opaque("spr_shed_compartmenthandle"), dials_are_up, Remove("obj_shed_use_compartmenthandle"));

  Use("use_uvsource", shed, {.item = "inv_uvsource", .place = "obj_shed_use_uvsource"})
      .Plays(Sfx("common/audio/level1/aud_use_uvsource_mansion"), Clip("anm_shed_use_lamp"),
             If(Done("use_compartmenthandle"), dials_come_up))
      .InLocation(Visible("spr_mansion_sprinkler_uf_light"))
      .InZone(Opaque("anm_shed_use_lamp"), AtFrame("anm_shed_use_lamp", 350), dials_are_up,
              Remove("obj_shed_use_uvsource"));

  PickUp("get_valve", shed, {.item = "inv_valve", .from = "spr_shed_valve"}).InZone(Remove("gfx_shed_valve"));
}

}  // namespace curio::level1
