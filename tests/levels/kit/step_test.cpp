// Mistakes in a step's description that would otherwise only show as a reaction that never runs.

#include <gtest/gtest.h>

#include "levels/kit/actions.h"
#include "levels/kit/step.h"
#include "runner/test_game.h"

namespace curio {
namespace {

TEST(KitStep, RefusesASubEventOfAnotherNameOrOfNoPlace) {
  TestGame game;
  game.Play("start harbour\n settle");
  Step step(game.world(), "clk_lid", {.room = "rm_quay"});
  EXPECT_THROW(step.When("clk_lids_end").InLocation(Remove("spr_quay_crate_open")), ScriptError);
  EXPECT_THROW(step.When("clk_lid").InLocation(Remove("spr_quay_crate_open")), ScriptError);
  EXPECT_THROW(step.When("clk_lid_end").InZone(Remove("spr_crate_lid_closed")), ScriptError);
  EXPECT_NO_THROW(step.When("clk_lid_end").InLocation(Remove("spr_quay_crate_open")));
}

// A refusal may be words alone.
TEST(KitStep, RefusesWithWordsAndNothingElse) {
  TestGame game;
  game.Play("start harbour\n settle");
  Step step(game.world(), "clk_lid", {.room = "rm_quay"});
  step.RefusesAt("anm_quay_gate", "bbt_lamp_clk_switch");
  game.Object("anm_quay_gate").Input(true);
  game.Play("click anm_quay_gate\n expect prop txt_int_blackbartext text bbt_lamp_clk_switch");
}

}  // namespace
}  // namespace curio
