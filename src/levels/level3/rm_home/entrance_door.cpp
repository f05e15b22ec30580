#include "levels/kit/puzzle_actions.h"
#include "levels/level3/rm_home/gate_parts.h"
#include "levels/level3/rm_home/home.h"

namespace curio::level3 {
namespace {

constexpr const char* BOARD = "obj_entrancedoor_3_mmg";
constexpr const char* READER_IDLE = "anm_entrancedoor_3_back";

}  // namespace

void Home::DeclareEntranceDoor() {
  Zone& door = AddZone("zz_entrancedoor_3", "gzz_home_entrancedoor_3",
                       {"get_gatepart_3_1", "use_cardkey_3", "win_entrancedoor"}, {.frame = FrameKind::UnderFrame});

  PickUpPart("get_gatepart_3_1", door, GATE_PARTS, "spr_entrancedoor_3_gatepart_3_1")
      .Instantly(Remove("spr_entrancedoor_3_d_1"))
      .InZone(Remove("gfx_entrancedoor_3_gatepart_3_1"));

  // The reader takes the card, and the lock's board grows out of the door.
  Use("use_cardkey_3", door, {.item = "inv_cardkey_3", .place = "obj_entrancedoor_3_use_cardkey_3"})
      .Plays(Sfx("common/audio/level3/aud_use_cardkey_3_home"),
             Opaque("anm_entrancedoor_3_card", "anm_entrancedoor_3_xx"), Transparent(READER_IDLE),
             Clip("anm_entrancedoor_3_card", "card"), Animate(BOARD, Property::Scale, {{0, 0}, {0.3, 0}, {0.8, 1}}))
      .InZone(
          InputOn(BOARD), Set(BOARD, Property::Scale, 1),
          Remove("obj_entrancedoor_3_use_cardkey_3", "anm_entrancedoor_3_card", "anm_entrancedoor_3_xx", READER_IDLE),
          Opaque("anm_entrancedoor_3_open"))
      .Then(EnterPuzzle("entrancedoor"));

  // Without the card the reader only blinks its refusal, and then goes back to its idle light.
  const auto idle = [](bool playing) {
    return Change({READER_IDLE}, [playing](const ObjectRef& reader) { reader.Frame(0).Playing(playing); });
  };
  OnPress("obj_entrancedoor_3_use_cardkey_3",
          Locked(Transparent(READER_IDLE), idle(false), Opaque("anm_entrancedoor_3_xx"),
                 Sfx("common/audio/level3/aud_xx_door"), Clip("anm_entrancedoor_3_xx", "xx")),
          Say("bbt_entrancedoor_3_use_cardkey_3"), Opaque(READER_IDLE), idle(true),
          Transparent("anm_entrancedoor_3_xx"));

  DeclareEntranceDoorLock(door);
}

// The board takes presses on its cells only: a press between them does nothing, so that the door opens to a played
// or skipped lock alone.
void Home::DeclareEntranceDoorLock(Zone& door) {
  lock_.InitMmgEntrancedoor(Start("win_entrancedoor"));
  // A load lays the saved buttons out as the location is entered, before the zone is opened.
  PuzzleIn(door, {.name = "entrancedoor",
                  .restore = [this] { lock_.Restore(); },
                  .skip = [this] { lock_.EntrancedoorSkip(); },
                  .reset = [this] { lock_.EntrancedoorReset(); },
                  .save_start = [this] { lock_.Begin(); },
                  .restore_in = "rm_home"});

  Event("win_entrancedoor", door)
      .HintAt(BOARD)
      .Plays(Locked(Shrink(BOARD), Sfx("common/audio/level3/aud_open_door1"), Clip("anm_entrancedoor_3_open", "open")),
             HidePuzzle("entrancedoor"))
      .RaisesInstead(Raise("win_entrancedoor_end"), Raise("win_entrancedoor_loc"))
      .When("win_entrancedoor_loc")
      .InLocation(CheckZone(door),
                  If(Done("win_entrancedoor"), Enable("grm_home_entrancehall"),
                     Opaque("spr_home_entrancedoor_3_door_2"), Remove("spr_home_entrancedoor_3_door_1")))
      .When("win_entrancedoor_end")
      .InLocation(If(Done("win_entrancedoor"), Remove(BOARD, "anm_entrancedoor_3_xx"),
                     Opaque("anm_entrancedoor_3_open"), AtFrame("anm_entrancedoor_3_open", 350)))
      .Then(CountWin("entrancedoor"));
}

}  // namespace curio::level3
