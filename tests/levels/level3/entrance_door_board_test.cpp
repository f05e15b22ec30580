// The rules of the house door's lock, without a scene.

#include <gmock/gmock.h>

#include <algorithm>
#include <queue>
#include <unordered_map>

#include "framework/core/record_format.h"
#include "levels/level3/rm_home/entrance_door_board.h"

namespace curio::level3 {
namespace {

using Board = EntranceDoorBoard;
using Row = Board::Row;

TEST(EntranceDoorBoard, AButtonSlidesOnlyIntoTheEmptyCellLinkedToIt) {
  // From the start, cell 5 is empty: the buttons on 2, 4, 6 and 8 slide into it, the others and the empty cell stay.
  const std::pair<int, int> presses[] = {{1, 0}, {2, 5}, {3, 0}, {4, 5}, {5, 0}, {6, 5},
                                         {7, 0}, {8, 5}, {9, 0}, {0, 0}, {10, 0}};
  for (const auto& [cell, to] : presses) {
    Board board;
    EXPECT_EQ(board.Slide(cell), to) << cell;
    if (to == Board::NONE) {
      EXPECT_EQ(board.value, Board::start) << cell;
    } else {
      EXPECT_EQ(board.ButtonOn(to), Board::start.at(cell - 1)) << cell;
      EXPECT_EQ(board.ButtonOn(cell), Board::EMPTY) << cell;
    }
    EXPECT_EQ(board.value_c, Board::ColoursOf(board.value)) << cell;
  }
}

TEST(EntranceDoorBoard, TheDiagonalsLeadIntoTheBottomMiddle) {
  for (const int cell : {4, 6}) {
    Board board{.value = {1, 2, 3, 4, 7, 5, 6, Board::EMPTY, 8}};
    board.value_c = Board::ColoursOf(board.value);
    EXPECT_EQ(board.Slide(cell), 8) << cell;
  }
  // Cell 8 tries its links in order: with 7 empty, the button goes there and not to 9's side.
  Board board{.value = {1, 2, 3, 4, 7, 5, Board::EMPTY, 6, 8}};
  EXPECT_EQ(board.FreeNeighbour(8), 7);
}

TEST(EntranceDoorBoard, TheLinksGoBothWays) {
  int ends = 0;
  for (int cell = 1; cell <= Board::CELLS; ++cell) {
    for (const int other : Board::entrancedoor_routes.at(cell - 1)) {
      if (other == Board::NONE) continue;
      ++ends;
      const auto& back = Board::entrancedoor_routes.at(other - 1);
      EXPECT_NE(std::find(back.begin(), back.end(), cell), back.end()) << cell << " " << other;
    }
  }
  EXPECT_EQ(ends, 28);  // the twelve sides of the grid and the two diagonals
}

// Only the colours of the middle and bottom rows count.
TEST(EntranceDoorBoard, OpensOnTheColoursOfTheLowerRowsInAnyOrder) {
  const std::pair<Row, bool> rows[] = {
      {Board::solved, true},
      {{8, Board::EMPTY, 4, 7, 2, 3, 6, 1, 5}, true},
      {{Board::EMPTY, 4, 8, 3, 7, 2, 5, 6, 1}, true},
      {Board::start, false},
      {{4, 8, Board::EMPTY, 2, 3, 1, 7, 5, 6}, false},
      {{4, 8, 2, Board::EMPTY, 3, 7, 1, 5, 6}, false},
  };
  for (const auto& [row, opens] : rows) {
    Board board{.value = row, .value_c = Board::ColoursOf(row)};
    EXPECT_EQ(board.EntrancedoorCheckWin(), opens) << testing::PrintToString(row);
  }
}

// The fewest presses from the start to each arrangement that the slides reach, by the arrangement's digits.
std::unordered_map<int, int> Reachable() {
  const auto key = [](const Row& row) {
    int number = 0;
    for (const int button : row) number = number * 10 + button;
    return number;
  };
  std::unordered_map<int, int> seen{{key(Board::start), 0}};
  std::queue<Board> next;
  next.push(Board{});
  while (!next.empty()) {
    const Board board = next.front();
    next.pop();
    const int presses = seen.at(key(board.value));
    for (int cell = 1; cell <= Board::CELLS; ++cell) {
      Board moved = board;
      if (moved.Slide(cell) != Board::NONE && seen.emplace(key(moved.value), presses + 1).second) next.push(moved);
    }
  }
  return seen;
}

TEST(EntranceDoorBoard, TheShortestWayTakesFourteenPressesAndTheSkipsArrangementCanBeReached) {
  const std::unordered_map<int, int> reachable = Reachable();
  int fewest = 1000;
  for (const auto& [number, presses] : reachable) {
    Row row{};
    for (int cell = Board::CELLS - 1, rest = number; cell >= 0; --cell, rest /= 10) row.at(cell) = rest % 10;
    if (Board{.value = row, .value_c = Board::ColoursOf(row)}.EntrancedoorCheckWin()) {
      fewest = std::min(fewest, presses);
    }
  }
  EXPECT_EQ(fewest, 14);
  EXPECT_TRUE(reachable.contains(480237156));  // the skip's arrangement

  Board board;
  for (const int cell : {2, 1, 4, 8, 6, 9, 8, 5, 2, 3, 6, 8, 5, 2}) {
    EXPECT_FALSE(board.EntrancedoorCheckWin());
    ASSERT_NE(board.Slide(cell), Board::NONE) << cell;
  }
  EXPECT_TRUE(board.EntrancedoorCheckWin());
}

// The record keeps both lists; one that does not hold each button once, or whose colours do not match its buttons,
// is no sound board.
TEST(EntranceDoorBoard, KeepsBothListsAndKnowsAnImpossibleOne) {
  Board board;
  board.Slide(2);
  const format::Record record{[](auto& io, auto& it) { Board::Describe(io, it); }};
  const Value saved = record.Write(board);
  EXPECT_EQ(saved["entrancedoor"]["value"][1].AsInt(), 0);
  EXPECT_EQ(saved["entrancedoor"]["value"][4].AsInt(), 2);
  EXPECT_EQ(saved["entrancedoor"]["value_c"][4].AsInt(), 2);
  Board read{.value = {}, .value_c = {}};
  format::ReadContext context;
  ASSERT_TRUE(record.Read(saved, read, context));
  EXPECT_TRUE(context.bad_fields.empty());
  EXPECT_EQ(read.value, board.value);
  EXPECT_EQ(read.value_c, board.value_c);
  EXPECT_TRUE(read.IsSound());

  const Board twice{.value = {1, 1, 3, 4, Board::EMPTY, 5, 6, 7, 8}, .value_c = {3, 3, 2, 1, 0, 3, 3, 2, 1}};
  EXPECT_FALSE(twice.IsSound());
  Board recoloured;
  recoloured.value_c.at(0) = 2;
  EXPECT_FALSE(recoloured.IsSound());
  EXPECT_TRUE(Board{}.IsSound());
}

}  // namespace
}  // namespace curio::level3
