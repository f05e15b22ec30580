/*
 * Declares the key case's close-up as a chain of steps: a click brings the rings up, solving or
 * skipping them starts win_keycase, and the open case then gives up inv_hatchkey. The lock object
 * holds the position and plays the moves, while the actions here decide what the view shows.
 */
#include "levels/kit/puzzle_actions.h"
#include "levels/level1/items/items.h"

namespace curio::level1 {

void Items::DeclareKeycase() {
  ItemView& keycase = AddView("keycase");
  // Solving and skipping both end in this action, so win_keycase starts the same way in either
  // case.
  keycase_lock_.InitKeycaseMmg(keycase.Start("win_keycase"));

  keycase_ = {.name = "keycase",
              .restore = [this] { keycase_lock_.Restore(); },
              .skip = [this] { keycase_lock_.KeycaseSkip(); },
              .reset = [this] { keycase_lock_.KeycaseReset(); }};
  PuzzleIn(keycase, keycase_);

  keycase.ClickAway("clk_case", "obj_keycase_clk_case")
      .Plays(Sfx("common/audio/level1/aud_clk_case_keycase"), Grow("obj_keycase_mmg", 0.4))
      .InView(InputOn("obj_keycase_mmg"), Set("obj_keycase_mmg", Property::Scale, 1))
      .Then(keycase_.Enter());

  const Action solved = [this] { keycase_lock_.ShowSolved(); };
  // The end state of the opening, shared by InView and Instantly so that both leave the same
  // picture: the animation at frame 200, the puzzle at scale 0 and without input.
  const Action opened = Sequence(keycase.Icon("inv_keycase_2"), Remove("spr_keycase_off", "obj_keycase_skip"),
                                 Enable("spr_keycase_hatchkey"), AtFrame("anm_keycase_open", 200), solved,
                                 InputOff("obj_keycase_mmg"), Set("obj_keycase_mmg", Property::Scale, 0));
  keycase.Opener("OpenKeycase", {.before = keycase_.RestoreUnlessWon(), .opened = keycase_.Enter(Done("clk_case"))});

  // The hint can only lead to the item: in its view the puzzle's buttons take the hint button's place.
  keycase.Event("win_keycase")
      .HintAt("")
      .Plays(Locked(solved, Sfx("common/audio/aud_win_mmg"),
                    Animate("obj_keycase_mmg", Property::Scale, {{0, 1}, {0.3, 1}, {0.6, 0}}),
                    Sfx("common/audio/level1/aud_open_key_case"), Clip("anm_keycase_open")),
             HidePuzzle("keycase"))
      .InView(If(Done("win_keycase"), opened))
      .Instantly(If(Done("win_keycase"), opened))
      .Then(CountWin("keycase"));

  keycase.Take("get_hatchkey", {.item = "inv_hatchkey", .from = "spr_keycase_hatchkey"}, {"clk_case", "win_keycase"})
      .Instantly(Remove("gfx_keycase_hatchkey", "gzz_shop_keycase"));
}

}  // namespace curio::level1
