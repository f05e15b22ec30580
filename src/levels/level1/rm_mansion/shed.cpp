/*
 * Declares what can be done in the shed: things to pick up, a door that opens to a code, and a
 * safe with three dials. Both locks work alike. The puzzle object is handed an action that starts
 * a win event, and runs it when its own check passes; the event then plays the opening and sets
 * the scene to match. Using an item comes first in both, as it brings up the keys or the dials.
 */
#include "levels/kit/puzzle_actions.h"
#include "levels/level1/rm_mansion/mansion.h"

namespace curio::level1 {

void Mansion::DeclareShed() {
  Zone& shed = AddLastingZone("zz_shed", "gzz_mansion_shed");
  Note("spr_shed_note", "bbt_shed_note");

  PickUp("get_corkscrew", shed, {.item = "inv_corkscrew", .from = "spr_shed_corkscrew"})
      .InLocation(Remove("spr_mansion_shed_corkscrew"))
      .InZone(Remove("gfx_shed_corkscrew"));

  PickUp("get_wire", shed, {.item = "inv_wire", .from = "spr_shed_wire"}).InZone(Remove("gfx_shed_wire"));

  PickUp("get_hexahedron", shed, {.item = "inv_hexahedron", .from = "spr_shed_hexahedron"})
      .Instantly(PlusOn("inv_lantern_plus"))
      .InZone(Remove("gfx_shed_hexahedron"));

  // The sprite named here is the one that win_shedsafe enables, which ties this pickup to the
  // opening of the safe.
  PickUp("get_valve", shed, {.item = "inv_valve", .from = "spr_shed_valve"}).InZone(Remove("gfx_shed_valve"));

  DeclareKeypad(shed);
  DeclareSafe(shed);
}

void Mansion::DeclareKeypad(Zone& shed) {
  keypad_.SheddoorInit(Start("win_sheddoor"));
  // Until the door is open, the hint's marker is put on the next key before the zone shows, so
  // that it stands right even if no key has been pressed yet.
  shed.OnPreOpen(If(NotDone("win_sheddoor"), [this] { keypad_.MarkNextKey(); }));

  // The keypad's key handler asks for this step by name, and until it is done a press on a key
  // brings up a text and enters nothing. The two names must stay the same.
  Use("use_code", shed, {.item = "inv_code", .place = "obj_shed_use_code"})
      .Refuses("bbt_shed_use_code", Sfx("common/audio/level1/aud_xx_door_latch"),
               Clip("anm_shed_door_close", "хх_door"))
      .Plays(Sfx("common/audio/level1/aud_use_code_mansion"), FadeIn("spr_shed_notecode"), Grow("obj_shed_mmg"))
      .InLocation(Opaque("spr_mansion_shed_note"))
      .InZone(Remove("obj_shed_use_code"), Opaque("spr_shed_notecode"), InputOn("obj_shed_mmg"),
              Set("obj_shed_mmg", Property::Scale, 1));

  // Started by the keypad once the code is complete. The hint points at the marker object that
  // MarkNextKey moves, so it shows the key that is due and not a fixed spot.
  Event("win_sheddoor", shed)
      .HintAt("obj_shed_hnt_code")
      .Plays(Locked(StartIfOpen("get_wire"), Shrink("obj_shed_mmg"), Sfx("common/audio/level1/aud_open_door"),
                    Transparent("anm_shed_door_close"), Opaque("anm_shed_door_open"),
                    Clip("anm_shed_door_open", "open_door")))
      .InLocation(Remove("spr_mansion_shed_door_close", "anm_shed_door_close", "obj_shed_mmg"),
                  Opaque("spr_mansion_shed_door_open", "anm_shed_door_open", "obj_shed_door_open"),
                  AtFrame("anm_shed_door_open", 350), InputOn("obj_shed_door_open"));
}

void Mansion::DeclareSafe(Zone& shed) {
  safe_.SafeInit(Start("win_shedsafe"));
  // The condition covers the drag gesture alone. SafeSetState is a separate argument and is not
  // held back by it. Closing the zone turns the gesture on again, so that it does not stay off
  // elsewhere.
  shed.OnPreOpen(If(NotDone("win_shedsafe") && Done("use_uvsource", "use_compartmenthandle"), DragGesture(false)),
                 [this] { safe_.SafeSetState(); })
      .OnClose(DragGesture(true));

  // The dials of the safe come up with the second of the handle and the lamp. They are turned by dragging, so a touch
  // screen's own drag gesture is off while they are up in the open shed.
  const Action dials_come_up = Sequence(If(shed.IsOpen(), DragGesture(false)), Grow("obj_shed_safe_mmg"));
  // Both uses below list this among their zone changes, and it asks for both steps, so the dials
  // end up the same whichever item was used first.
  const Action dials_are_up = If(Done("use_compartmenthandle", "use_uvsource"), InputOn("obj_shed_safe_mmg"),
                                 Set("obj_shed_safe_mmg", Property::Scale, 1));

  // Each of the two uses asks whether the other is done. With the handle first, this one finds no
  // lamp and leaves the dials down; the lamp then finds the handle done and brings them up.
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

  // The dials go away while the zone is still open, so the drag gesture is given back here without
  // waiting for the zone to close.
  Event("win_shedsafe", shed)
      .HintAt("obj_shed_safe_hint")
      .Plays(DragGesture(true), Locked(Shrink("obj_shed_safe_mmg"), Sfx("common/audio/level1/aud_open_safe"),
                                       Transparent("spr_shed_lamp_add", "anm_shed_safe_close"),
                                       Opaque("anm_shed_safe_open"), Clip("anm_shed_safe_open", "door_open")))
      .InLocation(Opaque("anm_shed_safe_open"), InputOn("anm_shed_safe_open"), AtFrame("anm_shed_safe_open", 350),
                  Remove("anm_shed_safe_close", "obj_shed_safe_mmg"), Enable("spr_shed_valve"));
}

}  // namespace curio::level1
