// What holds for every mini-game of the chapter, played from the moves of its walkthrough.

#include <gtest/gtest.h>

#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "platform/device_bridge.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/json.h"
#include "platform/platform.h"
#include "runner/test_game.h"

namespace curio {
namespace {

// Runs one set of checks over each mini-game in the table: leaving, winning across reloads,
// skipping, recovering from a damaged record and replaying. The moves come from the walkthrough
// files, so a changed walkthrough changes these tests too. Blank lines there mark the points where
// the chapter is loaded again. Wins are judged by the step's done state and by the counter in the
// profile, which must rise only for an unskipped win in the story.
struct MiniGameCase {
  std::string name;
  std::string back_to;
  std::string after_win;
  std::vector<std::string> damaged_records;
};

// GoogleTest finds this by argument lookup, and PrintToStringParamName makes the test's name from
// it, so it must print letters, digits or underscores alone and be different for each case.
void PrintTo(const MiniGameCase& mini_game, std::ostream* out) { *out << mini_game.name; }

class Level1MiniGame : public testing::TestWithParam<MiniGameCase> {
 protected:
  Level1MiniGame() { game.mode = GameMode::Advanced; }

  // An empty line comes only where no move is half made.
  std::vector<std::string> Moves() const {
    // A missing walkthrough makes value() throw, so the test fails instead of passing with no
    // moves.
    return Split(Trim(ReadFile(Cat("tests/walkthroughs/level1/mg_", name, ".play")).value()), '\n');
  }

  void EnterStory() { game.Play(Cat("start level1\n call cmn.GotoRoom('mg_", name, "')\n settle")); }

  // Switching to the level already shown loads it anew from the record. Settling first lets
  // running actions finish, so the record is at rest when it is read again.
  void Reload() {
    game.Settle();
    game.Act([this] { game.world().chapter.LevelSwitch(game.world().chapter.Level()); });
    game.Settle();
  }

  // Looked up afresh on each call, so no reference is held across a reload.
  Value& Saved() { return game.game().profile_state.Progress().Step("win_" + name).own; }
  int CountedWins() { return game.game().profile_state.achievements.count.win_mg; }
  void ExpectWin() { game.Play(Cat("until room ", GetParam().after_win, "\n expect done win_", name)); }

