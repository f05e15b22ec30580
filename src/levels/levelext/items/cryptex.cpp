/*
 * Declares the cryptex, where three parts fitted into one socket give access to a ring puzzle
 * whose solution frees a lock part. The part steps feed one condition, all_in, and the puzzle is
 * entered under it either from the last part's step or on opening the view. The win step then
 * swaps the closed pictures for the opened ones and lets the lock part be taken.
 */
#include "framework/rules/steps.h"
#include "levels/kit/puzzle_actions.h"
#include "levels/levelext/items/items.h"
#include "platform/format.h"

namespace curio::levelext {
namespace {

constexpr const char* RINGS = "obj_cryptex_4_mmg";
// All three parts go into the one place, which goes with the last of them.
constexpr const char* SOCKET = "obj_cryptex_4_use_cryptexpart_4_1";
constexpr const char* CLOSED = "spr_cryptex_4_base";
constexpr const char* REFUSAL = "anm_cryptex_4_click";
constexpr const char* OPENING = "anm_cryptex_4_open";
constexpr const char* LOCK_PIECE = "spr_cryptex_4_lockpart_4_1";

std::string PartStep(int part) { return Cat("use_cryptexpart_4_", part); }

Names PartSteps() { return {PartStep(1), PartStep(2), PartStep(3)}; }

}  // namespace

void Items::DeclareCryptex() {
  ItemView& cryptex = AddView("cryptex_4");
  cryptex_panel_.Init_Cryptex_4_Mmg(cryptex.Start("win_cryptex_4"));
  cryptex_ = {.name = "cryptex_4",
              .restore = [this] { cryptex_panel_.Cryptex_4_Load(); },
              .skip = [this] { cryptex_panel_.Cryptex_4_Skip(); },
              .reset = [this] { cryptex_panel_.Cryptex_4_Reset(); }};
  PuzzleIn(cryptex, cryptex_);

  const Action refusal = Sequence(Say("bbt_cryptex_4_use_cryptexpart"),
                                  Locked(Sfx("common/audio/levelext/aud_xx_cryptex"), Clip(REFUSAL, "click")));
  // The three part steps share this socket, so the refusal is bound to it once. It ends when the
  // socket is removed with the last part.
  Object(SOCKET).OnPress([this, refusal] { refusal.Run(world); });

  // The plus stays lit while a part waits in the bar, and once all three are in, for the rings still to turn.
  const Condition plus = [this] {
    // With two parts taken and one used, 2 > 1 keeps the plus lit; with two and two it goes out.
    // With all three used the comparison fails, so that case is tested separately.
    int taken = 0;
    int used = 0;
    for (int part = 1; part <= 3; ++part) {
      taken += world.steps.IsEventDone(Cat("get_cryptexpart_4_", part)) ? 1 : 0;
      used += world.steps.IsEventDone(PartStep(part)) ? 1 : 0;
    }
    return used == 3 || taken > used;
  };
  const Condition all_in = AllDone(PartSteps());
  for (int part = 1; part <= 3; ++part) {
    const std::string slot = Cat("spr_cryptex_4_mmg_slot_", part);
    // Parts may come in any order: whichever is last makes all_in true, which turns on the rings,
    // removes the socket and enters the puzzle.
    cryptex.UseShared(PartStep(part), {.item = Cat("inv_cryptexpart_4_", part), .place = SOCKET})
        .Plays(Sfx("common/audio/levelext/aud_use_cryptexpart_4_1_cryptex_4"),
               Animate(slot, Property::Alpha, {{0, 1}, {0.3, 0}}))
        .InView(Remove(slot), If(all_in, InputOn(RINGS), Remove(SOCKET)), If(!plus, PlusOff("inv_cryptex_4_plus")))
        .Then(cryptex_.Enter(all_in));
  }

  // Entering under the same condition as the part steps brings back a puzzle that was left with
  // all three parts in.
  cryptex.Opener("Open_Cryptex_4", {.before =
                                        [this] {
                                          cryptex_panel_.Cryptex_4_Colorize();
                                          cryptex_panel_.CreateUnlessSaved();
                                        },
                                    .opened = cryptex_.Enter(all_in)});

  // Sets the opened look without playing the clip. Both uses below are guarded by the win, so an
  // unsolved cryptex keeps its closed pictures and its rings.
  const Action opened =
      Sequence(InputOn(LOCK_PIECE), Activate(LOCK_PIECE), InputOn(OPENING), Opaque(OPENING), AtFrame(OPENING, 750),
               Remove(SOCKET, CLOSED, REFUSAL), InputOff(RINGS), cryptex.Icon("inv_cryptex_op"));
  // The hint leads only to the cryptex: in its view the puzzle's buttons stand in the hint button's place.
  cryptex.Event("win_cryptex_4")
      .HintAt("")
      .Plays(Locked(Sfx("common/audio/levelext/aud_open_cryptex"), Transparent(CLOSED, REFUSAL), Opaque(OPENING),
                    Clip(OPENING, "open")),
             HidePuzzle("cryptex_4"))
      .InView(If(Done("win_cryptex_4"), opened))
      .Instantly(If(Done("win_cryptex_4"), opened))
      .Then(CountWin("cryptex_4"));

  // PartSteps returns a fresh list, so adding the win here leaves all_in with its three parts.
  Names inside = PartSteps();
  inside.push_back("win_cryptex_4");
  cryptex.Take("get_lockpart_4_1", {.item = "inv_lockpart_4_1", .from = LOCK_PIECE}, inside)
      .HintAt("obj_cryptex_4_hint")
      .Instantly(CountParts("txt_inv_lockpart_4_1_count", {"get_lockpart_4_1", "get_lockpart_4_2"}),
                 Remove("gfx_cryptex_4_lockpart_4_1", "gzz_orderstaffoffice_cryptex_4"));
}

}  // namespace curio::levelext
