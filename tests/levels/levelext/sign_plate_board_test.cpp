// The rules of the dark gate's sign plate, without a scene.

#include <gmock/gmock.h>

#include "framework/core/record_format.h"
#include "levels/levelext/rm_darkgate/sign_plate_board.h"
#include "platform/json.h"

namespace curio::levelext {
namespace {

using Board = SignPlateBoard;

Board Solved() {
  Board board;
  for (int i = 1; i <= Board::TILES; ++i) Nth(board.array, i) = {i, 1};
  return board;
}

TEST(SignPlateBoard, TheStartIsNotSolvedAndTheSlotsOfItsTilesAreKnown) {
  const Board board;
  EXPECT_FALSE(board.IsSolved());
  EXPECT_TRUE(board.IsSound());
  // Tiles 3 and 5 start in their own slots, 3 turned to its fourth turn; 1, 2, 4, 5, 7 and 10 start unturned.
  const std::pair<int, int> slots[] = {{4, 1}, {3, 3}, {5, 5}, {1, 8}, {7, 12}, {2, 10}};
  for (const auto& [tile, slot] : slots) EXPECT_EQ(board.SlotOf(tile), slot) << tile;
  EXPECT_EQ(board.SlotOf(13), Board::NONE);
  EXPECT_EQ(board.TurnOf(3), 4);
  for (const int tile : {1, 2, 4, 5, 7, 10}) EXPECT_EQ(board.TurnOf(tile), 1) << tile;
}

// The turn belongs to the tile wherever it lies, and four quarter turns bring it back.
TEST(SignPlateBoard, FourTurnsBringATileBackAndASwapKeepsTheTurns) {
  Board board;
  const std::array<int, 5> turns{3, 4, 1, 2, 3};  // tile 8 starts at its second turn
  for (const int expected : turns) {
    board.Turn(8);
    EXPECT_EQ(board.TurnOf(8), expected);
  }
  EXPECT_EQ(Nth(board.array, 2).tile, 8);  // the tile stays where it is

  board.Swap(8, 1);
  EXPECT_EQ(board.SlotOf(8), 8);
  EXPECT_EQ(board.SlotOf(1), 2);
  EXPECT_EQ(board.TurnOf(8), 3);
  EXPECT_EQ(board.TurnOf(1), 1);
}

// A swap that brings the last tile home wins only if every tile is upright, and a turn that brings the last one
// upright wins only if every tile is home.
TEST(SignPlateBoard, SolvedOnlyWithEveryTileHomeAndUpright) {
  EXPECT_TRUE(Solved().IsSolved());

  Board swapped = Solved();
  swapped.Swap(11, 12);
  EXPECT_FALSE(swapped.IsSolved());
  swapped.Swap(12, 11);
  EXPECT_TRUE(swapped.IsSolved());

  Board turned = Solved();
  turned.Turn(6);
  turned.Swap(1, 2);
  turned.Swap(2, 1);
  EXPECT_FALSE(turned.IsSolved());
  for (int i = 0; i < 3; ++i) turned.Turn(6);
  EXPECT_TRUE(turned.IsSolved());
}

// The record holds the pick and twelve pairs of tile and turn; one that puts a tile in two slots, names a tile or a
// turn out of range, or has a pair too few is no board.
TEST(SignPlateBoard, KeepsThePickAndThePairsAndKnowsAnImpossibleOne) {
  const format::Record record{[](auto& io, auto& it) { Board::Describe(io, it); }};
  Board board;
  board.first = 6;
  board.Turn(6);
  const Value saved = record.Write(board);
  EXPECT_EQ(saved["state"]["first"].AsInt(), 6);
  EXPECT_EQ(saved["state"]["array"].Size(), 12u);
  EXPECT_EQ(saved["state"]["array"][5][0].AsInt(), 11);
  EXPECT_EQ(saved["state"]["array"][5][1].AsInt(), 4);

  Board read = Solved();
  format::ReadContext context;
  ASSERT_TRUE(record.Read(saved, read, context));
  EXPECT_TRUE(context.bad_fields.empty());
  EXPECT_EQ(read.first, 6);
  EXPECT_EQ(read.array, board.array);

  const char* damaged[] = {
      R"({"state": {"first": 0, "array": [[4,1],[4,1],[3,4],[9,1],[5,1],[11,3],[12,1],[1,2],[6,3],[2,1],[10,4],[7,4]]}})",
      R"({"state": {"first": 0, "array": [[4,1],[8,5],[3,4],[9,1],[5,1],[11,3],[12,1],[1,2],[6,3],[2,1],[10,4],[7,4]]}})",
      R"({"state": {"first": 0, "array": [[13,1],[8,1],[3,4],[9,1],[5,1],[11,3],[12,1],[1,2],[6,3],[2,1],[10,4],[7,4]]}})",
      R"({"state": {"first": 0, "array": [[4,1],[8,1],[3,4],[9,1],[5,1],[11,3],[12,1],[1,2],[6,3],[2,1],[10,4]]}})",
      R"({"state": {"first": 14, "array": [[4,1],[8,1],[3,4],[9,1],[5,1],[11,3],[12,1],[1,2],[6,3],[2,1],[10,4],[7,4]]}})",
  };
  for (const char* text : damaged) {
    Board damaged_board;
    format::ReadContext damaged_context;
    record.Read(ParseJson(text), damaged_board, damaged_context);
    EXPECT_TRUE(!damaged_context.bad_fields.empty() || !damaged_board.IsSound()) << text;
  }
}

}  // namespace
}  // namespace curio::levelext
