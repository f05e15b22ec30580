// The boards inside the bonus chapter's items, without a scene: the toolbox's tiles and the cryptex's rings, and their
// records in a game.

#include <gmock/gmock.h>

#include <map>
#include <queue>

#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "framework/core/profile_state.h"
#include "levels/levelext/items/cryptex_rings.h"
#include "levels/levelext/items/toolbox_board.h"
#include "platform/json.h"
#include "runner/test_game.h"

namespace curio::levelext {
namespace {

using Cell = ToolboxBoard::Cell;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(ToolboxBoard, AtTheStartOnlyTheLastTileCanMoveAndOnlyAlongItsRow) {
  const ToolboxBoard board;
  EXPECT_THAT(board.Targets(4), ElementsAre(Cell{4, 2}, Cell{4, 3}));
  for (int tile = 1; tile <= 3; ++tile) EXPECT_THAT(board.Targets(tile), IsEmpty()) << tile;
  EXPECT_FALSE(board.CanMove(3, {3, 2}));
  EXPECT_FALSE(board.IsSolved());
}

// A tile goes only into a column that is free from its row down; its way runs along the bottom row.
TEST(ToolboxBoard, ATileGoesOnlyWhereNoTileLiesBelowIt) {
  struct Case {
    ToolboxBoard::Grid grid;
    int tile;
    std::vector<Cell> targets;
  };
  const Case cases[] = {
      // Tile 3 is free, but column 2 holds tile 4 below its row.
      {{{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {0, 4, 0}, {0, 0, 0}}}, 3, {{3, 3}}},
      // Both other columns hold a tile below tile 2's row, and then only one does.
      {{{{1, 0, 0}, {2, 0, 0}, {0, 3, 0}, {0, 0, 4}, {0, 0, 0}}}, 2, {}},
      {{{{1, 0, 0}, {2, 0, 0}, {0, 3, 0}, {0, 4, 0}, {0, 0, 0}}}, 2, {{2, 3}}},
      {{{{1, 0, 0}, {0, 2, 0}, {0, 3, 0}, {0, 4, 0}, {0, 0, 0}}}, 1, {{1, 3}}},
      // Tile 1 has nothing below it: the empty column takes it, the full one does not.
      {{{{0, 1, 0}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}, {0, 0, 0}}}, 1, {{1, 1}}},
      {{{{0, 1, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {0, 0, 0}}}, 1, {{1, 3}}},
  };
  for (const Case& it : cases) {
    const ToolboxBoard board{.array = it.grid};
    EXPECT_EQ(board.Targets(it.tile), it.targets) << it.tile;
  }
  const ToolboxBoard board;
  EXPECT_THAT(board.Path(4, {4, 3}), ElementsAre(Cell{4, 1}, Cell{5, 1}, Cell{5, 3}, Cell{4, 3}));
}

// Tile and column of each move of the shortest solution.
constexpr std::pair<int, int> SOLUTION[]{{4, 2}, {3, 3}, {4, 3}, {2, 2}, {4, 1}, {3, 2}, {4, 2}, {1, 3},
                                         {4, 3}, {3, 1}, {4, 1}, {2, 3}, {4, 2}, {3, 3}, {4, 3}};

TEST(ToolboxBoard, FifteenMovesBringEveryTileIntoTheThirdColumn) {
  ToolboxBoard board;
  int moves = 0;
  for (const auto& [tile, column] : SOLUTION) {
    ASSERT_FALSE(board.IsSolved()) << moves;
    const Cell to{tile, column};
    ASSERT_TRUE(board.CanMove(tile, to)) << moves;
    board.Move(tile, to);
    ASSERT_TRUE(board.IsSound());
    ++moves;
  }
  EXPECT_TRUE(board.IsSolved());
  EXPECT_EQ(board.array, (ToolboxBoard::Grid{{{0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}, {0, 0, 0}}}));
}

TEST(ToolboxBoard, NoFewerMovesWillDo) {
  std::map<ToolboxBoard::Grid, int> distance{{ToolboxBoard::START, 0}};
  std::queue<ToolboxBoard::Grid> open;
  open.push(ToolboxBoard::START);
  int shortest = -1;
  while (!open.empty() && shortest < 0) {
    ToolboxBoard board{.array = open.front()};
    open.pop();
    if (board.IsSolved()) shortest = distance.at(board.array);
    for (int tile = 1; tile <= ToolboxBoard::TILES; ++tile) {
      for (const Cell to : board.Targets(tile)) {
        ToolboxBoard next = board;
        next.Move(tile, to);
        if (distance.emplace(next.array, distance.at(board.array) + 1).second) open.push(next.array);
      }
    }
  }
  EXPECT_EQ(shortest, 15);
}

TEST(ToolboxBoard, ABoardIsSoundOnlyWithEachTileOnceInItsOwnRow) {
  const ToolboxBoard::Grid unsound[] = {
      {{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {0, 0, 0}, {4, 0, 0}}},  // a tile out of its row
      {{{1, 1, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {0, 0, 0}}},  // twice
      {{{1, 0, 0}, {0, 0, 0}, {3, 0, 0}, {4, 0, 0}, {0, 0, 0}}},  // missing
  };
  for (const ToolboxBoard::Grid& grid : unsound) EXPECT_FALSE((ToolboxBoard{.array = grid}.IsSound()));
  EXPECT_TRUE((ToolboxBoard{.array = {{{0, 1, 0}, {0, 0, 2}, {3, 0, 0}, {0, 4, 0}, {0, 0, 0}}}}.IsSound()));
}

// How many rolls the ring of each column needs, counted from its first colour's row: (2 - row) mod 6.
int RollsToSolve(const CryptexRings& rings, int column) {
  for (int row = 1; row <= CryptexRings::ROWS; ++row) {
    if (rings.At(row, column) == CryptexRings::GOAL_COLOUR) return (CryptexRings::GOAL_ROW - row + 6) % 6;
  }
  return -1;
}

TEST(CryptexRings, ARollMovesEveryFaceOneDownAndTheLastToTheTop) {
  CryptexRings rings;
  rings.Roll(4);
  for (int row = 2; row <= CryptexRings::ROWS; ++row) {
    EXPECT_EQ(rings.At(row, 4), CryptexRings::At(CryptexRings::START, row - 1, 4)) << row;
  }
  EXPECT_EQ(rings.At(1, 4), CryptexRings::At(CryptexRings::START, 6, 4));
  for (int column : {1, 2, 3, 5}) {
    for (int row = 1; row <= CryptexRings::ROWS; ++row) {
      EXPECT_EQ(rings.At(row, column), CryptexRings::At(CryptexRings::START, row, column));
    }
  }
  for (int roll = 2; roll <= 6; ++roll) rings.Roll(4);
  EXPECT_EQ(rings.state, CryptexRings::START);
}

// Every ring holds the goal colour once, so each has one place that solves it; the start is not solved, and the skip's
// picture is the start with each ring rolled there.
TEST(CryptexRings, EachRingHasOneSolvingPlaceAndTheSkipShowsThem) {
  CryptexRings rings;
  EXPECT_FALSE(rings.IsSolved());
  int presses = 0;
  for (int column = 1; column <= CryptexRings::COLUMNS; ++column) {
    int goals = 0;
    for (int row = 1; row <= CryptexRings::ROWS; ++row) goals += rings.At(row, column) == CryptexRings::GOAL_COLOUR;
    EXPECT_EQ(goals, 1) << column;
    const int rolls = RollsToSolve(rings, column);
    for (int roll = 0; roll < rolls; ++roll) rings.Roll(column);
    presses += rolls;
  }
  EXPECT_TRUE(rings.IsSolved());
  EXPECT_EQ(rings.state, CryptexRings::SOLVED_PICTURE);
  EXPECT_EQ(presses, 9);
}

TEST(CryptexRings, RolledRingsAreSoundAndChangedOnesAreNot) {
  CryptexRings rings;
  rings.Roll(2);
  rings.Roll(2);
  rings.Roll(5);
  EXPECT_TRUE(rings.IsSound());
  CryptexRings::Layout changed = rings.state;
  changed[0][0] = changed[0][0] % CryptexRings::COLOURS + 1;
  EXPECT_FALSE((CryptexRings{.state = changed}.IsSound()));
  CryptexRings::Layout swapped = rings.state;
  std::swap(swapped[0][2], swapped[1][2]);
  EXPECT_FALSE((CryptexRings{.state = swapped}.IsSound()));
}

// The records, as a game keeps them.
class ItemRecords : public testing::Test {
 protected:
  Value& Saved(std::string_view step) { return game.game().profile_state.Progress().Step(step).own; }
  void Reload() {
    game.Act([this] { game.world().chapter.LevelSwitch(game.world().chapter.Level()); });
    game.Settle();
  }

  TestGame game;
};

TEST_F(ItemRecords, TheToolboxKeepsTheChosenTileAndTheGridRowByRow) {
  game.Play(R"(start toolshed
               call rm_shed.Give('get_toolbox_4'); rm_shed.Give('get_locksmithbadge_4_1'); rm_shed.Give('get_locksmithbadge_4_2')
               settle
               click inv_toolbox_4
               drag inv_locksmithbadge_4_1 obj_toolbox_4_use_locksmithbadge
               drag inv_locksmithbadge_4_2 obj_toolbox_4_use_locksmithbadge
               click spr_toolbox_4_mmg_tile_4
               click obj_toolbox_4_mmg_cell_4_3
               click spr_toolbox_4_mmg_tile_3
               settle)");
  EXPECT_EQ(ToJson(Saved("win_toolbox_4")["state"]), R"({"clk":3,"array":[[1,0,0],[2,0,0],[3,0,0],[0,0,4],[0,0,0]]})");

  const char* damaged[] = {
      R"({"clk":5,"array":[[1,0,0],[2,0,0],[3,0,0],[0,0,4],[0,0,0]]})",
      R"({"clk":0,"array":[[1,0,0],[2,0,0],[3,0,0],[0,0,4]]})",
      R"({"clk":0,"array":[[1,0,0],[2,0,0],[0,0,0],[0,0,4],[3,0,0]]})",
  };
  for (const char* damage : damaged) {
    Saved("win_toolbox_4").Set("state", ParseJson(damage));
    Reload();
    game.Play("click inv_toolbox_4\n settle");
    EXPECT_EQ(ToJson(Saved("win_toolbox_4")["state"]), R"({"clk":0,"array":[[1,0,0],[2,0,0],[3,0,0],[4,0,0],[0,0,0]]})")
        << damage;
    game.Play("expect prop spr_toolbox_4_mmg_tile_4 x -82\n click int_deploy_inv_exit\n settle");
  }
}

TEST_F(ItemRecords, TheCryptexKeepsItsFacesRowByRow) {
  game.Play(R"(start toolshed
               call rm_shed.Give('get_cryptex_4'); rm_shed.Give('get_cryptexpart_4_1'); rm_shed.Give('get_cryptexpart_4_2'); rm_shed.Give('get_cryptexpart_4_3')
               settle
               click inv_cryptex_4
               drag inv_cryptexpart_4_1 obj_cryptex_4_use_cryptexpart_4_1
               drag inv_cryptexpart_4_2 obj_cryptex_4_use_cryptexpart_4_1
               drag inv_cryptexpart_4_3 obj_cryptex_4_use_cryptexpart_4_1
               click obj_cryptex_4_mmg_clk_1
               settle)");
  EXPECT_EQ(ToJson(Saved("win_cryptex_4")["state"]),
            "[[2,3,1,2,4],[1,2,5,3,5],[4,5,3,4,2],[2,4,2,5,3],[5,2,4,1,5],[3,1,3,4,1]]");

  // Faces that no roll could have brought there start the rings afresh.
  Saved("win_cryptex_4")
      .Set("state", ParseJson("[[1,1,1,1,1],[1,2,5,3,5],[4,5,3,4,2],[2,4,2,5,3],[5,2,4,1,5],[3,1,3,4,1]]"));
  Reload();
  game.Play("click inv_cryptex_4\n settle");
  EXPECT_EQ(ToJson(Saved("win_cryptex_4")["state"]),
            "[[1,3,1,2,4],[4,2,5,3,5],[2,5,3,4,2],[5,4,2,5,3],[3,2,4,1,5],[2,1,3,4,1]]");
}

}  // namespace
}  // namespace curio::levelext
