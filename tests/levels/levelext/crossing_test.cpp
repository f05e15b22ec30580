// The rules of the searchlight yard, without a scene.

#include <gmock/gmock.h>

#include <deque>
#include <set>
#include <tuple>

#include "levels/levelext/mg_water/crossing.h"

namespace curio::levelext {
namespace {

using testing::ElementsAre;
using Cell = Crossing::Cell;
using enum Crossing::Direction;

// Plays a route from a fresh board; stops at a capture or the exit.
struct Walk {
  Crossing crossing;
  int moves = 0;
  bool caught = false;

  // Each round moves the figure first, then turns the searchlights, so a capture is judged by the
  // beams as they stand after the move. A move that is not offered is reported but still played,
  // and the walk goes on.
  explicit Walk(std::initializer_list<Crossing::Direction> route) {
    for (const Crossing::Direction direction : route) {
      const std::vector<Crossing::Direction> offered = crossing.Moves();
      EXPECT_NE(std::ranges::find(offered, direction), offered.end()) << "move " << moves + 1;
      crossing.Place(Crossing::Towards(crossing.figure(), direction));
      crossing.Turn();
      ++moves;
      // The exit is tested before the capture, so a walk that ends on a lit exit leaves caught
      // false.
      if (crossing.IsOut()) return;
      if ((caught = crossing.IsCaught())) return;
    }
  }
};

// The lists are compared in order, and {4, 5} with all four ways free shows it: up, right, left,
// down. Elsewhere an edge or a searchlight takes a way out: {7, 2} has no RIGHT because a lamp
// stands on {7, 3}.
TEST(Crossing, MovesStayOnTheBoardAndOffTheSearchlightsInTheirOrder) {
  const struct {
    Cell from;
    std::vector<Crossing::Direction> moves;
  } cases[] = {
      {{7, 1}, {UP, RIGHT}},
      {{7, 2}, {UP, LEFT}},
      {{2, 1}, {RIGHT, DOWN}},
      {{4, 2}, {UP, RIGHT, DOWN}},
      {{4, 5}, {UP, RIGHT, LEFT, DOWN}},
      {{1, 12}, {LEFT, DOWN}},
      {{2, 12}, {UP, LEFT}},
  };
  for (const auto& [from, moves] : cases) {
    Crossing crossing;
    crossing.Place(from);
    EXPECT_EQ(crossing.Moves(), moves) << from.row << "," << from.column;
  }
}

TEST(Crossing, TheSearchlightsGoRoundInFourTurnsAndTheSignsFollowTheEnds) {
  Crossing crossing;
  // Searchlight 1 runs 2, 1, 2, 3 and searchlight 4 runs 3, 2, 1, 2. State 2 is passed in both
  // directions, so only the sign tells which state follows, and the signs must come round as well.
  const std::array<int, 6> states[] = {{2, 2, 2, 3, 2, 2}, {1, 1, 3, 2, 3, 3}, {2, 2, 2, 1, 2, 2}, {3, 3, 1, 2, 1, 1}};
  for (const auto& expected : states) {
    crossing.Turn();
    EXPECT_EQ(crossing.light, expected);
    EXPECT_TRUE(crossing.IsSound());
  }
  EXPECT_EQ(crossing.signs, Crossing::FIRST_SIGNS);
}

TEST(Crossing, BeamsRunFromTheirSearchlightToTheEdgeThroughEverything) {
  Crossing crossing;
  for (int column = 1; column <= Crossing::COLUMNS; ++column) EXPECT_FALSE(crossing.IsLit({4, column}));
  crossing.Turn();  // searchlight 3 points right along row 4, searchlight 4 up-left
  for (int column = 1; column <= Crossing::COLUMNS; ++column) EXPECT_TRUE(crossing.IsLit({4, column})) << column;
  // Searchlight 4 stands at the right end of row 3, so its diagonal climbs one row for each column
  // to the left: {2, 11}, then {1, 10}.
  EXPECT_TRUE(crossing.IsLit({2, 11}));
  EXPECT_TRUE(crossing.IsLit({1, 10}));
  crossing.Turn();  // searchlight 4 points left along row 3, searchlight 1 down column 1
  for (int column = 1; column <= Crossing::COLUMNS; ++column) EXPECT_TRUE(crossing.IsLit({3, column})) << column;
  for (int row = 1; row <= Crossing::ROWS; ++row) EXPECT_TRUE(crossing.IsLit({row, 1})) << row;
  EXPECT_FALSE(crossing.IsLit({0, 1}));
}

TEST(Crossing, TheStartIsSafeInABeamAndTheExitWinsInOne) {
  // The second turn points searchlight 1 down column 1. It catches the figure on {5, 1}, but not
  // one that has stepped back to the start, though that cell is lit too.
  EXPECT_TRUE(Walk({UP, UP}).caught);
  const Walk back({UP, DOWN});
  EXPECT_FALSE(back.caught);
  EXPECT_TRUE(back.crossing.IsLit(Crossing::START));

  const Walk route({UP, RIGHT, UP, RIGHT, RIGHT, UP, UP, UP, RIGHT, RIGHT, RIGHT, RIGHT, RIGHT, RIGHT, RIGHT, UP});
  EXPECT_FALSE(route.caught);
  EXPECT_EQ(route.moves, 16);
  EXPECT_TRUE(route.crossing.IsOut());
  EXPECT_TRUE(route.crossing.IsLit(Crossing::EXIT));
}

// Searches every safe walk by its length: the yard takes sixteen moves at the least. The searchlights repeat every
// four moves, so a place and the number of moves modulo four say all.
TEST(Crossing, NoShorterWalkReachesTheExit) {
  std::set<std::tuple<int, int, int>> seen{{7, 1, 0}};
  std::deque<std::pair<Crossing, int>> open{{Crossing{}, 0}};
  int shortest = 0;
  while (!open.empty() && shortest == 0) {
    // The pair is copied, since pop_front destroys the element that a reference would name.
    const auto [at, moves] = open.front();
    open.pop_front();
    // The queue hands out walks in order of length, so the first one to step out is a shortest. A
    // result of 0 means that none has been found yet.
    for (const Crossing::Direction direction : at.Moves()) {
      Crossing next = at;
      next.Place(Crossing::Towards(at.figure(), direction));
      next.Turn();
      if (next.IsOut()) {
        shortest = moves + 1;
        break;
      }
      // A caught walk is dropped before the insert, so it never marks its place as seen.
      if (next.IsCaught() || !seen.insert({next.pos[0], next.pos[1], (moves + 1) % Crossing::CYCLE}).second) continue;
      open.push_back({next, moves + 1});
    }
  }
  EXPECT_EQ(shortest, 16);
}

TEST(Crossing, ASavedYardMustAgreeWithItself) {
  EXPECT_TRUE(Crossing{}.IsSound());
  Crossing on_a_lamp;
  // Place takes any cell without a check, which lets the test build boards that only IsSound turns
  // down.
  on_a_lamp.Place({7, 3});
  EXPECT_FALSE(on_a_lamp.IsSound());
  Crossing off_the_board;
  off_the_board.Place({8, 1});
  EXPECT_FALSE(off_the_board.IsSound());
  Crossing wrong_sign;
  wrong_sign.signs[0] = 1;  // state 3 can only turn back
  EXPECT_FALSE(wrong_sign.IsSound());
  Crossing no_sign;
  no_sign.signs[2] = 0;
  EXPECT_FALSE(no_sign.IsSound());
}

}  // namespace
}  // namespace curio::levelext
