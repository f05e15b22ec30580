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

}  // namespace
}  // namespace curio
