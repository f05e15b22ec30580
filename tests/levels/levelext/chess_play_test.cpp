// The hall's chessboard as it is played: what its scene asks of the device, and its replay from the selector, where a
// record may outlast the game that wrote it.

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "framework/core/location.h"
#include "framework/core/profile_state.h"
#include "levels/levelext/mg_ofchess/chess_record.h"
#include "platform/device_bridge.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "runner/test_game.h"

namespace curio::levelext {
namespace {

constexpr std::string_view TO_THE_REPLAY = R"(
  repeat 7 click obj_vantrelroom_button_arrow_up
  click obj_vantrelroom_button_play
  until room mg_ofchess_scr
  settle
)";

Value Written(const ChessRecord& record) {
  static constexpr format::Record FORMAT{[](auto& io, auto& chess) { ChessRecord::Describe(io, chess); }};
  return FORMAT.Write(record);
}

// One move short of a solution.
PieceBoard NearlySolved() {
  PieceBoard board;
  const std::pair<int, Square> moves[] = {{1, {8, 4}}, {2, {5, 3}}, {3, {3, 7}}, {5, {2, 5}}, {7, {1, 2}}};
  for (const auto& [piece, square] : moves) {
    board.Lift(piece);
    board.Put(piece, square);
  }
  return board;
}

// The selector reopens a won replay by taking back its step. A record that the step leaves behind, of the strokes
// even, must not reach the next game.
TEST(ChessReplay, AGameNotYetBegunStartsOnTheBoardWhateverItsRecordHolds) {
  TestGame game;
  game.Play("start menu vantrelroom\n settle");
  StepRecord& step = game.game().profile_state.Progress(ProgressType::Scr).steps["win_ofchess_scr"];
  step = {.done = false, .start = false, .own = Written({.board = NearlySolved(), .is_win = true, .round = 2})};
  game.Play(TO_THE_REPLAY);
  game.Play(R"(
    expect prop txt_int_button_info_ifo text ifo_ofchess_1
    expect prop obj_ofchess_scr_mmg_1 visible on
    expect prop obj_ofchess_scr_mmg_2 visible off
    expect prop spr_ofchess_scr_mmg_1_circle_3 x 702
    expect prop spr_ofchess_scr_mmg_1_circle_3 y 612
    expect saved progress.scr.win_ofchess_scr.is_win false
    expect saved progress.scr.win_ofchess_scr.state.1.2.6 0
    expect started win_ofchess_scr
  )");
  EXPECT_EQ(game.game().profile_state.Progress(ProgressType::Scr).Step("win_ofchess_scr").own, Written({}));
}

// The board's reset writes false where the boards were; a game closed right after it comes back on the start, and
// nothing is wrong with that record.
TEST(ChessReplay, ABoardClearedToFalseStartsOnTheStartingSpread) {
  TestGame game;
  game.Play("start menu vantrelroom\n settle");
  StepRecord& step = game.game().profile_state.Progress(ProgressType::Scr).steps["win_ofchess_scr"];
  Value own = Written({.board = NearlySolved()});
  own.Set("state", false);
  step = {.done = false, .start = true, .own = own};
  game.Play(TO_THE_REPLAY);
  game.Play(R"(
    expect not log damaged
    expect prop txt_int_button_info_ifo text ifo_ofchess_1
    expect prop obj_ofchess_scr_mmg_1 visible on
    expect prop spr_ofchess_scr_mmg_1_circle_1 x 402
    expect saved progress.scr.win_ofchess_scr.state.1.7.2 1
    expect saved progress.scr.win_ofchess_scr.is_win false
  )");
  EXPECT_EQ(game.game().profile_state.Progress(ProgressType::Scr).Step("win_ofchess_scr").own, Written({}));
}

TEST(ChessReplay, ADotTakenBackSoundsOneOfTheSlots) {
  TestGame game;
  game.Play("start menu vantrelroom\n settle");
  game.Play(TO_THE_REPLAY);
  game.Act([&] { game.world().chapter.FindLocation("mg_ofchess_scr")->Skip("win_ofchess_scr"); });
  game.Play("settle\n down obj_ofchess_scr_mmg_2_cell_1_1\n move 334 108");
  game.Play("move 264 108\n expect not exists spr_ofchess_scr_mmg_2_point_1_2");
  const std::vector<std::string>& played = game.platform().sound.Played();
  ASSERT_EQ(played.size(), 1u);
  const std::string slot = "assets/levels/common/audio/aud_blue_slot_";
  ASSERT_TRUE(played[0].starts_with(slot)) << played[0];
  const int number = std::stoi(played[0].substr(slot.size()));
  EXPECT_GE(number, 1);
  EXPECT_LE(number, 8);
  game.Play("up");
}

TEST(ChessReplay, ReopenedByTheSelectorItGoesBackToTheBoardAtOnce) {
  TestGame game;
  game.Play("start menu vantrelroom\n settle");
  game.Play(TO_THE_REPLAY);
  const auto act = [&](const char* how) {
    game.Act([&] {
      Location* chess = game.world().chapter.FindLocation("mg_ofchess_scr");
      how ? chess->Reset(how) : chess->Skip("win_ofchess_scr");
    });
  };
  game.Play("drag spr_ofchess_scr_mmg_1_circle_1 obj_ofchess_scr_mmg_1_use_8_4\n settle");
  act(nullptr);
  game.Play(
      "settle\n down obj_ofchess_scr_mmg_2_cell_1_1\n up\n expect saved progress.scr.win_ofchess_scr.game.state 1");
  act("true");
  game.Play(R"(
    expect not locked
    expect prop obj_ofchess_scr_mmg_1 visible on
    expect prop obj_ofchess_scr_mmg_1 y 0
    expect prop obj_ofchess_scr_mmg_2 visible off
    expect prop spr_ofchess_scr_mmg_1_circle_1 x 402
  )");
  EXPECT_EQ(game.game().profile_state.Progress(ProgressType::Scr).Step("win_ofchess_scr").own, Written({}));
  EXPECT_EQ(game.world().chapter.FindLocation("mg_ofchess_scr")->GetInfo(), 1);
}

// Its pieces are dragged, which a touch screen's own drag gesture would get in the way of.
TEST(Chess, SuspendsTheDragGestureInTheStoryOnly) {
  const auto gestures_of = [](std::string_view level, std::string_view room, std::string_view after) {
    TestGame game;
    game.Play(Cat("start ", level, "\n settle"));
    game.platform().bridge.ClearCalls();
    game.Play(Cat("call cmn.GotoRoom('", room, "')\n settle\n call cmn.GotoRoom('", after, "')\n settle"));
    return game.platform().bridge.CallsOf("SetDragGesture");
  };
  EXPECT_EQ(gestures_of("lobby", "mg_ofchess", "rm_hall_4"), (std::vector<Value::List>{{false}, {true}}));
  EXPECT_TRUE(gestures_of("levelscr", "mg_ofchess_scr", "mg_stashroom_scr").empty());
}

}  // namespace
}  // namespace curio::levelext
