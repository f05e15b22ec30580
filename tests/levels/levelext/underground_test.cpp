// Beneath the hall: the hint leads to the objects first, then to the parts with the casket's gates outside its
// close-up and with its lid inside, and at last to the open casket and the book; the search goes on from a load after
// every move, and starts afresh from a record that does not fit its finds.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "framework/core/navigation.h"
#include "framework/core/profile_state.h"
#include "framework/interface/task_list.h"
#include "levels/levelext/search_hint.h"
#include "platform/format.h"
#include "runner/test_game.h"

namespace curio {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr const char* ALL_OBJECTS = R"(click obj_underground_clk_task_4
                                       click obj_underground_clk_task_6
                                       click obj_underground_clk_task_7
                                       click obj_underground_clk_task_8
                                       click obj_underground_clk_task_9
                                       click spr_underground_task_1
                                       click spr_underground_task_2
                                       click spr_underground_task_3
                                       click spr_underground_task_4
                                       click spr_underground_task_5
                                       click spr_underground_task_6
                                       click spr_underground_task_7
                                       click spr_underground_task_8
                                       click spr_underground_task_9
                                       click spr_underground_task_10
                                       click spr_underground_task_11
                                       click spr_underground_task_12
                                       click spr_underground_task_13
                                       click spr_underground_task_14
                                       click spr_underground_task_15
                                       settle)";

class Underground : public testing::Test {
 protected:
  Underground() {
    game.Play("start crypt\n settle\n click gho_hall_4_underground\n settle");
    hint_.Watch();
  }

  std::vector<std::string> Hint() { return hint_.Press(); }

  // Every row of a part, and the book's, point at a part that can be carried and where it goes.
  void ExpectPartsLeadTo(const std::string& place_of_part_1, const std::string& place_of_part_2,
                         const std::string& place_of_part_3) {
    for (int hint = 0; hint < 8; ++hint) {
      EXPECT_THAT(Hint(), AnyOf(UnorderedElementsAre("spr_underground_taskpanel_2_taskpart1", place_of_part_1),
                                UnorderedElementsAre("spr_underground_taskpanel_2_taskpart2", place_of_part_2),
                                UnorderedElementsAre("spr_underground_taskpanel_2_taskpart3", place_of_part_3)));
    }
  }

  // The solution's moves, all but the click that closes the completion dialog.
  static std::vector<std::string> Moves() {
    std::vector<std::string> moves;
    std::ifstream file("tests/walkthroughs/levelext/ho_underground.play");
    for (std::string line; std::getline(file, line);) {
      if (!line.empty() && !line.starts_with("#")) moves.push_back(line);
    }
    moves.pop_back();
    return moves;
  }

  void Reload() {
    game.Act([this] { game.world().chapter.LevelSwitch(game.world().chapter.Level()); });
    game.Play("settle\n expect room ho_underground");
  }

  StepRecord& Record() { return game.game().profile_state.Progress().Step("win_underground"); }

  void ExpectWin() {
    game.Play("settle\n expect room rm_hall_4\n expect holds inv_greenbook\n expect done win_underground");
  }

  TestGame game;
  SearchHint hint_{game};
};

// A load closes the casket, so the moves inside it follow one another without.
TEST_F(Underground, GoesOnFromALoadAfterEveryMoveAndAlwaysHasAHint) {
  for (const std::string& move : Moves()) {
    game.Settle();
    if (!game.world().navigation.IsInSubRoom()) Reload();
    EXPECT_FALSE(game.world().task_list.TaskPanelGetHoHint().empty()) << "before " << move;
    game.Play(move);
  }
  game.Play("click obj_int_dialog_ho_button");
  ExpectWin();
}

