// The wall clock: its hands and its bell, in either order, open the hidden compartment with the microchip.

#include "levels/level3/rm_xiaosroom/xiaos_room.h"

namespace curio::level3 {
namespace {

// Played by whichever of the hands and the bell comes second.
Action ClockOpening() {
  return Sequence(Sfx("common/audio/level3/aud_open_hide_clock"), Visible("anm_clock_cleek"),
                  Invisible("anm_clock_button"), Clip("anm_clock_cleek", "button_cleek"),
                  Invisible("anm_clock_arrow", "anm_clock_xx"), Visible("anm_clock_open"),
                  Clip("anm_clock_open", "open"));
}

// The state after the opening, set by frames instead of clips: 400 for anm_clock_open and 300 for
// anm_clock_cleek. It also enables the microchip's sprite, which ClockOpening does not do, so
// get_microchip_3 depends on this action.
Action ClockOpen() {
  return Sequence(Visible("anm_clock_open"), AtFrame("anm_clock_open", 400), Remove("anm_clock_arrow"),
                  Enable("spr_clock_microchip_3"), Remove("anm_clock_xx"), Visible("anm_clock_cleek"),
                  AtFrame("anm_clock_cleek", 300));
}

}  // namespace

// The note, the glue and the coin ask for nothing first; the microchip waits for both the hands
// and the bell.
void XiaosRoom::DeclareClock() {
  Zone& clock = AddZone("zz_clock", "gzz_xiaosroom_clock",
                        {"get_glue_3", "get_microchip_3", "use_clockhands", "use_bell"}, {.coin = 17});
  Note("spr_clock_note", "bbt_clock_note", clock);

  PickUp("get_glue_3", clock, {.item = "inv_glue_3", .from = "spr_clock_glue_3"})
      .Instantly(PlusOn("inv_symbolbase_plus"))
      .InLocation(Remove("spr_xiaosroom_clock_glue"))
      .InZone(Remove("gfx_clock_glue_3"));

  PickUp("get_microchip_3", clock, {.item = "inv_microchip_3", .from = "spr_clock_microchip_3"})
      .InLocation(Remove("spr_xiaosroom_clock_micro"))
      .InZone(Remove("gfx_clock_microchip_3"));

  // Both uses below join this one object, so the opening is written once and neither step has to
  // test the other. The names in parts must match the ids of those two steps.
  const OpenedByLast compartment{.parts = {"use_clockhands", "use_bell"},
                                 .plays = ClockOpening(),
                                 .in_location = Visible("spr_xiaosroom_clock_open", "spr_xiaosroom_clock_light"),
                                 .in_zone = ClockOpen()};
  // If the hands come first, the arrow rests at frame 300 and the compartment stays shut until the
  // bell brings the opening. Only this step's own drop place is removed here: anm_clock_xx is left
  // to ClockOpen, because the refusal for the missing bell still plays it.
  Use("use_clockhands", clock, {.item = "inv_clockhands", .place = "obj_clock_use_clockhands"})
      .Refuses("bbt_clock_use_clockhands", Sfx("common/audio/level3/aud_xx_clock"), Clip("anm_clock_xx", "xx"))
      .Plays(Sfx("common/audio/level3/aud_use_clockhands_xiaosroom"), Clip("anm_clock_arrow", "arrow"))
      .InLocation(Visible("spr_xiaosroom_clock_clockhand"))
      .InZone(AtFrame("anm_clock_arrow", 300), Remove("obj_clock_use_clockhands"))
      .PartOf(compartment);

  Use("use_bell", clock, {.item = "inv_bell", .place = "obj_clock_use_bell"})
      .Refuses("bbt_clock_use_bell", Sfx("common/audio/level3/aud_xx_clock"), Clip("anm_clock_xx", "xx"))
      .Plays(Sfx("common/audio/level3/aud_use_bell_xiaosroom"), Clip("anm_clock_button", "button"))
      .InLocation(Visible("spr_xiaosroom_clock_button"))
      .InZone(AtFrame("anm_clock_button", 300), Remove("obj_clock_use_bell"))
      .PartOf(compartment);

  // The number 17 is also the coin given to AddZone above; keep the two equal.
  Coin(17, clock, "spr_clock_collect");
}

}  // namespace curio::level3
