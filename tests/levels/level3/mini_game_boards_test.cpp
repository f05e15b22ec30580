// The rules of chapter 3's mini-games, without a scene.

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "levels/level3/mg_fieldremoval/field_board.h"
#include "levels/level3/mg_fightwithvillain/fight_board.h"
#include "levels/level3/mg_navigation/route.h"

namespace curio::level3 {
namespace {

using testing::ElementsAre;

// Slots count from 1, and Nth reads a layout by that number. A slot must be a target or begin with
// a part, never both and never neither, which the inequality in the loop checks slot by slot.
TEST(FieldBoard, EachPartHasOneTargetSlotAndTheStartSlotsAreLeftEmpty) {
  std::vector<int> targets;
  // A multiset keeps a part that two slots both want, so a doubled goal would show beside the
  // missing one.
  std::multiset<int> parts;
  for (int slot = 1; slot <= FieldBoard::SLOTS; ++slot) {
    if (FieldBoard::IsTarget(slot)) targets.push_back(slot);
    if (FieldBoard::IsTarget(slot)) parts.insert(FieldBoard::GoalOf(slot));
    EXPECT_NE(FieldBoard::IsTarget(slot), Nth(FieldBoard::START, slot) != 0) << slot;
  }
  EXPECT_THAT(targets, ElementsAre(2, 3, 5, 6, 8));
  EXPECT_EQ(parts, (std::multiset<int>{1, 2, 3, 4, 5}));
  EXPECT_TRUE(FieldBoard{}.IsSound());
  EXPECT_FALSE(FieldBoard{}.IsSolved());
  EXPECT_TRUE(FieldBoard{.state = FieldBoard::GOAL}.IsSolved());
}

TEST(FieldBoard, ASlotIsFoundOnlyAtItsExactPlace) {
  for (int slot = 1; slot <= FieldBoard::SLOTS; ++slot) {
    // The round trip also shows that no two slots share a place, for SlotAt could give back just
    // one of them.
    EXPECT_EQ(FieldBoard::SlotAt(Nth(FieldBoard::COORDS, slot)), slot);
  }
  // 0 means no slot, which is free for that use because slots count from 1.
  EXPECT_EQ(FieldBoard::SlotAt({148.5, 368}), 0);
  EXPECT_EQ(FieldBoard::SlotAt({0, 0}), 0);
}

TEST(FieldBoard, ARightPartIsTheGoalOfATargetSlotAndAnEmptyStartSlotIsAsWanted) {
  FieldBoard board;
  // Slot 2 holds part 3, its goal, while slot 3 holds part 2, which is not its own. Slots 1 and 10
  // are start slots already emptied, slot 4 is a start slot still holding part 1, and slot 5 is a
  // target still empty.
  board.state = {0, 3, 2, 1, 0, 0, 4, 0, 5, 0};
  EXPECT_TRUE(board.IsRight(2));
  EXPECT_FALSE(board.IsRight(3));
  EXPECT_FALSE(board.IsRight(1));
  EXPECT_TRUE(board.IsAsWanted(1));
  EXPECT_FALSE(board.IsAsWanted(4));
  EXPECT_FALSE(board.IsAsWanted(5));
  EXPECT_TRUE(board.IsAsWanted(10));
  EXPECT_TRUE(board.IsSound());
}

TEST(FieldBoard, ASavedLayoutHoldsEveryPartOnce) {
  // The first layout holds part 2 twice, the second lacks it, and the third holds no part at all.
  const FieldBoard::Layout unsound[] = {
      {2, 2, 0, 1, 0, 0, 4, 0, 5, 3},
      {0, 0, 0, 1, 0, 0, 4, 0, 5, 3},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const FieldBoard::Layout& layout : unsound) EXPECT_FALSE(FieldBoard{.state = layout}.IsSound());
}

TEST(Route, EachStageDrivesOnFromWhereTheLastEndedToItsOwnPoint) {
  std::vector<size_t> lengths;
  size_t legs = 0;
  for (int stage = 1; stage <= Route::STAGES; ++stage) {
    const std::vector<Vec2>& road = Route::RoadOf(stage);
    lengths.push_back(road.size());
    // Neighbouring points make a leg, so a road of 3 points has 2. The ten lengths add up to 40
    // points, which leaves 30 legs.
    legs += road.size() - 1;
    // The joint between two stages is listed in both roads, as the last point of one and the first
    // of the next, so the car never jumps.
    if (stage > 1) {
      EXPECT_EQ(road.front(), Route::RoadOf(stage - 1).back()) << stage;
    }
    EXPECT_EQ(road.back(), Route::PointAt(Route::TargetOf(stage))) << stage;
    for (size_t way = 0; way < road.size(); ++way) {
      const Vec2 point = road[way];
      EXPECT_TRUE(point.x >= -1334 && point.x <= 756 && point.y >= -699 && point.y <= 516) << stage;
      // The map draws its roads straight across or straight down.
      if (way > 0) {
        EXPECT_TRUE(point.x == road[way - 1].x || point.y == road[way - 1].y) << stage;
      }
    }
  }
  EXPECT_THAT(lengths, ElementsAre(3, 5, 3, 5, 4, 3, 4, 4, 4, 5));
  EXPECT_EQ(legs, 30u);
  EXPECT_EQ(Route::Start(), (Vec2{-741, 331}));
}

TEST(Route, NinePointsOfTheMapAreTargetsAndTheDestinationComesLast) {
  std::set<int> targets;
  // The last stage is left out here, as it leads to the destination. Nine different numbers from
  // nine stages mean that no point is a target twice.
  for (int stage = 1; stage < Route::STAGES; ++stage) {
    const int point = Route::TargetOf(stage);
    EXPECT_TRUE(point >= 1 && point <= Route::POINTS);
    targets.insert(point);
  }
  EXPECT_EQ(targets.size(), 9u);
  EXPECT_EQ(Route::TargetOf(Route::STAGES), Route::DESTINATION);
  // Fewer places than points would mean that two points lie on the same spot.
  std::set<std::pair<double, double>> places;
  for (int point = 1; point <= Route::DESTINATION; ++point) {
    places.insert({Route::PointAt(point).x, Route::PointAt(point).y});
  }
  EXPECT_EQ(places.size(), static_cast<size_t>(Route::DESTINATION));
}

TEST(Route, TheViewFollowsTheCarOnlyWhileItIsNearTheMiddle) {
  const Route::Focus near_x = Route::GetNewFocusX(387.5);
  // Both values must be there before they are dereferenced below, so this has to stop the test and
  // not just report.
  ASSERT_TRUE(near_x.frame && near_x.map);
  EXPECT_DOUBLE_EQ(*near_x.frame, 50);
  // 50 * -10.35 is -517.5, and adding 683 gives 165.5.
  EXPECT_DOUBLE_EQ(*near_x.map, 50 * -10.35 + 683);
  EXPECT_TRUE(Route::GetNewFocusX(-511.5).frame);
  EXPECT_FALSE(Route::GetNewFocusX(-512).frame);
  EXPECT_FALSE(Route::GetNewFocusX(600).map);
  const Route::Focus near_y = Route::GetNewFocusY(-101);
  ASSERT_TRUE(near_y.frame && near_y.map);
  EXPECT_DOUBLE_EQ(*near_y.frame, -10);
  EXPECT_DOUBLE_EQ(*near_y.map, 485);
  EXPECT_TRUE(Route::GetNewFocusY(383.8).frame);
  EXPECT_FALSE(Route::GetNewFocusY(-400).frame);
}

TEST(MapScale, TheFrameKeepsWithinItsBorderAndTakesTheBigMapAlong) {
  // The first two results are the border's opposite corners, where the frame is held. The third
  // lies within them, so there the frame follows the point.
  EXPECT_EQ(MapScale::FrameFor({0, 0}), (Vec2{-66, -38}));
  EXPECT_EQ(MapScale::FrameFor({500, 500}), (Vec2{66, 38}));
  EXPECT_EQ(MapScale::FrameFor({150, 150}), (Vec2{10, -12}));
  const Vec2 start = MapScale::MapFor({-66, 38}, 0);
  EXPECT_NEAR(start.x, 1366, 0.2);
  EXPECT_NEAR(start.y, 0, 0.2);
  const Vec2 end = MapScale::MapFor({66, -38}, 0);
  EXPECT_NEAR(end.x, 0, 0.2);
  EXPECT_NEAR(end.y, 768, 0.25);
  EXPECT_DOUBLE_EQ(MapScale::MapFor({0, 0}, MapScale::WIDE_OFFSET).x, 512);
  // FrameX undoes MapFor only when both are given the same offset.
  EXPECT_DOUBLE_EQ(MapScale::FrameX(MapScale::MapFor({20, 0}, -171).x, -171), 20);
  EXPECT_DOUBLE_EQ(MapScale::FrameY(MapScale::MapFor({0, 20}, 0).y), 20);
}

TEST(FightBoard, AStageIsDoneWithItsFourElementsAndAClearLeavesTheOthers) {
  FightBoard board;
  for (const int element : {1, 2, 3}) board.Find(element);
  EXPECT_FALSE(board.IsStageDone());
  board.Find(4);
  EXPECT_TRUE(board.IsStageDone());
  // Finding the fourth element leaves the stage where it was, so the test moves it on by hand.
  // Stage 2 is row 1 of `state`, and ClearStage empties that row alone.
  board.stage = 2;
  board.Find(2);
  board.ClearStage();
  EXPECT_THAT(board.state[0], ElementsAre(true, true, true, true));
  EXPECT_THAT(board.state[1], ElementsAre(false, false, false, false));
  EXPECT_FALSE(board.IsLastStage());
}

}  // namespace
}  // namespace curio::level3