TEST_F(Underground, StartsAfreshFromARecordThatDoesNotFitItsFinds) {
  const auto with = [](std::string field, Value value) {
    return [field = std::move(field), value = std::move(value)](StepRecord& record) {
      Value::Table fields = record.own.Fields();
      for (auto& [key, old] : fields) {
        if (key == field) old = value;
      }
      record.own = fields;
    };
  };
  const std::vector<std::function<void(StepRecord&)>> damages{
      [](StepRecord& record) { record.own = {}; },
      with("part_done", "nonsense"),
      with("used_taskpart", Value::List{true, false}),
      // A strip gone whose pictures are not all there.
      with("part_done", Value::List{false, true, false}),
      // A part in its socket while a strip is still in place.
      with("used_taskpart", Value::List{false, true, false}),
      [](StepRecord& record) { record.found.front().task = "task_16"; },
  };
  for (const auto& damage : damages) {
    game.Play("click spr_underground_task_1\n click spr_underground_task_2\n settle");
    damage(Record());
    Reload();
    EXPECT_TRUE(Record().found.empty());
    EXPECT_FALSE(Record().own.IsNull());
  }
  game.Play("walk levelext/ho_underground");
  ExpectWin();
}

TEST_F(Underground, ACoveredObjectIsShownByItsCoverAndTheClosedCasketByItsLid) {
  game.Play(R"(click spr_underground_task_1
               click spr_underground_task_2
               click spr_underground_task_3
               click spr_underground_task_5
               click spr_underground_task_10
               click spr_underground_task_11
               click spr_underground_task_12
               click spr_underground_task_13
               click spr_underground_task_14
               click spr_underground_task_15
               click obj_underground_clk_task_4
               click obj_underground_clk_task_6
               click obj_underground_clk_task_7
               click obj_underground_clk_task_8
               settle)");
  // Five tasks are left, four of them uncovered; the last one still lies under its cover.
  for (int hint = 0; hint < 8; ++hint) {
    EXPECT_THAT(Hint(), AnyOf(ElementsAre("spr_underground_task_4"), ElementsAre("spr_underground_task_6"),
                              ElementsAre("spr_underground_task_7"), ElementsAre("spr_underground_task_8"),
                              ElementsAre("obj_underground_clk_task_9")));
  }
  // Inside the close-up the objects count for nothing, and the parts cannot be carried yet.
  game.Play("click gzz_underground_casket\n settle");
  EXPECT_THAT(Hint(), ElementsAre("obj_underground_casket_use_letter"));
}

TEST_F(Underground, OnceTheStripsHaveGoneAPartIsShownWithTheGateOrTheLid) {
  game.Play(ALL_OBJECTS);
  ExpectPartsLeadTo("gzz_underground_casket1", "gzz_underground_casket2", "gzz_underground_casket3");
  game.Play("click gzz_underground_casket2\n settle");
  ExpectPartsLeadTo("obj_underground_casket_use_letter", "obj_underground_casket_use_letter",
                    "obj_underground_casket_use_letter");
  game.Play("drag spr_underground_taskpanel_2_taskpart2 zz_underground_casket\n settle");
  for (int hint = 0; hint < 8; ++hint) {
    EXPECT_THAT(
        Hint(),
        AnyOf(UnorderedElementsAre("spr_underground_taskpanel_2_taskpart1", "obj_underground_casket_use_letter"),
              UnorderedElementsAre("spr_underground_taskpanel_2_taskpart3", "obj_underground_casket_use_letter")));
  }
  // With two parts in, the lid is never shown alone while the last part lies there to be put in.
  game.Play("drag spr_underground_taskpanel_2_taskpart1 zz_underground_casket\n settle");
  for (int hint = 0; hint < 8; ++hint) {
    EXPECT_THAT(Hint(),
                UnorderedElementsAre("spr_underground_taskpanel_2_taskpart3", "obj_underground_casket_use_letter"));
  }
}

TEST_F(Underground, TheOpenCasketIsShownByItsGateAndThenByTheBook) {
  game.Play(ALL_OBJECTS);
  game.Play(R"(click gzz_underground_casket1
               drag spr_underground_taskpanel_2_taskpart1 zz_underground_casket
               drag spr_underground_taskpanel_2_taskpart2 zz_underground_casket
               drag spr_underground_taskpanel_2_taskpart3 zz_underground_casket
               settle)");
  EXPECT_THAT(Hint(), ElementsAre("spr_underground_task_16"));
  game.Play("click subroom_input\n settle");
  EXPECT_THAT(Hint(), ElementsAre("gzz_underground_casket4"));
}

}  // namespace
}  // namespace curio
