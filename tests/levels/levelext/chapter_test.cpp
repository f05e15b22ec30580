// The bonus chapter starts with the story's widgets under its own progress and loads its modules in walkthrough order.

#include <gtest/gtest.h>

#include "framework/core/chapter_loader.h"
#include "framework/core/profile_state.h"
#include "framework/interface/interface.h"
#include "levels/chapter_checks.h"
#include "levels/levelext/levelext.h"
#include "runner/test_game.h"

namespace curio {
namespace {

class LevelExtStart : public testing::Test {
 protected:
  LevelExtStart() { game.Play("start levelext\n settle"); }

  TestGame game;
};

TEST_F(LevelExtStart, AddsTheStorysWidgetsOnTheirLayers) {
  TestGame chapter3;
  chapter3.Play("start level3\n settle");
  ExpectTheWidgetsAndLayersOf(chapter3, game);
}

// The modules load in this order, puzzles near the locations that hold their gates; the load makes a record of the
// bonus progress for every row, leaves the main story alone and enters the start room.
TEST_F(LevelExtStart, LoadsItsModulesInOrderAndMakesABonusRecordForEveryStep) {
  const std::vector<std::string> order = {
      "rm_cablewaystop_4", "ho_ofvan_4",          "rm_mansion_4",    "mg_water",      "rm_greenhouse_4", "rm_hall_4",
      "mg_ofchess",        "ho_underground",      "rm_xiaosstudy",   "mg_ofcomputer", "rm_darkgate",     "ho_ofminibus",
      "mg_entering",       "rm_orderstaffoffice", "rm_laboratoty_4", "ho_ofcase"};
  const ChapterTable& table = *game.world().chapter.game;
  ExpectModulesInOrder(table, order, levelext::Walkthrough());

  const ProfileState& state = game.world().profile_state;
  EXPECT_EQ(state.currentprogress, ProgressType::Ext);
  ExpectARecordForEveryRow(state.Progress(ProgressType::Ext), levelext::Walkthrough(), "levelext", "rm_cablewaystop_4");
  EXPECT_EQ(state.Progress(ProgressType::Std).Find("opn_cablewaystop_4"), nullptr);

  // Each search leads back to the location that holds its gate.
  const std::pair<const char*, const char*> exits[] = {{"ho_ofvan_4", "rm_cablewaystop_4"},
                                                       {"ho_underground", "rm_hall_4"},
                                                       {"ho_ofminibus", "rm_darkgate"},
                                                       {"ho_ofcase", "rm_laboratoty_4"}};
  for (const auto& [search, room] : exits) {
    ASSERT_TRUE(table.relations.contains(search)) << search;
    EXPECT_EQ(table.relations.at(search).exitroom, room) << search;
  }
}

}  // namespace
}  // namespace curio
