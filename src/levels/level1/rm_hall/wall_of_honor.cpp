/*
 * Declares the wall of honour: two awards open its doors, a medal puzzle appears behind them, and
 * the win slides the glass away from the goblet. The string "wallofhonor" ties the puzzle's
 * registration to the actions that enter, hide and count it. While the puzzle is up, the objects
 * around it take no input, and the win gives it back to them.
 */
#include "levels/kit/puzzle_actions.h"
#include "levels/level1/rm_hall/hall.h"
#include "platform/format.h"

namespace curio::level1 {
namespace {

// The medal and the statuette go onto the wall in either order; the second one opens it.
struct Award {
  // Fills in the step, item, clip, sprite and sound names: "medal" gives use_medal, inv_medal and
  // anm_wallofhonor_use_medal. The hall sprites are numbered instead, hence the second field.
  const char* name;
  const char* in_location;
};

constexpr Award AWARDS[] = {
    {"medal", "spr_hall_wallofhonor_amulet_1"},
    {"statuette", "spr_hall_wallofhonor_amulet_2"},
};

}  // namespace

void Hall::DeclareWallOfHonor() {
  // Takes no list of steps, unlike the hall's other zones.
  Zone& wall = AddLastingZone("zz_wallofhonor", "gzz_hall_wallofhonor", {.frame = FrameKind::UnderFrame});
  Note("spr_wallofhonor_note", "bbt_wallofhonor_note");
  Coin(8, wall, "spr_wallofhonor_collect1");

  PickUp("get_devicedetail_1_2", wall, {.item = "inv_devicedetail_1_2", .from = "spr_wallofhonor_devicedetail_1_2"})
      .InLocation(Remove("spr_hall_wallofhonor_devicedetail_1_2"))
      .InZone(Remove("gfx_wallofhonor_devicedetail_1_2"));

  // The two clip names in plays are written out, so they must agree with the ones the loop below
  // builds. The in_zone action sets the scale to 1, so the puzzle has its full size without the
  // Grow animation. The three objects it switches off are the ones stands_open switches on again.
  const OpenedByLast wall_opens{
      .parts = {"use_medal", "use_statuette"},
      .plays = Sequence(Transparent("anm_wallofhonor_xx", "anm_wallofhonor_use_medal", "anm_wallofhonor_use_statuette"),
                        Opaque("anm_wallofhonor_open"), Sfx("common/audio/level1/aud_open_metal_slide"),
                        Clip("anm_wallofhonor_open", "open"), Grow("obj_wallofhonor_mmg")),
      .in_location = Remove("spr_hall_wallofhonor_doors"),
      .in_zone =
          Sequence(Remove("anm_wallofhonor_xx", "obj_wallofhonor_use_symbol"), Opaque("anm_wallofhonor_open"),
                   AtFrame("anm_wallofhonor_open", 350), InputOn("obj_wallofhonor_mmg"),
                   Set("obj_wallofhonor_mmg", Property::Scale, 1),
                   InputOff("spr_wallofhonor_note", "obj_wallofhonor_clk_bbt", "spr_wallofhonor_devicedetail_1_2")),
      .then = EnterPuzzle("wallofhonor")};
  // Neither use removes the shared place, as the other award may still have to go in; wall_opens
  // does that.
  for (const Award& award : AWARDS) {
    const std::string clip = Cat("anm_wallofhonor_use_", award.name);
    Use(Cat("use_", award.name), wall, {.item = Cat("inv_", award.name), .place = "obj_wallofhonor_use_symbol"})
        .Plays(Sfx(Cat("common/audio/level1/aud_use_", award.name, "_hall")), Opaque(clip), Clip(clip, award.name))
        .InLocation(Opaque(award.in_location))
        .InZone(Remove(clip), Opaque(Cat("spr_wallofhonor_", award.name)))
        .PartOf(wall_opens);
  }
  Remark("obj_wallofhonor_use_symbol", "bbt_wallofhonor_use_medal", Sfx("common/audio/level1/aud_xx_metal_slide"),
         Clip("anm_wallofhonor_xx", "xx"));

  DeclareMedalCase(wall);

  // Within reach only once stands_open has enabled the sprite. The goblet is filled at the
  // sprinkler in the yard and then wakes the professor.
  PickUp("get_goblet", wall, {.item = "inv_goblet", .from = "spr_wallofhonor_goblet"})
      .InLocation(Remove("spr_hall_wallofhonor_goblet"))
      .InZone(Remove("gfx_wallofhonor_goblet"));
}

void Hall::DeclareMedalCase(Zone& wall) {
  // Solving and skipping both run this action, so a skipped puzzle opens the glass just as a
  // solved one does. It is stored before PuzzleIn hands out the callbacks that may need it.
  medal_case_.InitMmgWallofhonor(Start("win_wallofhonor"));
  PuzzleIn(wall, {.name = "wallofhonor",
                  .restore = [this] { medal_case_.Restore(); },
                  .skip = [this] { medal_case_.Wallofhonor_Skip(); },
                  .reset = [this] { medal_case_.Wallofhonor_Reset(); },
                  .save_start = [this] { medal_case_.Begin(); }});

  // Undoes what wall_opens leaves in the zone: the puzzle and the open doors go, and the note, the
  // text area and the device detail take input again.
  const Action stands_open = Sequence(Remove("obj_wallofhonor_mmg", "anm_wallofhonor_open"),
                                      Opaque("anm_wallofhonor_open_glass", "spr_wallofhonor_goblet"),
                                      AtFrame("anm_wallofhonor_open_glass", 350), Enable("spr_wallofhonor_goblet"),
                                      InputOn("anm_wallofhonor_open_glass", "spr_wallofhonor_note",
                                              "obj_wallofhonor_clk_bbt", "spr_wallofhonor_devicedetail_1_2"));
  // The Done checks keep the glass in place and the goblet out of reach until the win.
  Event("win_wallofhonor", wall)
      .HintAt("obj_wallofhonor_mmg")
      .Plays(Locked(Shrink("obj_wallofhonor_mmg"), Transparent("anm_wallofhonor_open"),
                    Opaque("anm_wallofhonor_open_glass"), Sfx("common/audio/level1/aud_slide_glass_wood"),
                    Clip("anm_wallofhonor_open_glass", "open_glass")),
             HidePuzzle("wallofhonor"))
      .InZone(If(Done("win_wallofhonor"), stands_open))
      .InLocation(If(Done("win_wallofhonor"), Remove("spr_hall_wallofhonor_glass")))
      .Then(CountWin("wallofhonor"));
}

}  // namespace curio::level1
