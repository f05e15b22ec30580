// The toy's board, without a scene, and its record in a game.

#include <gmock/gmock.h>

#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "levels/level2/items/toy_board.h"
#include "platform/json.h"
#include "runner/test_game.h"

namespace curio::level2 {
namespace {

using Cell = ToyBoard::Cell;

// Rows and columns count from 1, as in the names of the buttons.
std::vector<Cell> AllCells() {
  std::vector<Cell> cells;
  for (int row = 1; row <= ToyBoard::SIZE; ++row) {
    for (int column = 1; column <= ToyBoard::SIZE; ++column) cells.push_back({row, column});
  }
  return cells;
}

// What the player sees on each button, row by row, and where it leads.
TEST(ToyBoard, EachButtonPointsWhereItsNumberAndArrowSay) {
  struct Row {
    Cell button;
    int length;
    ToyBoard::Direction direction;
    Cell target;
  };
  using enum ToyBoard::Direction;
  const Row rows[] = {
      {{1, 1}, 3, RIGHT, {1, 4}}, {{1, 2}, 1, RIGHT, {1, 3}}, {{1, 3}, 1, DOWN, {2, 3}}, {{1, 4}, 2, DOWN, {3, 4}},
      {{2, 1}, 2, DOWN, {4, 1}},  {{2, 2}, 2, DOWN, {4, 2}},  {{2, 3}, 2, LEFT, {2, 1}}, {{2, 4}, 2, LEFT, {2, 2}},
      {{3, 1}, 2, UP, {1, 1}},    {{3, 2}, 2, UP, {1, 2}},    {{3, 3}, 2, LEFT, {3, 1}}, {{3, 4}, 2, LEFT, {3, 2}},
      {{4, 1}, 3, RIGHT, {4, 4}}, {{4, 2}, 1, RIGHT, {4, 3}}, {{4, 3}, 1, UP, {3, 3}},   {{4, 4}, 2, UP, {2, 4}},
  };
  // The target is the button's own cell moved by the length along the arrow: from row 1, column 1,
  // three to the right is column 4.
  for (const Row& row : rows) {
    const auto [row_number, column] = row.button;
    SCOPED_TRACE(testing::Message() << row_number << "," << column);
    EXPECT_EQ(ToyBoard::JumpOf(row.button).length, row.length);
    EXPECT_EQ(ToyBoard::JumpOf(row.button).direction, row.direction);
    EXPECT_EQ(ToyBoard::Target(row.button), row.target);
  }
}

// The arrows form one closed round through all the cells: 1,1 to 1,4 to 3,4 to 3,2 to 1,2 to 1,3
// to 2,3 to 2,1 to 4,1 to 4,4 to 2,4 to 2,2 to 4,2 to 4,3 to 3,3 to 3,1 and back to 1,1. That is
// why the start is free.
TEST(ToyBoard, FollowingTheArrowsFromAnyButtonLightsAllSixteen) {
  for (const Cell start : AllCells()) {
    ToyBoard board;
    Cell next = start;
    for (int press = 1; press <= 16; ++press) {
      ASSERT_FALSE(board.CheckWin());
      // The button that the board waits for is always still dark.
      ASSERT_TRUE(board.Accepts(next)) << press;
      board.Light(next);
      next = board.Forecast();
    }
    EXPECT_TRUE(board.CheckWin());
    // The round closes where it began.
    EXPECT_EQ(next, start);
  }
}

TEST(ToyBoard, OnlyTheButtonPointedAtIsAccepted) {
  ToyBoard board;
  for (const Cell cell : AllCells()) EXPECT_TRUE(board.Accepts(cell));
  // From here the board waits for one cell only: 4,3 points one up to 3,3, which in turn points
  // two left to 3,1.
  board.Light({4, 3});
  for (const Cell cell : AllCells()) EXPECT_EQ(board.Accepts(cell), (cell == Cell{3, 3}));
  board.Light({3, 3});
  EXPECT_FALSE(board.Accepts({4, 3}));  // lit
  EXPECT_TRUE(board.Accepts({3, 1}));
}

class ToyRecord : public testing::Test {
 protected:
  // Brings the toy to the point where its board is in play with one button lit. All three parts
  // are dropped on the same place, the one named after the first part, and each must settle before
  // the next.
  ToyRecord() {
    game.Play(
        "start expedition\n"
        "call rm_riverside.Give('get_toy_2')\n settle");
    for (int part = 1; part <= 3; ++part) {
      game.Play(Cat("call rm_riverside.Give('get_toypart_2_", part, "')\n settle\n"));
    }
    game.Play(
        "click inv_toy_2\n settle\n click obj_toy_2_clk_open\n settle\n"
        "drag inv_toypart_2_1 obj_toy_2_use_toypart_2_1\n settle\n"
        "drag inv_toypart_2_2 obj_toy_2_use_toypart_2_1\n settle\n"
        "drag inv_toypart_2_3 obj_toy_2_use_toypart_2_1\n settle\n"
        "click spr_toy_2_mmg_part_4_3\n settle");
  }

  // Looked up at each call, so it gives the record of the progress as it is now, also after a
  // reload. It is a reference, and the tests damage the record through it.
  Value& Saved() { return game.game().profile_state.Progress().Step("win_toy_2").own; }
  void Reload() {
    // Switching to the chapter already in play makes the toy read its record again.
    game.Act([this] { game.world().chapter.LevelSwitch(game.world().chapter.Level()); });
    game.Settle();
  }

  TestGame game;
};

TEST_F(ToyRecord, KeepsTheLitButtonsRowByRowAndWhereTheNextLies) {
  // The button 4,3 is the third entry of the fourth list, and its arrow leads to 3,3.
  EXPECT_EQ(ToJson(Saved()), R"({"state":[[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,1,0]],"forecast":[3,3]})");
}

// The damage is a missing row, a cell that is neither 0 nor 1, a column of 0 beside a real row,
// and a row past the fourth.
TEST_F(ToyRecord, ADamagedRecordStartsTheBoardAfresh) {
  const char* damaged[] = {
      R"({"state":[[0,0,0,0],[0,0,0,0],[0,0,0,0]]})",
      R"({"state":[[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,2,0]]})",
      R"({"forecast":[3,0]})",
      R"({"forecast":[5,1]})",
  };
  for (const char* damage : damaged) {
    // Held in a variable because the loop below walks through its fields, and a temporary could be
    // gone by then.
    const Value fields = ParseJson(damage);
    // Only the fields named are replaced. The first pass thus pairs the short state with the sound
    // forecast 3,3, and yet both must come back empty.
    for (const auto& [key, field] : fields.Fields()) Saved().Set(key, field);
    Reload();
    game.Play("click inv_toy_2\n settle");
    EXPECT_EQ(ToJson(Saved()), R"({"state":[[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0]],"forecast":[0,0]})") << damage;
    // The button lit by the fixture must look dark again too. Closing the toy lets the next pass
    // open it after its reload.
    game.Play("expect prop spr_toy_2_mmg_part_4_3_add_push alpha 0\n click int_deploy_inv_exit\n settle");
  }
}

}  // namespace
}  // namespace curio::level2
