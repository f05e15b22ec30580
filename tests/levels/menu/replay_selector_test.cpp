/*
 * Tests the room where single puzzles are picked for replay: the two lists and their saved
 * positions, the clean-up on entry, and the start of a chosen puzzle. The records are filled
 * before Enter, since that is when won replays are reset and bad positions mended. Starting a
 * puzzle changes the level, for which an empty chapter is registered.
 */
#include <gtest/gtest.h>

#include "framework/core/profile_format.h"
#include "framework/core/profiles.h"
#include "levels/kit/replay_list.h"
#include "levels/menu/visit.h"
#include "platform/format.h"

namespace curio {
namespace {

// Returns script lines and plays nothing itself. They begin with settle, so they can follow a
// click directly while the room is still locked.
std::string Shows(std::string_view replay, std::string_view counter) {
  return Cat("settle\n expect prop spr_vantrelroom_screen res contains ", replay,
             "\n expect prop txt_vantrelroom_button_count shown ", counter);
}

// Lets the change of level succeed without any content, as the test looks only at what was saved
// and where it led.
class IdleChapter : public Chapter {
 public:
  using Chapter::Chapter;

  void Start(const std::optional<std::string>&) override {}
};

TEST(ReplaySelector, EachListWrapsAroundAndKeepsItsPosition) {
  Visitor game("rm_vantrelroom");
  game.Enter();
  game.Play(Shows("mg_activation_scr", "1 / 13"));
  // Down from 1 wraps to the last of 13.
  game.Play("click obj_vantrelroom_button_arrow_down\n expect locked\n" + Shows("mg_water_scr", "13 / 13"));
  game.Play("click obj_vantrelroom_button_mg\n expect sound common/audio/aud_click_menu\n expect not locked");
  game.Play("click obj_vantrelroom_button_ho\n" + Shows("ho_appetizing_scr", "1 / 16"));
  // From 1, eighteen steps up give 19, and 19 - 16 = 3.
  game.Play("repeat 18 click obj_vantrelroom_button_arrow_up\n" + Shows("ho_nest_scr", "3 / 16"));
  game.Play("expect saved progress.scr.vantrelroom.type ho\n expect saved progress.scr.vantrelroom.current.ho 3");
  // The mini-games are still at 13, so moving through one list leaves the other's position alone.
  game.Play("click obj_vantrelroom_button_mg\n" + Shows("mg_water_scr", "13 / 13"));
  game.Play("expect not exists spr_vantrelroom_screen_anm");
}

TEST(ReplaySelector, MakesWonReplaysFreshAndMendsABadPosition) {
  Visitor game("rm_vantrelroom");
  ProgressRecord& progress = game.state().Progress(ProgressType::Scr);
  const Value board = Value::Table{{"state", 3}};
  // Position 14 is one past the 13 mini-games and must fall back to 1. The pantry is already
  // listed as won, which tests that it is not listed twice.
  progress.vantrelroom = ReplaySelectorRecord{.current_mg = 14, .state = {"ho_pantry_scr"}};
  progress.steps["opn_pantry_scr"].done = true;
  progress.steps["win_pantry_scr"] = {.done = true, .start = true};
  progress.steps["win_ofchess_scr"] = {.done = true, .start = true, .own = board};
  progress.steps["win_water_scr"] = {.start = true, .own = board};
  game.Enter();

  // Everything belonging to a won replay is wiped, its opening step and its own data included, so
  // that it can be played from the start.
  for (const char* step : {"opn_pantry_scr", "win_pantry_scr", "win_ofchess_scr"}) {
    const StepRecord& record = progress.Step(step);
    EXPECT_FALSE(record.done || record.start) << step;
    EXPECT_TRUE(record.own.IsNull()) << step;
  }
  // This puzzle was started but not won, so its board must be kept for continuing.
  EXPECT_TRUE(progress.Step("win_water_scr").start);
  EXPECT_EQ(progress.Step("win_water_scr").own, board);
  // The newly found win is added after the entry that was there already.
  EXPECT_EQ(progress.vantrelroom->state, (std::vector<std::string>{"ho_pantry_scr", "mg_ofchess_scr"}));
  game.Play(Shows("mg_activation_scr", "1 / 13"));
}

TEST(ReplaySelector, PlaysTheShownPuzzleUnlessTheBuildLacksItsChapter) {
  // The first mini-game is chapter 1's, the second chapter 2's.
  Visitor game("rm_vantrelroom", {{std::string(REPLAY_CHAPTER), FactoryOf<IdleChapter>()}}, {"level1"});
  game.Enter();
  // A copy of the whole written state, so that any trace left by the refused start shows up in the
  // comparison.
  const Value before = WriteProfileState(game.state());
  game.Play(
      "click obj_vantrelroom_button_play\n settle\n expect prop txt_dialog_common text str_dialog_common_noreplay");
  EXPECT_EQ(WriteProfileState(game.state()), before);

  game.Play(R"(
    click dialog_common_button_center
    click obj_vantrelroom_button_arrow_up
    click obj_vantrelroom_button_play
    expect level levelscr)");
  // The state is read back from storage, so the checks below show that the choice was saved when
  // the level changed.
  ASSERT_TRUE(game.world().profiles.Load());
  game.Play(R"(
    expect saved currentprogress scr
    expect saved progress.scr.common.gamestart true
    expect saved progress.scr.common.currentroom mg_bossfight_scr)");
}

}  // namespace
}  // namespace curio
