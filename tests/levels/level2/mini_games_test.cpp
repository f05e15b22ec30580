// Chapter 2's mini-games in the story, where a test must arrange what a player cannot: a damaged record, or a save
// made at an awkward moment.

#include <gtest/gtest.h>

#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "framework/core/profile_state.h"
#include "platform/format.h"
#include "platform/json.h"
#include "runner/test_game.h"

namespace curio {
namespace {

class Level2MiniGame : public testing::Test {
 protected:
  Level2MiniGame() { game.mode = GameMode::Advanced; }

  void Reload() {
    game.Settle();
    game.Act([this] { game.world().chapter.LevelSwitch(game.world().chapter.Level()); });
    game.Settle();
  }

  StepRecord& Step(std::string_view step) { return game.game().profile_state.Progress().Step(step); }
  int CountedWins() { return game.game().profile_state.achievements.count.win_mg; }

  TestGame game;
};

TEST_F(Level2MiniGame, DamagedRecordsStartAfresh) {
  struct Case {
    std::string puzzle;
    std::string fresh;
    std::vector<std::string> damaged;
  };
  const Case cases[] = {
      {"ofbarrier",
       R"({"state": [[0,0,0],[0,0,0],[0,0,0]], "stage": 1, "is_used": [[0,0],[0,0],[0,0]], "flag": [false,false,false]})",
       {R"({"stage": 4})", R"({"state": [[0,0],[0,0,0],[0,0,0]]})",
        R"({"state": [[1,0,0],[0,0,0],[0,0,0]], "is_used": [[0,0],[0,0],[0,0]], "flag": [true,false,false]})"}},
      {"bossfight",
       R"({"state": {"level": 1, "stage": 1, "shot": 1}})",
       {R"({"state": {"level": 3, "stage": 1, "shot": 1}})", R"({"state": {"level": 2, "stage": 1, "shot": 4}})",
        R"({"state": 7})"}},
      {"screen",
       R"({"stage": 1, "current_button": 0, "states": [[0,0,0,0,0,0,0,0],[0,0,0,0,0,0,0,0],[0,0,0,0,0,0,0,0],
           [0,0,0,0,0,0,0,0],[0,0,0,0,0,0,0,0],[0,0,0,0,0,0,0,0],[0,0,0,0,0,0,0,0],[0,0,0,0,0,0,0,0]]})",
       {R"({"stage": 5})", R"({"current_button": 7})", R"({"states": [[0,0,0,0]]})",
        R"({"states": [[0,0,0,0,0,0,0,0],[0,0,0,0,0,0,0,0],[0,0,0,0,0,0,0,0],[0,0,0,0,0,0,0,0],[0,0,0,0,0,0,0,0],
                       [0,0,0,0,0,0,0,0],[0,0,0,0,0,0,0,0],[0,0,0,0,0,0,0,9]]})"}},
  };
  game.Play("start outpost\n settle");
  for (const Case& puzzle : cases) {
    for (const std::string& damaged : puzzle.damaged) {
      game.Play("call cmn.GotoRoom('rm_settlementgate')");
      Step("win_" + puzzle.puzzle).start = true;
      Step("use_stunstick").done = true;
      Value& own = Step("win_" + puzzle.puzzle).own;
      own = ParseJson(puzzle.fresh);
      const Value damage = ParseJson(damaged);
      for (const auto& [key, field] : damage.Fields()) own.Set(key, field);
      Reload();
      game.Play(Cat("call cmn.GotoRoom('mg_", puzzle.puzzle, "')\n wait 0.6"));
      EXPECT_EQ(Step("win_" + puzzle.puzzle).own.ToString(), ParseJson(puzzle.fresh).ToString()) << damaged;
    }
  }
}

// The level change writes stage 6, and the fifth hit stage 5 a moment before it; a save then must not resume there.
TEST_F(Level2MiniGame, TheFightResumesAtStageFourAfterALoadAtTheEndOfLevelOne) {
  game.Play("start outpost\n settle\n call cmn.GotoRoom('rm_grimglade')\n settle");
  for (const int stored : {5, 6}) {
    Step("use_stunstick").done = true;
    Step("win_bossfight").start = true;
    Step("win_bossfight").own = ParseJson(Cat(R"({"state": {"level": 1, "stage": )", stored, R"(, "shot": 1}})"));
    Reload();
    game.Play(
        "call cmn.GotoRoom('mg_bossfight')\n wait 0.6\n"
        "expect saved progress.std.win_bossfight.state.stage 4\n"
        "expect prop spr_bossfight_interface_1_indicator_1 scale-x 3.8\n"
        "expect prop spr_bossfight_interface_1_indicator_1 x 169\n"
        "expect not locked\n"
        "call cmn.GotoRoom('rm_grimglade')");
  }
}

// Otherwise the line might still be caught during the change, and its hit would take the timer from the target.
TEST_F(Level2MiniGame, ASkipInTheFightsFirstLevelStopsTheLineAtOnce) {
  game.Play(
      "start outpost\n settle\n call cmn.GotoRoom('rm_grimglade')\n settle\n click spr_grimglade_stunstick\n"
      "click obj_grimglade_clk_attack\n until room mg_bossfight\n settle\n"
      "drag inv_stunstick obj_bossfight_use_stunstick\n until done use_stunstick\n wait 200\n until not locked\n"
      "wait 0.5\n click obj_int_button_skip_impl");
  const Vec2 stopped = game.Object("spr_bossfight_interface_1_line")->pos;
  game.Play("wait 1\n expect saved progress.std.win_bossfight.state.level 2\n expect not locked");
  EXPECT_EQ(game.Object("spr_bossfight_interface_1_line")->pos, stopped);
  const Vec2 target = game.Object("spr_bossfight_interface_2_target")->pos;
  game.Play("wait 1\n expect saved progress.std.win_bossfight.state.stage 1");
  EXPECT_NE(game.Object("spr_bossfight_interface_2_target")->pos, target);
}

TEST_F(Level2MiniGame, AScreenSavedAfterItsLastPictureButNotWonFinishesTheWinOnEntry) {
  game.Play("start outpost\n settle");
  Step("win_screen").start = true;
  Value saved = ParseJson(R"({"stage": 4, "current_button": 2})");
  saved.Set("states", Value::List(8, Value::List(8, 0)));
  Step("win_screen").own = saved;
  Reload();
  game.Play(
      "call cmn.GotoRoom('mg_screen')\n until sound common/audio/level2/aud_win_screen\n"
      "until done win_screen\n walk level1/notice\n until room rm_hidingplace");
  EXPECT_EQ(CountedWins(), 1);
}

}  // namespace
}  // namespace curio
