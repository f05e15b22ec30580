// The case's hint takes the tasks in an order of its own, and points at what leads to the first one left.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/core/game.h"
#include "framework/rules/steps.h"
#include "levels/levelext/search_hint.h"
#include "runner/test_game.h"

namespace curio {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class CaseHint : public testing::Test {
 protected:
  CaseHint() {
    game.Play(R"(start bonus
                 settle
                 call cmn.GotoRoom('rm_laboratoty_4')
                 settle
                 click gho_laboratoty_4_ofcase
                 settle)");
    hint_.Watch();
  }

  std::vector<std::string> Hint() { return hint_.Press(); }

  TestGame game;
  SearchHint hint_{game};
};

TEST_F(CaseHint, TheKeyComesFirstThenTheOthersInTheirOrder) {
  // The key's compartment is away, and its amulet cannot be taken yet.
  EXPECT_THAT(Hint(), ElementsAre("obj_ofcase_lever"));
  game.Play("click obj_ofcase_clk\n settle");
  EXPECT_THAT(Hint(), UnorderedElementsAre("obj_ofcase_use_amulet", "spr_ofcase_get_amulet"));
  game.Play("drag spr_ofcase_get_amulet obj_ofcase_use_amulet\n settle");
  EXPECT_THAT(Hint(), ElementsAre("spr_ofcase_handcuffskey"));
  game.Play("click spr_ofcase_handcuffskey\n settle");
  // The pomade is next, in the compartment that is away.
  EXPECT_THAT(Hint(), ElementsAre("obj_ofcase_lever"));
  game.Play("click obj_ofcase_clk\n settle");
  EXPECT_THAT(Hint(), ElementsAre("spr_ofcase_pomade"));
  game.Play("click spr_ofcase_pomade\n click spr_ofcase_pistol\n settle");
  // The film needs its button first.
  EXPECT_THAT(Hint(), UnorderedElementsAre("spr_ofcase_get_button", "obj_ofcase_use_button"));
  game.Play("drag spr_ofcase_get_button obj_ofcase_use_button\n settle");
  EXPECT_THAT(Hint(), ElementsAre("spr_ofcase_film"));
  EXPECT_TRUE(game.world().steps.Record("win_ofcase").hint_clk);
}

}  // namespace
}  // namespace curio
