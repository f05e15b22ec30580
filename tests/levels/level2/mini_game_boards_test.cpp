// The rules of chapter 2's mini-games, without a scene.

#include <gmock/gmock.h>

#include <algorithm>

#include "levels/kit/saved_puzzle.h"
#include "levels/level2/mg_bossfight/duel.h"
#include "levels/level2/mg_ofbarrier/barrier_panel.h"
#include "levels/level2/mg_screen/painting.h"

namespace curio::level2 {
namespace {

using testing::ElementsAre;
using Press = BarrierPanel::Press;

// Choose takes the row and then the button in it, both from 1. The saved number runs on through
// the rows as (row - 1) * 3 + button, so button 1 of row 2 is 4. A later choice in a row replaces
// the earlier one instead of joining it.
TEST(BarrierPanel, ARowKeepsOneChoiceAndSaysWhatAPressDid) {
  BarrierPanel panel;
  EXPECT_EQ(panel.Choose(2, 3), Press::Chosen);
  EXPECT_EQ(panel.Choose(2, 3), Press::Again);
  EXPECT_EQ(panel.Choose(2, 1), Press::Moved);
  EXPECT_EQ(panel.ChoiceOf(2), 1);
  EXPECT_EQ(panel.ChoiceOf(1), 0);
  // The first index is the stage and the second the row, both from 0 here, though the methods
  // count from 1.
  EXPECT_THAT(panel.state[0], ElementsAre(0, 4, 0));
  EXPECT_THAT(panel.is_used[1], ElementsAre(2, 1));
  EXPECT_TRUE(panel.IsSound());
}

// The wanted button has the number of the stage in all three rows. Stage 2 therefore needs button
// 2 everywhere.
TEST(BarrierPanel, EachStageWantsItsOwnButtonInEveryRow) {
  BarrierPanel panel;
  for (int stage = 1; stage <= BarrierPanel::STAGES; ++stage) {
    panel.Choose(1, stage);
    panel.Choose(2, stage);
    // A wrong button for the last row: 2, 3 and 1 in stages 1, 2 and 3. Two right rows must not be
    // enough.
    panel.Choose(3, stage % 3 + 1);
    EXPECT_FALSE(panel.IsAllFound());
    panel.Choose(3, stage);
    EXPECT_TRUE(panel.IsAllFound());
    EXPECT_EQ(panel.IsLastStage(), stage == BarrierPanel::STAGES);
    if (stage < BarrierPanel::STAGES) panel.NextStage();
    // NextStage empties the rows for new choices. The last stage is not left, so its choice of 3
    // still stands.
    EXPECT_EQ(panel.ChoiceOf(1), stage == BarrierPanel::STAGES ? stage : 0);
  }
  // Finished stages stay in the record, and stage 3 with button 3 in each row reads 3, 6, 9.
  EXPECT_THAT(panel.state[2], ElementsAre(3, 6, 9));
}

// Each panel breaks one agreement: a pair with no number behind it, the number 5 of row 2 (4 to 6)
// held by row 1, a stage moved on with its rows unfilled, and a pair that names row 2 in the place
// of row 1.
TEST(BarrierPanel, ASavedPanelMustAgreeWithItself) {
  BarrierPanel choice_without_flag;
  choice_without_flag.is_used[0] = {1, 2};
  BarrierPanel number_of_another_row;
  number_of_another_row.state[1][0] = 5;
  BarrierPanel stage_out_of_step;
  stage_out_of_step.Choose(1, 2);
  stage_out_of_step.stage = 2;
  BarrierPanel pair_of_another_row;
  pair_of_another_row.Choose(1, 2);
  pair_of_another_row.is_used[0] = {2, 2};
  for (const BarrierPanel& panel :
       {choice_without_flag, number_of_another_row, stage_out_of_step, pair_of_another_row}) {
    EXPECT_FALSE(panel.IsSound());
  }
}

TEST(Shuffle, SwapsNeighboursFiveTimesOverAndKeepsThePlaces) {
  ButtonPlaces places = BUTTON_PLACES;
  // A toss of 1 leaves a pair of neighbours alone and a toss of 2 swaps it, so this call changes
  // nothing and the next one starts from the unshuffled order.
  Shuffle(places, [] { return 1; });
  EXPECT_EQ(places, BUTTON_PLACES);
  // Each round moves the first place to the end; five rounds come to two.
  Shuffle(places, [] { return 2; });
  EXPECT_THAT(places, ElementsAre(927, 551, 739));
  int toss = 0;
  Shuffle(places, [&toss] { return ++toss % 3 == 0 ? 2 : 1; });
  // The unshuffled places ascend (551, 739, 927), so sorting undoes any order and shows that none
  // was lost or doubled.
  std::ranges::sort(places);
  EXPECT_EQ(places, BUTTON_PLACES);
}

TEST(Painting, EachModelUsesAllFourColoursLeavesCellsEmptyAndDiffersFromItsMirrorImage) {
  for (int stage = 1; stage <= Painting::PICTURES; ++stage) {
    const Painting::Grid& model = Painting::Model(stage);
    // Slot 0 counts the empty cells and the others one colour each; at() throws on a colour
    // outside the range.
    std::array<int, Painting::COLOURS + 1> counts{};
    Painting::Grid mirrored = model;
    for (auto& row : mirrored) std::ranges::reverse(row);
    for (const auto& row : model) {
      for (const int colour : row) ++counts.at(static_cast<size_t>(colour));
    }
    EXPECT_TRUE(std::ranges::all_of(counts, [](int count) { return count > 0; })) << "picture " << stage;
    EXPECT_NE(mirrored, model) << "picture " << stage;
  }
}

TEST(Painting, AClickPaintsInTheColourInHandOrClearsIt) {
  Painting painting;
  painting.ChooseColour(3);
  painting.Paint({2, 5});
  EXPECT_EQ(painting.ColourOf({2, 5}), 3);
  painting.ChooseColour(1);
  painting.Paint({2, 5});
  EXPECT_EQ(painting.ColourOf({2, 5}), 1);
  painting.Paint({2, 5});
  EXPECT_EQ(painting.ColourOf({2, 5}), 0);
  painting.ChooseColour(1);
  EXPECT_FALSE(painting.HasColour());
}

// The cells are compared with the model one for one, so a stray colour spoils the picture as much
// as a missing one. NextPicture empties the grid but leaves current_button alone.
TEST(Painting, APictureIsDoneOnlyWithItsEmptyCellsEmptyAndTheColourStaysInHand) {
  Painting painting;
  painting.states = Painting::Model(1);
  painting.current_button = 2;
  EXPECT_TRUE(painting.IsComplete());
  painting.states[0][0] = 4;
  EXPECT_FALSE(painting.IsComplete());
  painting.NextPicture();
  EXPECT_EQ(painting.states, Painting::Grid{});
  EXPECT_EQ(painting.current_button, 2);
  EXPECT_EQ(painting.WantedColour({8, 1}), 4);

  // Past the last picture there is no model to compare with, so nothing is complete and no cell
  // wants a colour.
  Painting finished{.stage = Painting::FINISHED};
  EXPECT_FALSE(finished.IsComplete());
  EXPECT_EQ(finished.WantedColour({8, 1}), 0);
}

// Direction n stands at -(n - 1) * 1.57, a quarter turn each. From 4 to 1 the arrow goes on to
// -6.28 instead of swinging back to 0, and from 1 to 4 it goes back to 1.57 instead of round to
// -4.71.
TEST(Duel, TheArrowTurnsAQuarterBetweenTheLastDirectionAndTheFirst) {
  EXPECT_DOUBLE_EQ(Duel::TurnEnd(4, 1, -4.71), -6.28);
  EXPECT_DOUBLE_EQ(Duel::TurnEnd(1, 4, 0), 1.57);
  EXPECT_DOUBLE_EQ(Duel::TurnEnd(1, 3, 0), -3.14);
  EXPECT_DOUBLE_EQ(Duel::TurnEnd(2, 2, -1.57), -1.57);
  EXPECT_DOUBLE_EQ(Duel::ArrowAngle(4), -4.71);
}

TEST(Duel, SideSweepsEndOnTheirCatchZones) {
  EXPECT_DOUBLE_EQ(Duel::SweepFrom(1).end, 771);
  EXPECT_DOUBLE_EQ(Duel::SweepFrom(3).end, 263);
  EXPECT_FALSE(Duel::SweepFrom(2).along_x);
  EXPECT_DOUBLE_EQ(Duel::SweepFrom(4).start.y, -416);
}

// A step that stays in the box is simply added. One that leaves it lands 100 in x and 80 in y
// inside the edge crossed: 620 + 60 = 680 is past 650 and gives 550, and 310 + 50 = 360 is past
// 350 and gives 270.
TEST(Duel, ATargetThatLeavesTheMarksBoxLandsInsideIt) {
  const Vec2 mark{400, 200};
  EXPECT_EQ(Duel::TargetStep({620, 310}, mark, {60, 50}), (Vec2{550, 270}));  // box: x 250 to 650, y 100 to 350
  EXPECT_EQ(Duel::TargetStep({260, 110}, mark, {-20, -30}), (Vec2{350, 180}));
  EXPECT_EQ(Duel::TargetStep({400, 200}, mark, {-60, 50}), (Vec2{340, 250}));
}

TEST(Duel, AMissRestartsTheLevelAndALoadNeverResumesPastStageFour) {
  Duel duel;
  for (int hit = 0; hit < Duel::STAGES; ++hit) duel.Hit();
  EXPECT_TRUE(duel.IsLevelOver());
  for (const int stored : {5, 6}) {
    Duel loaded{.stage = stored};
    loaded.ResumeAfterLoad();
    EXPECT_EQ(loaded.stage, 4);
  }
  Duel early{.stage = 3};
  early.ResumeAfterLoad();
  EXPECT_EQ(early.stage, 3);

  duel.ChangeLevel();
  duel.Shoot();
  // The restart takes back the shots but not the level, which stays at 2.
  duel.RestartLevel();
  EXPECT_EQ(duel.shot, 1);
  EXPECT_EQ(duel.level, 2);
  EXPECT_THAT(Duel::GaugeAt(6).x, 219);
}

}  // namespace
}  // namespace curio::level2
