// The rules of the sign's picture, without a scene.

#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "levels/level3/rm_carparkbybar/sign_picture.h"

namespace curio::level3 {
namespace {

// Both fields are numbers on tiles, not positions, so a move still names the same tiles after
// others have traded places.
struct Swap {
  int tile;
  int other;
};
struct TurnOver {};
using Move = std::variant<Swap, TurnOver>;

// The shortest way, by the numbers on the tiles.
const std::vector<Move> SOLUTION{Swap{6, 4}, Swap{9, 7}, TurnOver{}, Swap{3, 5}, Swap{5, 1}, Swap{3, 2}, Swap{5, 4}};

TEST(SignPicture, StartsWithTheFirstFourFaceDownAndNothingSelected) {
  const SignPicture picture;
  EXPECT_TRUE(picture.IsLaidOut());
  EXPECT_EQ(picture.clk, SignPicture::NONE);
  for (const int tile : {3, 5, 2, 1}) EXPECT_TRUE(picture.IsFaceDown(picture.PositionOf(tile))) << tile;
  for (const int tile : {6, 4, 9, 8, 7}) EXPECT_FALSE(picture.IsFaceDown(picture.PositionOf(tile))) << tile;
  EXPECT_EQ(picture.PositionOf(6), 5);
}

// The start is 3 5 2 1 6 4 9 8 7. Two swaps put the last four right as 6 7 8 9 and leave 4 in the
// middle. After the turn the first five go from 3 5 2 1 4 through 5 3 2 1 4, 1 3 2 5 4 and 1 2 3 5
// 4 to 1 2 3 4 5.
TEST(SignPicture, TheShortestWaySolvesItAtItsLastSwapOnly) {
  SignPicture picture;
  for (const Move& move : SOLUTION) {
    EXPECT_FALSE(picture.IsSolved());
    if (const Swap* swap = std::get_if<Swap>(&move)) {
      ASSERT_TRUE(picture.Swap(swap->tile, swap->other)) << swap->tile << " " << swap->other;
    } else {
      picture.TurnOver();
    }
    // The addresses are compared, so `move` must stay a reference into SOLUTION; a copy would
    // never match the last element.
    EXPECT_EQ(picture.IsSolved(), &move == &SOLUTION.back());
  }
  EXPECT_FALSE(picture.IsSound()) << "a finished picture is never saved";
}

TEST(SignPicture, OnlyTwoDifferentFaceUpTilesTradePlaces) {
  // In turn: the second tile face down, the first face down, both face down, a tile with itself,
  // and numbers below and above the nine tiles. A refusal must leave the layout and the selection
  // as they were.
  const Swap refused[] = {{3, 6}, {6, 3}, {1, 2}, {4, 4}, {0, 4}, {4, 10}};
  for (const Swap& swap : refused) {
    SignPicture picture;
    picture.clk = swap.tile;
    EXPECT_FALSE(picture.Swap(swap.tile, swap.other)) << swap.tile << " " << swap.other;
    EXPECT_EQ(picture.state, SignPicture::START);
    EXPECT_EQ(picture.clk, swap.tile);
  }
  // The middle position joins the halves: its tile goes up while the first four are face up.
  SignPicture picture;
  picture.clk = 6;
  ASSERT_TRUE(picture.Swap(6, 7));
  EXPECT_EQ(picture.PositionOf(6), 9);
  EXPECT_EQ(picture.PositionOf(7), 5);
  EXPECT_EQ(picture.clk, SignPicture::NONE);
  // Now 7 lies in the middle and 6 at position 9. The turn hides the last four, so 7 can trade
  // with 3 at position 1 but no longer with 6.
  picture.TurnOver();
  EXPECT_TRUE(picture.Swap(7, 3));
  EXPECT_EQ(picture.PositionOf(7), 1);
  EXPECT_FALSE(picture.Swap(7, 6));
}

TEST(SignPicture, APressSelectsDeselectsOrSwaps) {
  SignPicture picture;
  EXPECT_EQ(picture.Pressed(4), SignPicture::Press::Select);
  picture.clk = 4;
  // Pressed only tells what a press would mean. The selection is still 4 after this line, which is
  // why the press on 9 counts as a swap.
  EXPECT_EQ(picture.Pressed(4), SignPicture::Press::Deselect);
  EXPECT_EQ(picture.Pressed(9), SignPicture::Press::Swap);
}

TEST(SignPicture, TurningOverSwapsTheGroupsAndDropsTheSelection) {
  SignPicture picture;
  picture.clk = 8;
  picture.TurnOver();
  EXPECT_EQ(picture.backs, SignPicture::LAST_FOUR);
  EXPECT_EQ(picture.clk, SignPicture::NONE);
  EXPECT_EQ(picture.state, SignPicture::START);
  picture.TurnOver();
  EXPECT_EQ(picture.backs, SignPicture::FIRST_FOUR);
}

// A saved record that could not come from play restarts the puzzle.
TEST(SignPicture, ASavedRecordHoldsEachTileOnceAGroupAndAFaceUpSelection) {
  struct Case {
    const char* what;
    SignPicture picture;
    bool sound;
  };
  // A case changes just the fields that it names and keeps the start's values for the rest. The
  // blank record has no tiles, and is sound only while nothing is selected.
  const Case cases[] = {
      {"the start", {}, true},
      {"the blank record of a sign not yet played", SignPicture::Blank(), true},
      {"a selected face-up tile", {.clk = 6}, true},
      {"the last four face down", {.backs = SignPicture::LAST_FOUR}, true},
      {"a selection on the blank record", {.state = {}, .clk = 6}, false},
      {"a selected face-down tile", {.clk = 3}, false},
      {"a tile twice", {.state = {3, 3, 2, 1, 6, 4, 9, 8, 7}}, false},
      {"a position without a tile", {.state = {3, 5, 2, 1, 0, 4, 9, 8, 7}}, false},
      {"another group face down", {.backs = {2, 3, 4, 5}}, false},
      {"the finished picture", {.state = {1, 2, 3, 4, 5, 6, 7, 8, 9}}, false},
  };
  for (const Case& it : cases) EXPECT_EQ(it.picture.IsSound(), it.sound) << it.what;
}

}  // namespace
}  // namespace curio::level3
