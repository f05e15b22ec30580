// The sign plate: three missing parts, then the swap puzzle of its twelve fragments, whose win frees the blue button.

#include "framework/rules/cursors.h"
#include "levels/kit/puzzle_actions.h"
#include "levels/level2/rm_hidingplace/hiding_place.h"
#include "platform/format.h"

namespace curio::level2 {
namespace {

constexpr const char* BOARD = "obj_signplate_2_mmg";
constexpr const char* PUZZLE = "signplate_2";
constexpr const char* WIN = "win_signplate_2";
constexpr int PARTS[] = {3, 1, 2};

std::string PartStep(int part) { return Cat("use_signplatepart_2_", part); }

}  // namespace

void HidingPlace::DeclareSignPlate() {
  Zone& plate = AddZone("zz_signplate_2", "gzz_hidingplace_signplate_2",
                        {"get_vicehandle", "get_bluebutton", PartStep(3), PartStep(2), PartStep(1), WIN});
  Note("spr_signplate_2_note", "bbt_signplate_2_note", plate);
  Pulse(Object("spr_signplate_2_light_add"));

  PickUp("get_vicehandle", plate, {.item = "inv_vicehandle", .from = "spr_signplate_2_vicehandle"})
      .InLocation(Remove("spr_hidingplace_singnplate_2_obj"))
      .InZone(Remove("gfx_signplate_2_vicehandle"));

  DeclareSignPlateParts(plate);
  DeclareSignPlatePuzzle(plate);

  PickUp("get_bluebutton", plate, {.item = "inv_bluebutton", .from = "spr_signplate_2_bluebutton"})
      .InLocation(Remove("spr_hidingplace_singnplate_2_button"))
      .InZone(Remove("gfx_signplate_2_bluebutton"));
}

// The parts go in in any order. The last one brings the board up, and the puzzle's buttons with it, before its step
// is done. Their reactions run in the location, so the plate follows them whether its zone is open or not.
void HidingPlace::DeclareSignPlateParts(const Zone& plate) {
  for (const int part : PARTS) {
    const std::string step = PartStep(part);
    const std::string place = Cat("obj_signplate_2_use_signplatepart_2_", part);
    const std::string fragment = Cat("spr_signplate_2_fragment_", part);
    Names others;
    for (const int other : PARTS) {
      if (other != part) others.push_back(PartStep(other));
    }
    const Condition completes = AllDone(others);
    Use(step, plate, {.item = Cat("inv_signplatepart_2_", part), .place = place})
        .Refuses("", Say(Cat("bbt_signplate_2_use_signplatepart_2_", part)), Sfx("common/audio/level2/aud_xx_panel"),
                 Clip("anm_signplate_2_hh"))
        .Plays(Sfx("common/audio/level2/aud_use_signplatepart_2_1_hidingplace"), FadeIn(fragment, 0.3),
               If(completes, EnterPuzzle(PUZZLE), FadeIn(BOARD, 0.3)))
        .RaisesInstead(Raise(step + "_loc"), Raise(step + "_end"))
        .InLocation(Opaque(Cat("spr_hidingplace_singnplate_2_element_", part)))
        .When(step + "_end")
        .InLocation(Opaque(fragment), Remove(place),
                    If(completes, InputOff("obj_signplate_2_crop"), Opaque(BOARD), InputOn(BOARD)));
  }
}

void HidingPlace::DeclareSignPlatePuzzle(Zone& plate) {
  fragments_.InitSignplate2(Start(WIN));
  PuzzleIn(plate, {.name = PUZZLE,
                   .restore = [this] { fragments_.Restore(); },
                   .skip = [this] { fragments_.Signplate_2_Skip(); },
                   .reset = [this] { fragments_.Signplate_2_Reset(); },
                   .save_start = [this] { fragments_.Begin(); }});
  // The fragments are laid out at every opening of the unsolved plate, and a win that was cut short by quitting
  // runs once the puzzle is shown again.
  plate.OnPreOpen(If(NotDone(WIN), [this] { fragments_.Signplate_2_Update(); }));

  Event(WIN, plate)
      .HintAt(BOARD)
      .Plays(
          Raise("win_signplate_2_beg"), Sfx("aud_win_mg"),
          Locked(FadeOut(BOARD, 1), Sfx("common/audio/level2/aud_open_hide"), Clip("anm_signplate_2_door_open")),
          [this] { world.cursors.SetCursor(CURSOR_DEFAULT); }, HidePuzzle(PUZZLE))
      .RaisesInstead(Raise("win_signplate_2_end"), Raise("win_signplate_2_loc"))
      .When("win_signplate_2_loc")
      .InLocation(CheckZone(plate))
      .When("win_signplate_2_end")
      .InLocation(If(Done(WIN), Remove(BOARD, "spr_hidingplace_singnplate_2_cap"),
                     InputOn("spr_signplate_2_bluebutton", "obj_signplate_2_crop"),
                     Activate("gfx_signplate_2_bluebutton"), AtFrame("anm_signplate_2_door_open", 99999)))
      .When("win_signplate_2_beg")
      .InLocation(Opaque("anm_signplate_2_door_open"), Remove("anm_signplate_2_hh"))
      .Then(CountWin(PUZZLE));
}

}  // namespace curio::level2
