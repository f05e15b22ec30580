// The computer's signs: the rules without a scene, and the replay's quiet reset.

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "framework/core/chapter_loader.h"
#include "framework/core/location.h"
#include "levels/levelext/mg_ofcomputer/computer_signs.h"
#include "runner/test_game.h"

namespace curio::levelext {
namespace {

using testing::ElementsAre;
using Signs = ComputerSigns;

TEST(ComputerSigns, EveryLayoutPutsEachSignOnASpotOfItsOwnOnTheGrid) {
  const std::set<double> columns{150, 285, 420, 555, 690, 825};
  const std::set<double> rows{125, 250, 370, 500, 600};
  for (int task = 1; task <= Signs::TASKS; ++task) {
    std::set<std::pair<double, double>> spots;
    for (int sign = 1; sign <= Signs::SIGNS; ++sign) {
      const Vec2 spot = Signs::SpotOf(task, sign);
      const bool on_grid = columns.contains(spot.x) && rows.contains(spot.y);
      EXPECT_TRUE(on_grid || (spot.x == 900 && spot.y == 370)) << task << ": " << sign;
      spots.insert({spot.x, spot.y});
    }
    EXPECT_EQ(spots.size(), Signs::SIGNS) << task;
  }
  EXPECT_EQ(Signs::SpotOf(1, 15).x, 150);
  EXPECT_EQ(Signs::SpotOf(2, 7).x, 900);
  EXPECT_EQ(Signs::SpotOf(4, 1).y, 125);
}

TEST(ComputerSigns, TheCurrentCardStandsAtItsPlaceAndTheOthersMakeRoom) {
  std::vector<double> first;
  std::vector<double> last;
  for (int card = 1; card <= Signs::TASKS; ++card) {
    first.push_back(Signs::CardX(1, card));
    last.push_back(Signs::CardX(5, card));
  }
  EXPECT_THAT(first, ElementsAre(340, 460, 555, 650, 745));
  EXPECT_THAT(last, ElementsAre(315, 410, 505, 600, 720));
}

TEST(ComputerSigns, ACardsSignsInAnyOrderFillTheSameRowAndTheThirdSolvesIt) {
  std::array<int, 3> order{4, 5, 6};
  do {
    Signs board;
    board.state = 2;
    board.done.at(0) = {1, 2, 3};
    board.Find(2, order[0]);
    board.Find(2, order[1]);
    EXPECT_EQ(board.state, 2);
    board.Find(2, order[2]);
    EXPECT_THAT(board.done.at(1), ElementsAre(4, 5, 6));
    EXPECT_EQ(board.state, 3);
    EXPECT_TRUE(board.IsSound());
  } while (std::ranges::next_permutation(order).found);
  EXPECT_EQ(Signs::PlaceOnCard(2, 7), 0);
  EXPECT_EQ(Signs::PlaceOnCard(5, 14), 2);
}

TEST(ComputerSigns, AWrongSignForgetsOnlyTheCurrentCard) {
  Signs board;
  board.Find(1, 1);
  board.Find(1, 2);
  board.Find(1, 3);
  board.Find(2, 6);
  board.Forget(2);
  EXPECT_EQ(board.state, 2);
  EXPECT_THAT(board.done.at(0), ElementsAre(1, 2, 3));
  EXPECT_THAT(board.done.at(1), ElementsAre(0, 0, 0));
}

TEST(ComputerSigns, OnlyABoardThatPlayCanReachIsSound) {
  const auto board = [](int state, std::array<std::array<int, 3>, 5> done) {
    Signs signs;
    signs.state = state;
    signs.done = done;
    return signs;
  };
  const struct {
    Signs board;
    bool sound;
  } cases[] = {
      {{}, true},
      {board(3, {{{1, 2, 3}, {4, 5, 6}, {0, 8, 0}}}), true},
      {board(6, {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}, {13, 14, 15}}}), true},
      {board(3, {{{1, 2, 3}, {4, 0, 6}}}), false},             // an earlier card unsolved
      {board(2, {{{1, 2, 3}, {5, 0, 0}}}), false},             // a sign in another's place
      {board(2, {{{1, 2, 3}, {0, 0, 0}, {7, 0, 0}}}), false},  // a later card begun
      {board(2, {{{1, 2, 3}, {4, 5, 6}}}), false},             // a solved card still current
  };
  for (const auto& [signs, sound] : cases) EXPECT_EQ(signs.IsSound(), sound) << signs.state;
}

// The selector's call: the saved board goes back to the first card, without a sound, a lock or a layout change.
TEST(ComputerSigns, TheReplaysQuietResetStartsTheSavedBoardAfresh) {
  TestGame game;
  game.Play(R"(start menu vantrelroom
               repeat 8 click obj_vantrelroom_button_arrow_up
               click obj_vantrelroom_button_play
               until room mg_ofcomputer_scr
               settle
               click spr_ofcomputer_scr_sing_1
               click spr_ofcomputer_scr_sing_2
               click spr_ofcomputer_scr_sing_3
               settle
               click spr_ofcomputer_scr_sing_4
               settle)");
  game.Act([&game] { game.world().chapter.FindLocation("mg_ofcomputer_scr")->Reset("true"); });
  game.Play(R"(expect not sound common/audio/levelext/aud_sign_zoom
               expect not locked
               expect saved progress.scr.win_ofcomputer_scr.signs.state 1
               expect saved progress.scr.win_ofcomputer_scr.signs.done.1.0 0
               expect started win_ofcomputer_scr
               expect prop spr_ofcomputer_scr_task_1_1 alpha 0
               expect prop spr_ofcomputer_scr_sing_4_right alpha 0
               expect prop spr_ofcomputer_scr_sing_7 x 150
               expect prop spr_ofcomputer_scr_task_2 scale 1)");
}

}  // namespace
}  // namespace curio::levelext