  const std::string name = GetParam().name;
  TestGame game;
};

TEST_P(Level1MiniGame, TakesItsMusicAndButtonsAlongWhenLeft) {
  EnterStory();
  game.Play("expect playing common/audio/aud_mg_mus\n expect shown obj_int_button_reset_impl");
  game.Play(Cat("click grm_", name, "_", GetParam().back_to, "\n until room rm_", GetParam().back_to, "\n wait 5"));
  game.Play("expect not playing common/audio/aud_mg_mus\n expect not shown obj_int_button_reset_impl");
}

TEST_P(Level1MiniGame, IsWonAndCountedAcrossLoads) {
  EnterStory();
  for (const std::string& move : Moves()) move.empty() ? Reload() : game.Play(move);
  ExpectWin();
  EXPECT_EQ(CountedWins(), 1);
}

TEST_P(Level1MiniGame, ASkipWinsWithoutCounting) {
  EnterStory();
  game.Play("wait 200\n click obj_int_button_skip_impl");
  ExpectWin();
  EXPECT_EQ(CountedWins(), 0);
}

TEST_P(Level1MiniGame, StartsAfreshFromADamagedRecord) {
  EnterStory();
  const Value fresh = Saved();
  for (const std::string& damaged : GetParam().damaged_records) {
    // Each case starts from the clean record and overwrites only the fields it names: {"level": 4}
    // leaves the rest as it was.
    Saved() = fresh;
    const Value damage = ParseJson(damaged);
    for (const auto& [key, field] : damage.Fields()) Saved().Set(key, field);
    Reload();
    // The whole record is compared as text, so a repair that resets only the damaged field to
    // something else would show. The walkthrough below then proves that the game can still be won
    // after the last case.
    EXPECT_EQ(Saved().ToString(), fresh.ToString()) << damaged;
  }
  game.Play("walk level1/mg_" + name);
  ExpectWin();
}

TEST_P(Level1MiniGame, IsReplayedUncountedAndAfreshAfterAWin) {
  game.Play("start levelscr\n settle");
  // The second run plays the same moves from their start, which works only if the first win left
  // nothing behind.
  for (int run = 1; run <= 2; ++run) {
    game.Play(Cat("call cmn.GotoRoom('mg_", name, "_scr')\n settle"));
    for (const std::string& move : Moves()) {
      // From here the walkthrough waits for what follows in the story. A replay returns to the
      // menu's selector instead, which is checked after the loop.
      if (move.starts_with("until")) break;
      if (move.empty()) Reload();
      // The moves are written with the story's names, so each mention of the mini-game gets the
      // replay's suffix.
      game.Play(Replace(move, name, name + "_scr"));
      // The displaced chip comes into the hand.
      if (move.starts_with("drag")) game.Play("settle\n down 516 470\n up");
    }
    game.Play("until level menu\n settle\n expect room rm_vantrelroom");
    game.Play("call common.LevelSwitch('levelscr')\n settle");
  }
  EXPECT_EQ(CountedWins(), 0);
}

// The damaged records mix wrong types, values out of range and states that cannot belong together,
// such as the numstate of stashroom, which holds 1 twice.
const MiniGameCase MINI_GAMES[] = {
    {"switchboardroom",
     "street",
     "rm_street",
     {R"({"level": 4})", R"({"level": 2, "state": [[], [], []]})",
      R"({"state": [[[0,0,0,0], [0,0,0,0], [0,0,0,0], [0,0,0,0]], [[1,0,0,0], [0,0,0,0], [0,0,0,0], [0,0,0,0]],
                    [[0,0,0,0], [0,0,0,0], [0,0,0,0], [0,0,0,0]]]})"}},
    {"activation",
     "cablewaystop",
     "rm_mansion",
     {R"({"state": 7})", R"({"state": {"lvl": 2}})",
      R"({"state": {"first": [0, 0, 9], "lvl": 1, "second": [0, 0, 0, 0], "active": false}})",
      R"({"state": {"first": [0, 0, 0], "lvl": 2, "second": [1, 0, 1, 1], "active": true}})"}},
    {"stashroom",
     "hall",
     "rm_hall",
     {R"({"first": "yes"})", R"({"mmg1": {"numstate": [1, 1, 2, 3, 4, 5]}})",
      R"({"first": true, "mmg2": {"state": [2, 1]}})"}},
};
INSTANTIATE_TEST_SUITE_P(, Level1MiniGame, testing::ValuesIn(MINI_GAMES), testing::PrintToStringParamName());

TEST(Activation, SuspendsTheDragGestureInTheStoryOnly) {
  const auto gestures_of = [](std::string_view level, std::string_view room, std::string_view next_room) {
    TestGame game;
    game.Play(Cat("start ", level, "\n settle"));
    // Calls made while the level started are dropped, so only those from entering and leaving the
    // mini-game are compared.
    game.platform().bridge.ClearCalls();
    game.Play(Cat("call cmn.GotoRoom('", room, "')\n settle\n call cmn.GotoRoom('", next_room, "')\n settle"));
    return game.platform().bridge.CallsOf("SetDragGesture");
  };
  // The gesture goes off on entering and on again on leaving, once each. The replay must make no
  // such call at all.
  EXPECT_EQ(gestures_of("level1", "mg_activation", "mg_stashroom"), (std::vector<Value::List>{{false}, {true}}));
  EXPECT_TRUE(gestures_of("levelscr", "mg_activation_scr", "mg_stashroom_scr").empty());
}

}  // namespace
}  // namespace curio
