// The hatch: snow on it, a trolley with a flat tyre over it, a cover with a piece missing, and under the cover the
// cage puzzle that keeps the battery.

#include "levels/kit/puzzle_actions.h"
#include "levels/level3/rm_backyard_3/backyard.h"

namespace curio::level3 {
namespace {

constexpr const char* PUZZLE = "hatch_3";
constexpr const char* WIN = "win_hatch_3";
constexpr const char* COVER = "anm_hatch_3_cap_away";
// Beside the way out, where the snow slides off the board at the win.
constexpr Vec2 SNOW_EXIT{176, -122};
constexpr double WIN_SLIDE = 0.3;

}  // namespace

void Backyard::DeclareHatch() {
  Zone& hatch = AddZone("zz_hatch_3", "gzz_backyard_3_hatch_3",
                        {"get_potwithsnow", "get_drawersymbol_3_2", "get_battery_3", "use_pot", "use_pump",
                         "use_hatchpiece", "clk_trolley", WIN});

  PickUp("get_potwithsnow", hatch, {.item = "inv_potwithsnow", .from = "spr_hatch_3_potwithsnow"})
      .InZone(Remove("gfx_hatch_3_potwithsnow"));

  PickUp("get_drawersymbol_3_2", hatch, {.item = "inv_drawersymbol_3_2", .from = "spr_hatch_3_drawersymbol_3_2"})
      .InLocation(Remove("spr_backyard_3_hatch_3_obj"))
      .InZone(Remove("gfx_hatch_3_drawersymbol_3_2", "spr_hatch_3_drawersymbol_3_2_over"));

  PickUp("get_battery_3", hatch, {.item = "inv_battery_3", .from = "spr_hatch_3_battery_3"})
      .InLocation(Remove("spr_backyard_3_hatch_3_battery"))
      .InZone(Remove("gfx_hatch_3_battery_3"));

  // The pot is filled with snow, which flies into the bar at once.
  Use("use_pot", hatch, {.item = "inv_pot", .place = "obj_hatch_3_use_pot"})
      .Plays(Sfx("common/audio/level3/aud_use_pot_backyard_3"), Transparent("anm_hatch_3_snow_shining"))
      .Opens({.text_id = "bbt_hatch_3_use_pot",
              .sound = "common/audio/level3/aud_xx_hatch_snow",
              .shakes = {"anm_hatch_3_xx_snow", "xx_snow"},
              .opens = {"anm_hatch_3_take_snow", "take_snow"}})
      .InZone(Enable("spr_hatch_3_potwithsnow"), Opaque("spr_hatch_3_potwithsnow"),
              Remove("anm_hatch_3_snow_shining", "anm_hatch_3_take_snow"))
      .Then(Start("get_potwithsnow"));

  Use("use_pump", hatch, {.item = "inv_pump", .place = "obj_hatch_3_use_pump"})
      .Plays(Sfx("common/audio/level3/aud_use_pump_backyard_3"))
      .Opens({.text_id = "bbt_hatch_3_use_pump",
              .sound = "common/audio/level3/aud_xx_metal_roll",
              .shakes = {"anm_hatch_3_clik_trolley", "clik_trolley"},
              .opens = {"anm_hatch_3_pump", "pump"}})
      .InLocation(Remove("spr_backyard_3_hatch_3_wheel"))
      .InZone(Enable("obj_hatch_3_clk_trolley"), Remove("anm_hatch_3_pump"), Opaque("anm_hatch_3_trolley_away"));

  Click("clk_trolley", hatch, "obj_hatch_3_clk_trolley")
      .Plays(Sfx("common/audio/level3/aud_move_cart"), Clip("anm_hatch_3_trolley_away", "trolley_away"))
      .RaisesInstead(Raise("clk_trolley_loc"), Raise("clk_trolley_zz", hatch.name))
      .InLocation(Remove("spr_backyard_3_hatch_3_truck"))
      .InZone(Remove("obj_hatch_3_clk_trolley", "anm_hatch_3_trolley_away"), Enable("obj_hatch_3_use_hatchpiece"));

  DeclareHatchPuzzle(hatch);
}

// The piece closes the cover, which lifts away and lets the cage grow out of the hatch. The piece counts only once
// the trolley has been pumped up; dropped on the gate, it opens the zone as any item does.
void Backyard::DeclareHatchPuzzle(Zone& hatch) {
  PlacedPuzzle puzzle{.name = PUZZLE,
                      .restore = [this] { cage_.Hatch_3_Load(); },
                      .skip = Start(WIN),
                      .reset = [this] { cage_.Hatch_3_Reset(); },
                      .save_start = [this] { cage_.Begin(); }};
  cage_.InitMmgHatch_3(Start(WIN));
  PuzzleIn(hatch, puzzle);
  // The snow is dragged, so a touch screen's own drag gesture is off while the puzzle is shown.
  hatch.OnPreOpen(If(UnderWay(WIN), DragGesture(false))).OnPreClose(If(UnderWay(WIN), DragGesture(true)));

  Use("use_hatchpiece", hatch, {.item = "inv_hatchpiece", .place = "obj_hatch_3_use_hatchpiece"})
      .Needs(Done("use_pump") || !InAnyZone())
      .Refuses("bbt_hatch_3_use_hatchpiece", Sfx("common/audio/level3/aud_xx_hatch_metal"),
               Clip("anm_hatch_3_click_cup", "click_cup"))
      .Plays(Sfx("common/audio/level3/aud_use_hatchpiece_backyard_3"), Transparent("anm_hatch_3_click_cup"),
             Opaque(COVER, "anm_hatch_3_activate_mmg"), Clip("anm_hatch_3_activate_mmg", "cap_mmg_away"),
             Grow(HatchCage::BOARD))
      .InZone(Remove("anm_hatch_3_activate_mmg"), Opaque(COVER),
              Remove("obj_hatch_3_use_hatchpiece", "anm_hatch_3_click_cup"), Set(HatchCage::BOARD, Property::Scale, 1),
              InputOn(HatchCage::BOARD))
      .Then(puzzle.Enter(), If(puzzle.PlayedNow(), DragGesture(false)), [this] { cage_.SetCage(); });

  // The snow slides off the board, the board shrinks away and the cover flies off the battery. The zone stays open
  // until the battery is taken.
  Event(WIN, hatch)
      .HintAt(HatchCage::BOARD)
      .Plays(DragGesture(true),
             Locked(Change({HatchCage::SNOW},
                           [](const ObjectRef& snow) {
                             snow.Animate(Property::Pos, {{0, snow->pos}, {WIN_SLIDE, SNOW_EXIT}});
                           }),
                    Animate(HatchCage::BOARD, Property::Scale, {{0, 1}, {0.3, 1}, {0.6, 0}}),
                    Sfx("common/audio/level3/aud_open_hatch_metal"), Opaque(COVER), Clip(COVER, "manhole_away")),
             HidePuzzle(PUZZLE))
      .RaisesInstead(Raise("win_hatch_3_zz", hatch.name), Raise("win_hatch_3_loc"))
      .When("win_hatch_3_zz")
      .InZone(If(Done(WIN), Remove(HatchCage::BOARD, "anm_hatch_3_activate_mmg"), Opaque(COVER), AtFrame(COVER, 400),
                 Enable("spr_hatch_3_battery_3")))
      .When("win_hatch_3_loc")
      .InLocation(If(Done(WIN), Opaque("spr_backyard_3_hatch_3_open", "spr_backyard_3_hatch_3_battery")))
      .Then(CountWin(PUZZLE));
}

}  // namespace curio::level3
