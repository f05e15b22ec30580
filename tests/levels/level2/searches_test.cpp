// The chapter's hidden-object scenes: what holds for every search, and the hints of those with rounds and couples.

#include "levels/searches.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/events.h"
#include "framework/core/game.h"
#include "framework/interface/task_list.h"
#include "framework/rules/cursors.h"
#include "platform/display.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "runner/test_game.h"

namespace curio {
namespace {

// In the small chapter that stands in for chapter 2.
INSTANTIATE_TEST_SUITE_P(
    Level2, StorySearches,
    testing::ValuesIn(InChapter(
        "level2", "camp",
        {StorySearch{"oftrailer",
                     "rm_riverside",
                     "inv_propellingscrew",
                     true,
                     // Covers of another couple.
                     {[](StepRecord& record) {
                       Value::Table fields = record.own.Fields();
                       for (auto& [key, value] : fields) {
                         if (key == "name_task_objects")
                           value = Value::List{Value::List{"spr_oftrailer_boat_1_cover", "spr_oftrailer_key_2_cover"}};
                       }
                       record.own = fields;
                     }}},
         StorySearch{"ofcarriage", "rm_settlementgate", "inv_bottomofskull"},
         // A find of a round that has not begun; and in the replay the squirrel waits to be fed after each round.
         StorySearch{"squirrel",
                     "rm_grimglade",
                     "inv_lifeguardbage_2_2",
                     true,
                     {[](StepRecord& record) {
                       record.found.front() = {"item_3_1", "spr_squirrel_item_3_1"};
                     }},
                     [](const std::string& move) {
                       return move.ends_with("_4") ? std::vector<std::string>{"click obj_squirrel_scr_drag_clk"}
                                                   : std::vector<std::string>{};
                     }},
         StorySearch{"ofsmallcabinet", "rm_hidingplace", "inv_jewelleryemblem", false}})),
    testing::PrintToStringParamName());

// Whatever the hint picks, it is of the round in play, or the place to feed while a meal is due.
TEST(Squirrel, TheHintKeepsToTheRoundInPlay) {
  TestGame game;
  game.Play("start camp\n call cmn.GotoRoom('ho_squirrel')\n settle");
  for (int k = 1; k <= 4; ++k) game.Play(Cat("click spr_squirrel_item_1_", k));
  game.Play("settle\n click spr_squirrel_item_2_2\n settle");
  for (int pick = 0; pick < 12; ++pick) {
    const std::vector<std::string> hinted = HintedObjects(game);
    ASSERT_EQ(hinted.size(), 1u);
    EXPECT_TRUE(hinted.front().starts_with("spr_squirrel_item_2_")) << hinted.front();
    EXPECT_NE(hinted.front(), "spr_squirrel_item_2_2");
  }

  game.Play("start levelscr\n settle\n call cmn.GotoRoom('ho_squirrel_scr')\n settle");
  for (int k = 1; k <= 4; ++k) game.Play(Cat("click spr_squirrel_scr_item_1_", k));
  EXPECT_EQ(HintedObjects(game), std::vector<std::string>{"obj_squirrel_scr_clk_1"});
}

// In the trailer the hint shows both covers of a couple, or the partner of the cover that is open.
TEST(Trailer, TheHintShowsTheCoversOfOneCouple) {
  TestGame game;
  game.Play("start camp\n call cmn.GotoRoom('ho_oftrailer')\n settle");
  const std::vector<std::string> both = HintedObjects(game);
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both.front().substr(0, both.front().size() - 8), both.back().substr(0, both.back().size() - 8));
  game.Play("click spr_oftrailer_spinner_2_cover\n settle");
  for (int pick = 0; pick < 6; ++pick) {
    EXPECT_EQ(HintedObjects(game), std::vector<std::string>{"spr_oftrailer_spinner_1_cover"});
  }
  // A float open says nothing of the web floats, whose names hold its own.
  game.Play("click spr_oftrailer_spinner_1_cover\n settle\n click spr_oftrailer_float_1_cover\n settle");
  for (int pick = 0; pick < 6; ++pick) {
    EXPECT_EQ(HintedObjects(game), std::vector<std::string>{"spr_oftrailer_float_2_cover"});
  }
}

// The meal follows the pointer only until the feeding place, which the pointer was over, loses its input.
TEST(SquirrelReplay, TheMealStopsFollowingWhenTheFeedingPlaceGoesOff) {
  TestGame game;
  game.Play("start levelscr\n settle\n call cmn.GotoRoom('ho_squirrel_scr')\n settle");
  for (int k = 1; k <= 4; ++k) game.Play(Cat("click spr_squirrel_scr_item_1_", k));
  game.Play("move 690 130\n wait 0.1\n expect prop obj_squirrel_scr_cursor game-x 690");
  EXPECT_EQ(game.platform().display.Cursor(), CURSOR_NULL);

  game.Act([&] { game.Object("obj_squirrel_scr_drag").Input(false); });
  game.Play("wait 0.1\n move 720 140\n wait 0.1");
  EXPECT_EQ(game.platform().display.Cursor(), CURSOR_DEFAULT);
  game.Play("expect prop obj_squirrel_scr_cursor alpha 0\n expect prop obj_squirrel_scr_cursor game-x 690");
}

}  // namespace
}  // namespace curio
