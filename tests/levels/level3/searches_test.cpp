// The chapter's hidden-object scenes: what holds for every search, and the hints of those that are played in pages
// and pieces.

#include "levels/searches.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "framework/interface/task_list.h"
#include "framework/rules/tutorial.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "runner/test_game.h"

namespace curio {
namespace {

// In the small chapter that stands in for chapter 3.
INSTANTIATE_TEST_SUITE_P(Level3, StorySearches,
                         testing::ValuesIn(InChapter("level3", "homestead",
                                                     {StorySearch{"reasonofinvasion", "rm_xiaosroom", ""},
                                                      StorySearch{"ofbarn", "rm_backyard_3", "inv_pump", false},
                                                      StorySearch{"wonderpond", "rm_home", "inv_sliderbutton", false},
                                                      StorySearch{"pickuptruck", "rm_home",
                                                                  "inv_chemicalsymbol_3_2"}})),
                         testing::PrintToStringParamName());

// The hint shows an object of the page in play that is still to be placed, with its place.
TEST(ReasonOfInvasion, TheHintKeepsToThePageInPlay) {
  TestGame game;
  game.Play("start homestead\n call cmn.GotoRoom('ho_reasonofinvasion')\n settle");
  for (int k = 1; k <= 4; ++k) {
    game.Play(Cat("drag spr_reasonofinvasion_obj1_", k, "_drag obj_reasonofinvasion_use_obj1_", k));
  }
  game.Play("settle\n drag spr_reasonofinvasion_obj2_3_drag obj_reasonofinvasion_use_obj2_3\n settle");
  for (int pick = 0; pick < 12; ++pick) {
    const std::vector<std::string> hinted = HintedObjects(game);
    ASSERT_EQ(hinted.size(), 2u);
    EXPECT_TRUE(hinted.front().starts_with("spr_reasonofinvasion_obj2_")) << hinted.front();
    EXPECT_NE(hinted.front(), "spr_reasonofinvasion_obj2_3_drag");
    EXPECT_EQ(hinted.back(), "obj_reasonofinvasion_use_obj2_" + hinted.front().substr(26, 1));
  }
}

// While its part is loose the gas mask's hint shows the part; once the mask is whole, the mask.
TEST(Barn, TheHintOfAnObjectInPiecesShowsItsPartFirst) {
  TestGame game;
  game.Play("start homestead\n call cmn.GotoRoom('ho_ofbarn')\n settle");
  for (const char* task :
       {"butterfly", "fieldglass", "glasses", "harpoon", "lantern", "handprint", "compass", "pliers", "pump"}) {
    game.Play(Cat("click spr_ofbarn_", task));
  }
  game.Play("drag spr_ofbarn_axe_1 obj_ofbarn_use_axe\n drag spr_ofbarn_gloves_1 obj_ofbarn_use_gloves\n settle");
  game.Play("click spr_ofbarn_axe\n click spr_ofbarn_gloves\n settle");
  EXPECT_EQ(HintedObjects(game), (std::vector<std::string>{"spr_ofbarn_gasmask_1", "obj_ofbarn_use_gasmask"}));
  game.Play("drag spr_ofbarn_gasmask_1 obj_ofbarn_use_gasmask\n settle");
  EXPECT_EQ(HintedObjects(game), std::vector<std::string>{"spr_ofbarn_gasmask"});
}

// The truck's first opening shows the tutorial's page on the strip, and its replay never does.
TEST(PickupTruck, ShowsItsTutorialPageInTheStoryOnly) {
  TestGame game;
  game.Play("start levelscr\n settle");
  game.Act([&] { game.world().tutorial.TutorialSetParams(); });
  game.Play("call cmn.GotoRoom('ho_pickuptruck_scr')\n settle");
  EXPECT_NE(game.game().profile_state.see_tutorial->currentpage, "tutorial_page_23");

  game.Play("start homestead");
  game.Act([&] { game.world().tutorial.TutorialSetParams(); });
  game.Play("call cmn.GotoRoom('ho_pickuptruck')\n wait 1");
  EXPECT_EQ(game.game().profile_state.see_tutorial->currentpage, "tutorial_page_23");
}

}  // namespace
}  // namespace curio
