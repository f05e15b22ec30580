// Chapter 2's mini-games in the story, where a test must arrange what a player cannot: a damaged record, or a save
// made at an awkward moment.

#include "framework/core/game.h"
#include "levels/story_mini_game.h"
#include "platform/format.h"
#include "platform/json.h"

namespace curio {
namespace {

using Level2MiniGame = StoryMiniGame;

TEST_F(Level2MiniGame, DamagedRecordsStartAfresh) {
  // Each case names the mini-game, then the record it must start afresh with, then the damaged
  // ones. The damage is of several kinds: numbers out of range, such as stage 4 of the barrier's
  // three, lists that are too short, a value of the wrong type, and fields that contradict each
  // other.
  const DamagedRecords cases[] = {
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
  // The stun stick's step is marked as done because the fight otherwise begins by asking for the
  // stick to be used.
  ExpectDamagedRecordsStartAfresh("rm_settlementgate", cases, [&] { Step("use_stunstick").done = true; });
}

// The level change writes stage 6, and the fifth hit stage 5 a moment before it; a save then must not resume there.
TEST_F(Level2MiniGame, TheFightResumesAtStageFourAfterALoadAtTheEndOfLevelOne) {
  game.Play("start outpost\n settle\n call cmn.GotoRoom('rm_grimglade')\n settle");
  for (const int stored : {5, 6}) {
    // The steps are set again on each pass, since the pass before has already corrected the record
    // to stage 4.
    Step("use_stunstick").done = true;
    Step("win_bossfight").start = true;
    Step("win_bossfight").own = ParseJson(Cat(R"({"state": {"level": 1, "stage": )", stored, R"(, "shot": 1}})"));
    Reload();
    // The stage is read from the saved progress, so the correction must have been written back and
    // not only made in memory. Leaving the room at the end lets the next pass enter the fight
    // anew.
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
  // The fight is reached as a player reaches it, by using the stick, and the skip comes half a
  // second after the input is freed, while the line is in motion.
  game.Play(
      "start outpost\n settle\n call cmn.GotoRoom('rm_grimglade')\n settle\n click spr_grimglade_stunstick\n"
      "click obj_grimglade_clk_attack\n until room mg_bossfight\n settle\n"
      "drag inv_stunstick obj_bossfight_use_stunstick\n until done use_stunstick\n wait 200\n until not locked\n"
      "wait 0.5\n click obj_int_button_skip_impl");
  // A copy of the position, not a reference, so it can be compared with where the line is later.
  const Vec2 stopped = game.Object("spr_bossfight_interface_1_line")->pos;
  game.Play("wait 1\n expect saved progress.std.win_bossfight.state.level 2\n expect not locked");
  EXPECT_EQ(game.Object("spr_bossfight_interface_1_line")->pos, stopped);
  const Vec2 target = game.Object("spr_bossfight_interface_2_target")->pos;
  // Stage 1 after another second shows that no late hit was counted, and the moved target that its
  // timer still runs.
  game.Play("wait 1\n expect saved progress.std.win_bossfight.state.stage 1");
  EXPECT_NE(game.Object("spr_bossfight_interface_2_target")->pos, target);
}

// The win was started and never done, so no click is left that could finish it. Entering the room
// has to do it.
TEST_F(Level2MiniGame, AScreenSavedAfterItsLastPictureButNotWonFinishesTheWinOnEntry) {
  game.Play("start outpost\n settle");
  Step("win_screen").start = true;
  // Stage 4 is the one after the last picture. It is a valid value, unlike the 5 among the damaged
  // records.
  Value saved = ParseJson(R"({"stage": 4, "current_button": 2})");
  // Eight rows of eight empty cells, as the grid is left when a picture is finished.
  saved.Set("states", Value::List(8, Value::List(8, 0)));
  Step("win_screen").own = saved;
  Reload();
  game.Play(
      "call cmn.GotoRoom('mg_screen')\n until sound common/audio/level2/aud_win_screen\n"
      "until done win_screen\n walk level1/notice\n until room rm_hidingplace");
  // Finishing on entry must count the win, and count it once.
  EXPECT_EQ(CountedWins(), 1);
}

}  // namespace
}  // namespace curio
