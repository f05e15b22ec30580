// What holds for every hidden-object scene of the chapter, played from the moves of its walkthrough in a small
// chapter that stands in for chapter 2.

#include <gtest/gtest.h>

#include <fstream>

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

struct Search {
  std::string name;
  std::string room;
  std::string reward;
  bool own_fields = true;  // beside its finds
};

void PrintTo(const Search& search, std::ostream* out) { *out << search.name; }

class Level2Search : public testing::TestWithParam<Search> {
 protected:
  Level2Search() { game.mode = GameMode::Advanced; }

  // All but the click that closes the completion dialog.
  std::vector<std::string> Moves() const {
    std::vector<std::string> moves;
    std::ifstream file(Cat("tests/walkthroughs/level2/ho_", name, ".play"));
    for (std::string line; std::getline(file, line);) {
      if (!line.empty()) moves.push_back(line);
    }
    moves.pop_back();
    return moves;
  }

  // The replay's names; there the squirrel waits to be fed after each round.
  std::vector<std::string> ReplayMoves() const {
    std::vector<std::string> moves;
    for (std::string move : Moves()) {
      for (size_t at = move.find(name); at != std::string::npos; at = move.find(name, at + 1)) {
        move.insert(at + name.size(), "_scr");
      }
      moves.push_back(move);
      if (name == "squirrel" && move.ends_with("_4")) moves.push_back("click obj_squirrel_scr_drag_clk");
    }
    return moves;
  }

  void EnterStory() { game.Play(Cat("start camp\n call cmn.GotoRoom('ho_", name, "')\n settle")); }

  void Reload() {
    game.Act([this] { game.world().chapter.LevelSwitch(game.world().chapter.Level()); });
    game.Settle();
  }

  StepRecord& Record() { return game.game().profile_state.Progress().Step("win_" + name); }

  void ExpectWin() {
    game.Play(Cat("settle\n expect room ", GetParam().room, "\n expect holds ", GetParam().reward));
    EXPECT_EQ(game.game().profile_state.achievements.count.win_ho, 1);
  }

  const std::string name = GetParam().name;
  TestGame game;
};

TEST_P(Level2Search, CanBeLeftUnsolved) {
  EnterStory();
  game.Play(Cat("click grm_", name, "_", GetParam().room.substr(3), "\n until room ", GetParam().room));
  game.Play(Cat("expect not holds ", GetParam().reward, "\n expect prop obj_int_taskpanel visible on"));
}

TEST_P(Level2Search, GivesItsRewardForGood) {
  EnterStory();
  game.Play("walk level2/ho_" + name);
  ExpectWin();
  game.Restart();
  ExpectWin();
}

TEST_P(Level2Search, GoesOnFromALoadAfterEveryMoveAndAlwaysHasAHint) {
  EnterStory();
  for (const std::string& move : Moves()) {
    game.Settle();
    Reload();
    EXPECT_FALSE(game.world().task_list.TaskPanelGetHoHint().empty()) << "before " << move;
    game.Play(move);
  }
  game.Play("click obj_int_dialog_ho_button");
  ExpectWin();
}

TEST_P(Level2Search, StartsAfreshFromADamagedRecord) {
  std::vector<std::function<void(StepRecord&)>> damages{
      [](StepRecord& record) { record.found.push_back(record.found.front()); },
      [](StepRecord& record) { record.found.front().task = "unicorn"; },
      [](StepRecord& record) { record.found.front().object = "spr_unicorn"; },
      [](StepRecord& record) { record.start = false; },
  };
  if (name == "oftrailer") {
    // Covers of another couple.
    damages.push_back([](StepRecord& record) {
      Value::Table fields = record.own.Fields();
      for (auto& [key, value] : fields) {
        if (key == "name_task_objects")
          value = Value::List{Value::List{"spr_oftrailer_boat_1_cover", "spr_oftrailer_key_2_cover"}};
      }
      record.own = fields;
    });
  }
  if (name == "squirrel") {
    // A find of a round that has not begun.
    damages.push_back([](StepRecord& record) { record.found.front() = {"item_3_1", "spr_squirrel_item_3_1"}; });
  }
  if (GetParam().own_fields) {
    damages.push_back([](StepRecord& record) { record.own = {}; });
    damages.push_back([](StepRecord& record) {
      record.own = Value::Table{{record.own.Fields().front().first, "nonsense"}};
    });
  }
  EnterStory();
  for (const auto& damage : damages) {
    game.Play(Cat(Moves().at(0), "\n", Moves().at(1), "\n settle"));
    damage(Record());
    Reload();
    EXPECT_TRUE(Record().found.empty());
  }
  game.Play("walk level2/ho_" + name);
  ExpectWin();
}

TEST_P(Level2Search, IsReplayedWithoutRewardAndAfreshAfterAWin) {
  const std::vector<std::string> moves = ReplayMoves();
  game.Play("start levelscr\n settle");
  for (int run = 1; run <= 2; ++run) {
    game.Play(Cat("call cmn.GotoRoom('ho_", name, "_scr')\n settle"));
    for (const std::string& move : moves) {
      if (move == moves.at(moves.size() / 2)) {
        game.Settle();
        Reload();
      }
      game.Play(move);
    }
    game.Play("until level menu\n settle\n expect room rm_vantrelroom");
    game.Play("call common.LevelSwitch('levelscr')\n settle");
  }
  EXPECT_EQ(game.game().profile_state.achievements.count.win_ho, 0);
  const StepRecord* story = game.game().profile_state.Progress(ProgressType::Std).Find("win_" + name);
  EXPECT_TRUE(!story || !story->start);
}

INSTANTIATE_TEST_SUITE_P(, Level2Search,
                         testing::Values(Search{"oftrailer", "rm_riverside", "inv_propellingscrew"},
                                         Search{"ofcarriage", "rm_settlementgate", "inv_bottomofskull"},
                                         Search{"squirrel", "rm_grimglade", "inv_lifeguardbage_2_2"},
                                         Search{"ofsmallcabinet", "rm_hidingplace", "inv_jewelleryemblem", false}),
                         testing::PrintToStringParamName());

std::vector<std::string> HintedObjects(TestGame& game) {
  std::vector<std::string> names;
  for (const HoHintTarget& target : game.world().task_list.TaskPanelGetHoHint()) names.push_back(target.obj_name);
  return names;
}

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
