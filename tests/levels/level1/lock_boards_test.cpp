// The rules of the puzzles that lie in a zone or an item, without a scene.

#include <gmock/gmock.h>

#include "levels/level1/items/keycase_rings.h"
#include "levels/level1/rm_hall/medal_wall.h"
#include "levels/level1/rm_mansion/door_code.h"
#include "levels/level1/rm_mansion/safe_dials.h"
#include "levels/level1/rm_roof/casket_tiles.h"

namespace curio::level1 {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

// Each board is built directly in a chosen state, moved by its own methods and then asked whether
// it is solved, lit, complete or sound. No scene or saved game takes part, so these tests fix the
// numbers and rules that the scenes rely on. Pieces, cells and lamps are counted from 1.
TEST(KeycaseRings, APieceKeepsItsSlotInTheRingAllTheWayRound) {
  for (const auto side : {KeycaseRings::Side::Left, KeycaseRings::Side::Right}) {
    KeycaseRings rings;
    ASSERT_EQ(rings.Cross(2), KeycaseRings::Slide::In);
    // A piece pushed in can come out only where it went in, so it is blocked for SLOTS - 1 turns.
    // The last turn, after the loop, completes the circle and brings both the angle and the piece
    // home.
    for (int turn = 1; turn < KeycaseRings::SLOTS; ++turn) {
      rings.Turn(side);
      EXPECT_EQ(rings.RingSlot(rings.KeycaseFind(2)), 3);
      EXPECT_EQ(rings.Cross(2), KeycaseRings::Slide::Blocked);
    }
    rings.Turn(side);
    EXPECT_EQ(rings.current_ang, 1);
    EXPECT_EQ(rings.Cross(2), KeycaseRings::Slide::Out);
    EXPECT_EQ(rings.state_1, KeycaseRings::current_init);
  }
}

TEST(CasketTiles, EachLampNeedsAllItsTilesHome) {
  // Indexed by part less one. Part 7 away from home darkens lamps 4 and 5. Part 5 is the centre
  // tile, so its swap is with itself and nothing goes dark.
  const std::vector<int> dark_without[] = {{1}, {1}, {2}, {4}, {}, {3}, {4, 5}, {5}, {3, 6}};
  for (int part = 1; part <= CasketTiles::PARTS; ++part) {
    CasketTiles tiles{CasketTiles::win_state};
    tiles.Swap(tiles.FoundCellByPart(part), {2, 2});
    std::vector<int> dark;
    for (int lamp = 1; lamp <= CasketTiles::LAMPS; ++lamp) {
      if (!tiles.IsLit(lamp)) dark.push_back(lamp);
    }
    EXPECT_EQ(dark, dark_without[part - 1]) << part;
  }
}

TEST(TileDrag, TakesTheNearestCellAndStaysWhereItLeftTheBoard) {
  // The steps share one drag, so their order matters: (-300, -120) lies off the board and keeps
  // {1, 3} from the step before. A cell is row first, then column.
  const std::pair<Vec2, CasketTiles::Cell> path[] = {
      {{-33, -40}, {1, 1}}, {{-32, -39}, {2, 2}}, {{60, -102}, {1, 3}}, {{-300, -120}, {1, 3}}, {{-94, 84}, {3, 1}}};
  TileDrag drag(5, {2, 2});
  for (const auto& [pointer, cell] : path) {
    drag.Follow(pointer);
    EXPECT_EQ(drag.target, cell) << pointer.x << ' ' << pointer.y;
  }
}

TEST(MedalWall, TwinsServeEachOthersPoints) {
  MedalWall wall{.elements = {5, 1, 6, 2, 7, 8, 9, 10, 11, 3, 16, 4, 15, 12, 13, 17, 14}, .flag = 5};
  // Piece 5 is the selected one, so 14 takes point 1 and 5 goes to the last point, and the wall
  // still counts as won. Trading 14 with 15 afterwards breaks it, as those two are no twins.
  wall.SwapWithSelected(14);
  EXPECT_EQ(wall.PointOf(14), 1);
  EXPECT_TRUE(wall.Wallofhonor_CheckWin());
  wall.flag = 14;
  wall.SwapWithSelected(15);
  EXPECT_FALSE(wall.Wallofhonor_CheckWin());
}

TEST(DoorCode, AWrongKeyIsNoNewBeginningEvenIfItIsTheFirst) {
  DoorCode code;
  // After a wrong key the code starts over with the next press, so the full code entered below
  // must be enough.
  for (const int key : {3, 10, 3, 10, 7, 5}) code.Press(key);
  EXPECT_EQ(code.cur_key, 0u);
  for (const int key : DoorCode::CODE) code.Press(key);
  EXPECT_TRUE(code.IsComplete());
}

TEST(SafeDials, SettleWithinOneTurnAndClickInNearZero) {
  // 6.2 is about 0.08 short of a full turn and clicks to 0, as 0.15 does, while 0.25 is too far
  // and stays.
  SafeDials near{{0.15, 6.2, 0.25}};
  near.Settle();
  EXPECT_THAT(near.state, ElementsAre(0, 0, 0.25));

  // Whole turns are taken off before the click: -2 * PI - 0.1 becomes 0.1 short of a full turn,
  // and so 0.
  SafeDials spun{{4 * PI + 1, -1, -2 * PI - 0.1}};
  spun.Settle();
  EXPECT_THAT(spun.state, ElementsAre(DoubleNear(1, 1e-9), DoubleNear(2 * PI - 1, 1e-9), 0));
}

TEST(LockBoards, ALostOrDoubledPieceIsUnsound) {
  EXPECT_FALSE((KeycaseRings{.state_2 = {4}}.IsSound()));
  EXPECT_FALSE((KeycaseRings{.state_1 = {4, 7, 2}}.IsSound()));
  // Tile 1 is here twice and tile 3 is missing. The next check shows that the winning arrangement
  // is refused as well.
  EXPECT_FALSE((CasketTiles{{{{1, 1, 2}, {6, 5, 9}, {8, 7, 4}}}}.IsSound()));
  EXPECT_FALSE(CasketTiles{CasketTiles::win_state}.IsSound());
  EXPECT_FALSE(MedalWall{.state = MedalWall::wins}.IsSound());
}

}  // namespace
}  // namespace curio::level1
