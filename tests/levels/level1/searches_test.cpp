// What holds for every hidden-object scene of the chapter, played from the moves of its walkthrough.

#include <gtest/gtest.h>

#include <fstream>

#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "framework/interface/task_list.h"
#include "platform/format.h"
#include "runner/test_game.h"

namespace curio {
namespace {

struct Search {
  std::string name;
  std::string room;
  std::string reward;
};

void PrintTo(const Search& search, std::ostream* out) { *out << search.name; }

class Level1Search : public testing::TestWithParam<Search> {
 protected:
  Level1Search() { game.mode = GameMode::Advanced; }

  // All but the click that closes the completion dialog.
  std::vector<std::string> Moves() const {
    std::vector<std::string> moves;
    std::ifstream file(Cat("tests/walkthroughs/level1/ho_", name, ".play"));
    for (std::string line; std::getline(file, line);) {
      if (!line.empty()) moves.push_back(line);
    }
    moves.pop_back();
    return moves;
  }

  std::string InReplay(std::string move) const {
    for (size_t at = move.find(name); at != std::string::npos; at = move.find(name, at + 1)) {
      move.insert(at + name.size(), "_scr");
    }
    return move;
  }

  void EnterStory() { game.Play(Cat("start level1\n call cmn.GotoRoom('ho_", name, "')\n settle")); }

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

TEST_P(Level1Search, CanBeLeftUnsolved) {
  EnterStory();
  game.Play(Cat("click grm_", name, "_", GetParam().room.substr(3), "\n until room ", GetParam().room));
  game.Play(Cat("expect not shown obj_", name, "_taskpanel\n expect not holds ", GetParam().reward));
}

TEST_P(Level1Search, GivesItsRewardForGood) {
  EnterStory();
  game.Play("walk level1/ho_" + name);
  ExpectWin();
  game.Restart();
  ExpectWin();
}

TEST_P(Level1Search, GoesOnFromALoadAfterEveryMoveAndAlwaysHasAHint) {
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

TEST_P(Level1Search, StartsAfreshFromADamagedRecord) {
  const std::function<void(StepRecord&)> damages[] = {
      [](StepRecord& record) { record.own = {}; },
      [](StepRecord& record) {
        record.own = Value::Table{{record.own.Fields().front().first, "nonsense"}};
      },
      [](StepRecord& record) { record.found.push_back(record.found.front()); },
      [](StepRecord& record) { record.found.front().task = "unicorn"; },
      [](StepRecord& record) { record.found.front().object = "spr_unicorn"; },
      [](StepRecord& record) { record.start = false; },
  };
  EnterStory();
  for (const auto& damage : damages) {
    game.Play(Cat(Moves().at(0), "\n", Moves().at(1), "\n settle"));
    damage(Record());
    Reload();
    EXPECT_TRUE(Record().found.empty());
  }
  game.Play("walk level1/ho_" + name);
  ExpectWin();
}

TEST_P(Level1Search, IsReplayedWithoutRewardAndAfreshAfterAWin) {
  const std::vector<std::string> moves = Moves();
  game.Play("start levelscr\n settle");
  for (int run = 1; run <= 2; ++run) {
    game.Play(Cat("call cmn.GotoRoom('ho_", name, "_scr')\n settle"));
    for (const std::string& move : moves) {
      if (move == moves.at(moves.size() / 2)) {
        game.Settle();
        Reload();
      }
      game.Play(InReplay(move));
    }
    game.Play("until level menu\n settle\n expect room rm_vantrelroom");
    game.Play("call common.LevelSwitch('levelscr')\n settle");
  }
  EXPECT_EQ(game.game().profile_state.achievements.count.win_ho, 0);
}

INSTANTIATE_TEST_SUITE_P(, Level1Search,
                         testing::Values(Search{"pantry", "rm_shop", "inv_lighter"},
                                         Search{"nest", "rm_roof", "inv_shiningbutton"},
                                         Search{"appetizing", "rm_cablewaystop", "inv_cookingtongs"},
                                         Search{"backseat", "rm_mansion", "inv_keycard"}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace curio
