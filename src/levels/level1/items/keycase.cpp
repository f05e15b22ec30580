#include "levels/kit/puzzle_actions.h"
#include "levels/level1/items/items.h"

namespace curio::level1 {

void Items::DeclareKeycase() {
  ItemView& keycase = AddView("keycase");
  keycase_lock_.InitKeycaseMmg(keycase.Start("win_keycase"));
  const Action restore = [this] { keycase_lock_.Restore(); };
  keycase.Opener("OpenKeycase", {.before = If(NotDone("win_keycase"), restore),
                                 .opened = If(Done("clk_case") && NotDone("win_keycase"), ShowPuzzle("keycase"))});

  keycase.ClickAway("clk_case", "obj_keycase_clk_case")
      .Plays(Sfx("common/audio/level1/aud_clk_case_keycase"), Grow("obj_keycase_mmg", 0.4))
      .InView(InputOn("obj_keycase_mmg"), Set("obj_keycase_mmg", Property::Scale, 1))
      .Then(ShowPuzzle("keycase"));

  const Action solved = [this] { keycase_lock_.ShowSolved(); };
  const Action opened = Sequence(keycase.Icon("inv_keycase_2"), Remove("spr_keycase_off", "obj_keycase_skip"),
                                 Enable("spr_keycase_hatchkey"), AtFrame("anm_keycase_open", 200), solved,
                                 InputOff("obj_keycase_mmg"), Set("obj_keycase_mmg", Property::Scale, 0));
  const Action as_it_was_left = IfElse(Done("win_keycase"), opened, restore);

  // The hint can only lead to the item: in its view the puzzle's buttons take the hint button's place.
  keycase.Event("win_keycase")
      .HintAt("")
      .Plays(Locked(solved, Sfx("common/audio/aud_win_mmg"),
                    Animate("obj_keycase_mmg", Property::Scale, {{0, 1}, {0.3, 1}, {0.6, 0}}),
                    Sfx("common/audio/level1/aud_open_key_case"), Clip("anm_keycase_open")),
             HidePuzzle("keycase"))
      .InView(as_it_was_left)
      .Instantly(as_it_was_left)
      .Then(CountWin("keycase"));

  keycase.Take("get_hatchkey", {.item = "inv_hatchkey", .from = "spr_keycase_hatchkey"}, {"clk_case", "win_keycase"})
      .Instantly(Remove("gfx_keycase_hatchkey", "gzz_shop_keycase"));
}

void Items::Skip(std::string_view step) {
  if (step == "win_keycase") keycase_lock_.KeycaseSkip();
}

void Items::Reset(std::string_view step) {
  if (step == "win_keycase") keycase_lock_.KeycaseReset();
}

}  // namespace curio::level1
