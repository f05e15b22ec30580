// The sign plate: three parts from around the gate, then its tiles, whose whole picture opens the plate on the second
// half of the postal badge.

#include "levels/kit/puzzle_actions.h"
#include "levels/levelext/rm_darkgate/dark_gate.h"
#include "levels/levelext/rm_darkgate/postal_badge.h"
#include "platform/format.h"

namespace curio::levelext {
namespace {

constexpr const char* BOARD = "obj_signplate_mmg";
constexpr const char* PLACE = "obj_signplate_use_signplatepart_4_1";
constexpr const char* PUZZLE = "signplate";
// The same text as SignPlateTiles::WIN_STEP, which names the saved layout; change the two
// together.
constexpr const char* WIN = "win_signplate";

std::string PartStep(int part) { return Cat("use_signplatepart_4_", part); }

}  // namespace

void DarkGate::DeclareSignPlate() {
  Zone& plate =
      AddZone("zz_signplate", "gzz_darkgate_signplate",
              {"get_fretsaw", "get_emblemhelmet", "get_postalbadge_4_2", PartStep(1), PartStep(2), PartStep(3)});

  PickUp("get_fretsaw", plate, {.item = "inv_fretsaw", .from = "spr_signplate_fretsaw"})
      .InLocation(Remove("spr_darkgate_signplate_fretsaw"))
      .InZone(Remove("gfx_signplate_fretsaw"));

  PickUp("get_emblemhelmet", plate, {.item = "inv_emblemhelmet", .from = "spr_signplate_emblemhelmet"})
      .InLocation(Remove("spr_darkgate_signplate_emblemhelmet"))
      .InZone(Remove("gfx_signplate_emblemhelmet"));

  // The parts go on one place in any order; the last of them brings the board up and starts the puzzle. The helmet
  // lies on the plate where the second part goes.
  for (int part = 1; part <= 3; ++part) {
    const std::string step = PartStep(part);
    Names others;
    for (int other = 1; other <= 3; ++other) {
      if (other != part) others.push_back(PartStep(other));
    }
    // For part 2 this asks for parts 1 and 3, so while part 2 is being put in it holds only if
    // that is the last one. Once all three are in, it holds for each of them, so the zone comes
    // out the same in any order.
    const Condition completes = AllDone(others);
    // The three uses share PLACE, so it is removed only with the last part; any sooner, the others
    // would have nowhere to go. The board gets its input at the same moment.
    Step& use = Use(step, plate, {.item = Cat("inv_signplatepart_4_", part), .place = PLACE})
                    .Plays(Sfx("common/audio/levelext/aud_use_signplatepart_4_1_darkgate"),
                           FadeIn(Cat("spr_signplate_part_", part)), If(completes, Grow(BOARD)))
                    .InLocation(Opaque(Cat("spr_darkgate_signplate_amulet_", part)))
                    .InZone(Opaque(Cat("spr_signplate_part_", part)),
                            If(completes, Remove(PLACE), Set(BOARD, Property::Scale, 1), InputOn(BOARD)))
                    .Then(If(completes, EnterPuzzle(PUZZLE)));
    if (part == 2) use.Needs(Done("get_emblemhelmet"));
  }
  Remark(PLACE, "bbt_signplate_use_signplatepart_4_1", Sfx("common/audio/level3/aud_xx_hide1"),
         Clip("anm_signplate_xx", "xx"));

  DeclareSignPlatePuzzle(plate);

  // The sprite is enabled by the zone's part of the win, so this half waits for the tiles.
  PickUpPart("get_postalbadge_4_2", plate,
             PostalBadge("assets/levels/levelext/rm_darkgate/zz_signplate/inv/inv_postalbadge_4_2"),
             "spr_signplate_postalbadge_4_2")
      .InLocation(Remove("spr_darkgate_signplate_sign"))
      .InZone(Remove("gfx_signplate_postalbadge_4_2"));
}

void DarkGate::DeclareSignPlatePuzzle(Zone& plate) {
  // Solving and skipping both run this action, so both end in the one event below.
  tiles_.InitSignplate(Start(WIN));
  PuzzleIn(plate, {.name = PUZZLE,
                   .restore = [this] { tiles_.Restore(); },
                   .skip = [this] { tiles_.SignplateSkip(); },
                   .reset = [this] { tiles_.SignplateReset(); },
                   .save_start = [this] { tiles_.Begin(); }});
  // Restore brings back the pick but not its marker, so the marker is set here while the puzzle is
  // under way.
  plate.OnPreOpen(If(UnderWay(WIN), [this] { tiles_.ShowPick(); }));

  // Plays shows the plate opening; what lasts is set by two raised steps, one for the location and
  // one for the zone, each guarded by Done(WIN). The zone's part puts the opening animation at 200
  // instead of playing it, and enables the badge's half. The complete picture is a sprite of its
  // own, so it looks the same whether the tiles were solved or skipped.
  Event(WIN, plate)
      .HintAt(BOARD)
      .Plays(
          Locked(Opaque("spr_signplate_base_complete"), Shrink(BOARD), Sfx("common/audio/levelext/aud_hide_open_slide"),
                 Transparent("anm_signplate_xx"), Opaque("anm_signplate_open"), Clip("anm_signplate_open")),
          HidePuzzle(PUZZLE))
      .RaisesInstead(Raise("win_signplate_zz", "zz_signplate"), Raise("win_signplate_loc"))
      .When("win_signplate_loc")
      .InLocation(If(Done(WIN), Opaque("spr_darkgate_signplate_open", "spr_darkgate_signplate_sobr")))
      .When("win_signplate_zz")
      .InZone(If(Done(WIN), Remove(BOARD), Enable("spr_signplate_postalbadge_4_2"),
                 Remove("spr_signplate_close", "anm_signplate_xx"), Opaque("anm_signplate_open"),
                 InputOn("anm_signplate_open"), AtFrame("anm_signplate_open", 200),
                 Opaque("spr_signplate_base_complete")))
      .Then(CountWin(PUZZLE));
}

}  // namespace curio::levelext
