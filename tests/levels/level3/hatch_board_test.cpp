// The rules of the cage on the hatch, without a scene.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <queue>
#include <tuple>
#include <variant>
#include <vector>

#include "levels/level3/rm_backyard_3/hatch_board.h"

namespace curio::level3 {
namespace {

using Cell = HatchBoard::Cell;

HatchBoard At(Cell snow, int cage) { return {.snow = {snow.row, snow.column}, .cage = cage}; }

TEST(HatchBoard, APointFallsOnTheCellOfTheNearestCentreHalfwayOnTheLowerOne) {
  for (int row = 1; row <= HatchBoard::SIZE; ++row) {
    for (int column = 1; column <= HatchBoard::SIZE; ++column) {
      EXPECT_EQ(HatchBoard::CellAt(HatchBoard::CentreOf({row, column})), (Cell{row, column})) << row << " " << column;
    }
  }
  EXPECT_EQ(HatchBoard::CentreOf({1, 1}), (Vec2{-204, -113}));
  EXPECT_EQ(HatchBoard::CentreOf({5, 5}), (Vec2{48, 119}));
  const std::pair<Vec2, Cell> points[] = {
      {{-204 + 31.5, -113 + 29}, {1, 1}},    // halfway to the next on both axes
      {{-204 + 31.6, -113 + 29.1}, {2, 2}},  // just past it
      {{48 + 40, 119 + 40}, {6, 6}},         // beyond the board, which no step reaches
      {{-204 - 40, -113 - 40}, {0, 0}},
  };
  for (const auto& [point, cell] : points) EXPECT_EQ(HatchBoard::CellAt(point), cell) << point.x << " " << point.y;
}

TEST(HatchBoard, TheStartAndTheWayOutAreFreeInEveryLayout) {
  for (int layout = 1; layout <= HatchBoard::LAYOUTS; ++layout) {
    EXPECT_FALSE(HatchBoard::IsBar(layout, HatchBoard::START)) << layout;
    EXPECT_FALSE(HatchBoard::IsBar(layout, HatchBoard::TARGET)) << layout;
  }
  EXPECT_TRUE(HatchBoard::IsBar(1, {1, 1}));
  EXPECT_TRUE(HatchBoard::IsBar(2, {1, 3}));
  EXPECT_TRUE(HatchBoard::IsBar(3, {5, 3}));
  EXPECT_FALSE(HatchBoard::IsBar(1, {0, 3}));
}

TEST(HatchBoard, TheSnowStepsOnlyOntoAFreeCellBesideIt) {
  const std::pair<Cell, bool> steps[] = {{{4, 5}, true},    // above it, free
                                         {{5, 4}, false},   // beside it, barred in the first layout
                                         {{4, 4}, false},   // diagonal
                                         {{3, 5}, false},   // two away
                                         {{5, 6}, false},   // off the board
                                         {{5, 5}, false}};  // its own cell
  for (const auto& [cell, moves] : steps) {
    HatchBoard board;
    EXPECT_EQ(board.StepTo(cell), moves) << cell.row << " " << cell.column;
    EXPECT_EQ(board.Snow(), moves ? cell : HatchBoard::START);
  }
}

// Under a bar of the layout shown, or with bars all round, the snow cannot be picked up; another layout frees it.
TEST(HatchBoard, TheSnowCannotBePickedUpUnderABarOrBoxedIn) {
  EXPECT_TRUE(HatchBoard{}.CanMove());
  EXPECT_FALSE(At({2, 3}, 3).CanMove());  // a bar of the third layout on its cell
  EXPECT_TRUE(At({2, 3}, 1).CanMove());
  EXPECT_FALSE(At({1, 5}, 1).CanMove());  // the way out, boxed in by the first layout
  EXPECT_TRUE(At({1, 5}, 3).CanMove());
}

// The moves of the solution: a cell to step onto, or a layout to switch to.
using Move = std::variant<Cell, int>;

TEST(HatchBoard, TheShownWaySolvesIt) {
  const Move solution[] = {Cell{4, 5}, Cell{3, 5}, 2, Cell{3, 4}, Cell{3, 3}, Cell{2, 3},
                           1,          Cell{1, 3}, 3, Cell{1, 4}, Cell{1, 5}};
  HatchBoard board;
  for (const Move& move : solution) {
    EXPECT_FALSE(board.IsSolved());
    if (const Cell* cell = std::get_if<Cell>(&move)) {
      ASSERT_TRUE(board.CanMove());
      ASSERT_TRUE(board.StepTo(*cell)) << cell->row << " " << cell->column;
    } else {
      board.cage = std::get<int>(move);
    }
  }
  EXPECT_TRUE(board.IsSolved());
}

// Fewest moves to the way out, counting steps and switches alike, by a search over every cell and layout; with
// `switches` false the layout that it starts in never changes.
std::optional<int> FewestMoves(bool switches, int layout_first = 1) {
  std::map<std::tuple<int, int, int>, int> seen;
  std::queue<HatchBoard> next;
  const auto reach = [&](const HatchBoard& board, int moves) {
    if (seen.emplace(std::tuple(board.snow[0], board.snow[1], board.cage), moves).second) next.push(board);
  };
  reach({.cage = layout_first}, 0);
  while (!next.empty()) {
    const HatchBoard board = next.front();
    next.pop();
    const int moves = seen.at({board.snow[0], board.snow[1], board.cage});
    if (board.IsSolved()) return moves;
    for (int row = 1; row <= HatchBoard::SIZE; ++row) {
      for (int column = 1; column <= HatchBoard::SIZE; ++column) {
        HatchBoard stepped = board;
        if (board.CanMove() && stepped.StepTo({row, column})) reach(stepped, moves + 1);
      }
    }
    for (int layout = 1; switches && layout <= HatchBoard::LAYOUTS; ++layout) {
      if (layout != board.cage) reach({.snow = board.snow, .cage = layout}, moves + 1);
    }
  }
  return std::nullopt;
}

TEST(HatchBoard, NoLayoutLeadsOutAloneAndTheShownWayIsAShortestOne) {
  for (int layout = 1; layout <= HatchBoard::LAYOUTS; ++layout) EXPECT_EQ(FewestMoves(false, layout), std::nullopt);
  EXPECT_EQ(FewestMoves(true), 11);
}

}  // namespace
}  // namespace curio::level3
