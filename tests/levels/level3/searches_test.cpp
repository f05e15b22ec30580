// What holds for every hidden-object scene of the chapter, played from the moves of its walkthrough in a small
// chapter that stands in for chapter 3.

#include <gtest/gtest.h>

#include <fstream>

#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "framework/interface/task_list.h"
#include "framework/rules/tutorial.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "runner/test_game.h"

namespace curio {
namespace {

constexpr std::string_view CLOSE_DIALOG = "click obj_int_dialog_ho_button";

struct Search {
  std::string name;
  std::string room;
  std::string reward;  // none for the tablet, which ends without a dialog
  bool own_fields = true;
};

void PrintTo(const Search& search, std::ostream* out) { *out << search.name; }

class Level3Search : public testing::TestWithParam<Search> {
 protected:
  Level3Search() { game.mode = GameMode::Advanced; }

  // All but the click that closes the completion dialog.
  std::vector<std::string> Moves() const {
    std::vector<std::string> moves;
    std::ifstream file(Cat("tests/walkthroughs/level3/ho_", name, ".play"));
    for (std::string line; std::getline(file, line);) {
      if (!line.empty()) moves.push_back(line);
    }
    if (!moves.empty() && moves.back() == CLOSE_DIALOG) moves.pop_back();
    return moves;
  }

  std::vector<std::string> ReplayMoves() const {
    std::vector<std::string> moves;
    for (std::string move : Moves()) {
      for (size_t at = move.find(name); at != std::string::npos; at = move.find(name, at + 1)) {
        move.insert(at + name.size(), "_scr");
      }
      moves.push_back(move);
    }
    return moves;
  }

  bool HasDialog() const { return !GetParam().reward.empty(); }

  void EnterStory() { game.Play(Cat("start homestead\n call cmn.GotoRoom('ho_", name, "')\n settle")); }

  void Reload() {
    game.Act([this] { game.world().chapter.LevelSwitch(game.world().chapter.Level()); });
    game.Settle();
  }

  StepRecord& Record() { return game.game().profile_state.Progress().Step("win_" + name); }

  void ExpectWin() {
    game.Play(Cat("settle\n expect room ", GetParam().room, "\n expect done win_", name));
    if (HasDialog()) game.Play(Cat("expect holds ", GetParam().reward));
    EXPECT_EQ(game.game().profile_state.achievements.count.win_ho, 1);
  }

  const std::string name = GetParam().name;
  TestGame game;
};

TEST_P(Level3Search, CanBeLeftUnsolved) {
  EnterStory();
  game.Play(Cat("click grm_", name, "_", GetParam().room.substr(3), "\n until room ", GetParam().room));
  game.Play(Cat("expect not done win_", name, "\n expect prop obj_int_taskpanel visible on"));
}

TEST_P(Level3Search, GivesItsRewardForGood) {
  EnterStory();
  game.Play("walk level3/ho_" + name);
  ExpectWin();
  game.Restart();
  ExpectWin();
}

TEST_P(Level3Search, GoesOnFromALoadAfterEveryMoveAndAlwaysHasAHint) {
  EnterStory();
  for (const std::string& move : Moves()) {
    game.Settle();
    Reload();
    EXPECT_FALSE(game.world().task_list.TaskPanelGetHoHint().empty()) << "before " << move;
    game.Play(move);
  }
  if (HasDialog()) game.Play(std::string(CLOSE_DIALOG));
  ExpectWin();
}

TEST_P(Level3Search, StartsAfreshFromADamagedRecord) {
  std::vector<std::function<void(StepRecord&)>> damages{
      [](StepRecord& record) { record.found.push_back(record.found.front()); },
      [](StepRecord& record) { record.found.front().task = "unicorn"; },
      [](StepRecord& record) { record.found.front().object = "spr_unicorn"; },
      [](StepRecord& record) { record.start = false; },
  };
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
  game.Play("walk level3/ho_" + name);
  ExpectWin();
}

TEST_P(Level3Search, IsReplayedWithoutRewardAndAfreshAfterAWin) {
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

INSTANTIATE_TEST_SUITE_P(, Level3Search,
                         testing::Values(Search{"reasonofinvasion", "rm_xiaosroom", ""},
                                         Search{"ofbarn", "rm_backyard_3", "inv_pump", false},
                                         Search{"wonderpond", "rm_home", "inv_sliderbutton", false},
                                         Search{"pickuptruck", "rm_home", "inv_chemicalsymbol_3_2"}),
                         testing::PrintToStringParamName());

std::vector<std::string> HintedObjects(TestGame& game) {
  std::vector<std::string> names;
  for (const HoHintTarget& target : game.world().task_list.TaskPanelGetHoHint()) names.push_back(target.obj_name);
  return names;
}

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
