// The rules of the camper's board of tokens, without a scene.

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <queue>

#include "levels/level2/rm_settlement/camper_board.h"

namespace curio::level2 {
namespace {

using Row = CamperBoard::Row;

TEST(CamperBoard, ATokenSlidesOnlyIntoTheEmptyPlaceBesideIt) {
  // From the start, place 8 is empty: its neighbours 2, 4 and 7 slide, the others and the empty place do not.
  const std::pair<int, int> presses[] = {{1, 0}, {2, 8}, {3, 0}, {4, 8}, {5, 0},
                                         {6, 0}, {7, 8}, {8, 0}, {0, 0}, {9, 0}};
  for (const auto& [place, to] : presses) {
    CamperBoard board;
    EXPECT_EQ(board.Slide(place), to) << place;
    if (to == CamperBoard::NONE) {
      EXPECT_EQ(board.value, CamperBoard::start) << place;
    } else {
      EXPECT_EQ(board.TokenOn(to), place) << place;
      EXPECT_EQ(board.TokenOn(place), CamperBoard::EMPTY) << place;
    }
  }
}

TEST(CamperBoard, TheRoutesAreTheTenEdgesOfTheLadderBothWays) {
  int ends = 0;
  for (int place = 1; place <= CamperBoard::PLACES; ++place) {
    for (const int neighbour : CamperBoard::camping_routes.at(place - 1)) {
      if (neighbour == CamperBoard::NONE) continue;
      ++ends;
      const auto& back = CamperBoard::camping_routes.at(neighbour - 1);
      EXPECT_NE(std::find(back.begin(), back.end(), place), back.end()) << place << " " << neighbour;
    }
  }
  EXPECT_EQ(ends, 20);
}

TEST(CamperBoard, TheShownPressesSolveIt) {
  CamperBoard board;
  for (const int place : {2, 1, 7, 8, 2, 3, 4, 6, 5, 3, 4, 8}) {
    EXPECT_FALSE(board.CampingCheckWin());
    ASSERT_NE(board.Slide(place), CamperBoard::NONE) << place;
  }
  EXPECT_TRUE(board.CampingCheckWin());
  EXPECT_THAT(board.value, testing::ElementsAre(7, 3, 6, 1, 4, 5, 2, 0));
}

// Every arrangement that the slides reach from the start, by a search over all of them.
std::map<Row, int> Reachable() {
  std::map<Row, int> seen{{CamperBoard::start, 0}};
  std::queue<Row> next;
  next.push(CamperBoard::start);
  while (!next.empty()) {
    const Row row = next.front();
    next.pop();
    for (int place = 1; place <= CamperBoard::PLACES; ++place) {
      CamperBoard board{.value = row};
      if (board.Slide(place) != CamperBoard::NONE && seen.emplace(board.value, seen[row] + 1).second) {
        next.push(board.value);
      }
    }
  }
  return seen;
}

TEST(CamperBoard, HalfOfAllArrangementsCanBeReachedAndTheTargetIsOne) {
  const std::map<Row, int> reachable = Reachable();
  EXPECT_EQ(reachable.size(), 40320u / 2);
  ASSERT_TRUE(reachable.contains(CamperBoard::camping_win));
  EXPECT_EQ(reachable.at(CamperBoard::camping_win), 12);  // the shown solution is a shortest one
  // Two tokens swapped on the target, the empty place kept, can never be reached.
  Row swapped = CamperBoard::camping_win;
  std::swap(swapped[0], swapped[1]);
  EXPECT_FALSE(reachable.contains(swapped));
}

TEST(CamperBoard, ASavedArrangementMustHoldEachTokenOnceAndOneEmptyPlace) {
  const std::pair<Row, bool> rows[] = {{CamperBoard::start, true},
                                       {CamperBoard::camping_win, true},
                                       {{1, 2, 3, 4, 5, 6, 0, 0}, false},
                                       {{1, 1, 3, 4, 5, 6, 7, 0}, false},
                                       {{1, 2, 3, 4, 5, 6, 7, 7}, false}};
  for (const auto& [row, sound] : rows) EXPECT_EQ(CamperBoard{.value = row}.IsSound(), sound);
}

}  // namespace
}  // namespace curio::level2
