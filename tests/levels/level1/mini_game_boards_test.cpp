// The rules of the chapter's mini-games, without a scene.

#include <gmock/gmock.h>

#include <map>

#include "levels/level1/mg_activation/control_panel.h"
#include "levels/level1/mg_stashroom/stash_lock.h"
#include "levels/level1/mg_switchboardroom/switchboard.h"

namespace curio::level1 {
namespace {

using testing::ElementsAre;

// Exercises the mini-game boards as plain values: presses, turns and chip orders go in, and the
// resulting grids, voltages and walks are compared with worked results. Presses and button numbers
// count from 1, while the stored grids and arrays are indexed from 0.
TEST(Switchboard, APressFlipsItsCrossWithoutWrappingAround) {
  Switchboard board;
  EXPECT_EQ(board.Press({1, 1}).size(), 3u);
  EXPECT_EQ(board.Press({2, 4}).size(), 4u);
  EXPECT_EQ(board.Press({2, 2}).size(), 5u);
  // The crosses overlap, and a cell flipped twice is dark again: the third press undoes (1, 2),
  // (2, 1) and (2, 3).
  EXPECT_EQ(board.state[0], (Switchboard::Grid{{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 1, 0, 1}, {0, 0, 0, 0}}}));
}

TEST(Switchboard, TheDarkCellsMustMatchToo) {
  Switchboard board;
  board.Press({2, 2});
  board.Press({3, 3});
  EXPECT_TRUE(board.MatchesPicture());
  // This is row 1, column 4, which neither press reached. One extra lit cell spoils the match.
  board.state[0][0][3] = true;
  EXPECT_FALSE(board.MatchesPicture());
}

TEST(ControlPanel, OnlyAnAngleNearZeroIsAligned) {
  ControlPanel panel{.angles = {0.05, -0.05, 0}};
  EXPECT_TRUE(panel.AreDiscsAligned());
  for (const double way : {1, -1}) {
    panel.angles[2] = 0;
    panel.Turn(3, way * 0.06);
    EXPECT_FALSE(panel.AreDiscsAligned());
    // The disc now stands at 2 * PI - 0.01, which does not count as near zero. Only the next 0.02
    // carries it past the full turn to 0.01. The loop repeats this in the other direction.
    panel.Turn(3, way * (2 * PI - 0.07));
    EXPECT_FALSE(panel.AreDiscsAligned());
    panel.Turn(3, way * 0.02);
    EXPECT_TRUE(panel.AreDiscsAligned());
  }
}

TEST(ControlPanel, ButtonsCycleAndLowerTheVoltageInOrder) {
  ControlPanel panel;
  for (int button = 1; button <= ControlPanel::BUTTONS; ++button) {
    EXPECT_FALSE(panel.AreAllButtonsSet());
    // Button n is pressed n times, so the fourth shows the cycle going from 3 back to 1.
    for (int press = 0; press < button; ++press) panel.Press(button);
  }
  EXPECT_THAT(panel.signs, ElementsAre(1, 2, 3, 1));
  EXPECT_EQ(panel.VoltageAfter(2), 80);
  EXPECT_EQ(panel.Voltage(), 45);
  EXPECT_EQ(ControlPanel{.signs = ControlPanel::SOLUTION}.Voltage(), ControlPanel::ETALON);
}

TEST(ChipTrack, TrapsAndTheGoalCountOnlyWhereAMoveEnds) {
  EXPECT_EQ(ChipTrack{}.Run().trap, 1);

  // The last move passes 14 and ends on 15. Only that end counts, so the walk is trapped although
  // it crossed the goal.
  const ChipTrack::Walk over_the_goal = ChipTrack{{1, 4, 2, 3, 5, 6}}.Run();
  EXPECT_THAT(over_the_goal.moves.back(), ElementsAre(14, 15));
  EXPECT_EQ(over_the_goal.trap, 15);

  // Chips can lead backwards too: the ends go from 7 to 4 and from 10 to 9.
  std::vector<int> ends;
  for (const std::vector<int>& move : ChipTrack{{1, 3, 4, 5, 6, 2}}.Run().moves) ends.push_back(move.back());
  EXPECT_THAT(ends, ElementsAre(7, 4, 10, 9, 11, 14));
}

TEST(ChipTrack, TwentyOneOrdersReachTheGoal) {
  std::map<size_t, int> wins_by_chips_used;
  // The order must start sorted, since next_permutation returns false after the highest order and
  // would otherwise skip the lower ones. All 720 are walked.
  ChipTrack track{{1, 2, 3, 4, 5, 6}};
  do {
    const ChipTrack::Walk walk = track.Run();
    EXPECT_EQ(walk.moves.back().back(), walk.trap.value_or(ChipTrack::GOAL));
    if (!walk.trap) ++wins_by_chips_used[walk.moves.size()];
  } while (std::next_permutation(track.order.begin(), track.order.end()));
  // Of the 21 wins, 4 reach the goal with four chips and 17 need all six, so a walk stops as soon
  // as it is won.
  EXPECT_EQ(wins_by_chips_used, (std::map<size_t, int>{{4, 4}, {6, 17}}));
}

}  // namespace
}  // namespace curio::level1
