// The backyard's cage where a test must arrange what a player cannot: a damaged record, and the touch screen's own
// drag gesture, which the cage turns off while it is shown.

#include <gtest/gtest.h>

#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "framework/core/location.h"
#include "framework/core/profile_state.h"
#include "platform/device_bridge.h"
#include "platform/json.h"
#include "runner/test_game.h"

namespace curio {
namespace {

constexpr const char* FRESH = R"({"state": {"snow": [5, 5], "cage": 1}})";

class BackyardCage : public testing::Test {
 protected:
  BackyardCage() {
    game.mode = GameMode::Advanced;
    game.Play("start level3\n settle");
    for (const char* step : {"see_enterroom", "see_sophie", "win_reasonofinvasion", "see_request", "see_openyard",
                             "win_ofbarn", "use_pump", "clk_trolley", "get_hatchpiece", "use_hatchpiece"}) {
      Step(step).done = true;
    }
    Step("win_hatch_3").start = true;
    game.game().profile_state.Progress(ProgressType::Std).common.currentroom = "rm_backyard_3";
  }

  // A new chapter load, which replays what is done and started, and the hatch opened after it.
  void ReloadAndOpenTheHatch() {
    game.Settle();
    game.Act([this] { game.world().chapter.LevelSwitch(game.world().chapter.Level()); });
    game.Play("settle\n expect room rm_backyard_3\n click gzz_backyard_3_hatch_3\n settle");
  }

  StepRecord& Step(std::string_view step) { return game.game().profile_state.Progress(ProgressType::Std).Step(step); }

  TestGame game;
};

TEST_F(BackyardCage, ADamagedRecordStartsAfresh) {
  const char* damaged[] = {
      R"({"state": {"snow": [0, 5], "cage": 1}})",
      R"({"state": {"snow": [5, 5], "cage": 4}})",
      R"({"state": {"snow": [5], "cage": 1}})",
      R"({"state": {"snow": [5, 5]}})",
      R"({"state": "full"})",
  };
  for (const char* record : damaged) {
    Step("win_hatch_3").own = ParseJson(record);
    ReloadAndOpenTheHatch();
    EXPECT_EQ(Step("win_hatch_3").own.ToString(), ParseJson(FRESH).ToString()) << record;
    game.Play(
        "expect prop spr_hatch_3_snow x 48\n expect prop spr_hatch_3_snow y 119\n"
        "expect prop spr_hatch_3_mmg_button_1 alpha 1\n click obj_int_frame_subroom_button_zz_hatch_3");
  }
  // A sound one is laid out as it was kept.
  Step("win_hatch_3").own = ParseJson(R"({"state": {"snow": [2, 3], "cage": 3}})");
  ReloadAndOpenTheHatch();
  game.Play(
      "expect prop spr_hatch_3_snow x -78\n expect prop spr_hatch_3_snow y -55\n"
      "expect prop spr_hatch_3_mmg_button_3 alpha 1\n expect prop obj_hatch_3_mmg_cage_3 alpha 1");
}

// Off while the cage is shown, on again as the zone closes, and on before the win's animation.
TEST_F(BackyardCage, TheDragGestureIsOffWhileTheCageIsShown) {
  ReloadAndOpenTheHatch();
  game.platform().bridge.ClearCalls();
  game.Play("click obj_int_frame_subroom_button_zz_hatch_3\n settle\n click gzz_backyard_3_hatch_3\n settle");
  EXPECT_EQ(game.platform().bridge.CallsOf("SetDragGesture"), (std::vector<Value::List>{{true}, {false}}));

  // The rules' buttons reach the cage by its win step only.
  Location& backyard = *game.world().chapter.FindLocation("rm_backyard_3");
  game.Act([&] {
    backyard.Skip("win_signplate_2");
    backyard.Reset("win_picture");
  });
  game.Play("settle\n expect not done win_hatch_3\n expect prop spr_hatch_3_snow x 48");

  game.platform().bridge.ClearCalls();
  game.Act([&] { backyard.Skip("win_hatch_3"); });
  EXPECT_EQ(game.platform().bridge.CallsOf("SetDragGesture"), (std::vector<Value::List>{{true}}));
  game.Play("settle\n expect done win_hatch_3\n click obj_int_frame_subroom_button_zz_hatch_3\n settle");
  EXPECT_EQ(game.platform().bridge.CallsOf("SetDragGesture"), (std::vector<Value::List>{{true}}));
}

}  // namespace
}  // namespace curio
