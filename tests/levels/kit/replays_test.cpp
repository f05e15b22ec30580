// Each chapter lists its own replays, and the module table hands them to the replay chapter.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/modules.h"
#include "fixtures/encore/replays.h"
#include "framework/core/game.h"
#include "levels/kit/replay_list.h"
#include "levels/levelscr/levelscr.h"
#include "platform/assets.h"
#include "platform/platform.h"
#include "runner/test_game.h"

namespace curio {
namespace {

TEST(KitReplays, AReplayNameHasScrAfterTheStemInThePlaceOfItsChapterNumber) {
  const std::pair<const char*, const char*> cases[] = {
      {"ho_nest", "ho_nest_scr"},
      {"spr_nest_lizard_2", "spr_nest_scr_lizard_2"},
      {"obj_switchboardroom_button_1_2", "obj_switchboardroom_scr_button_1_2"},
      {"ho_ofvan_4", "ho_ofvan_scr"},
      {"spr_ofvan_4_obj1", "spr_ofvan_scr_obj1"},
      {"obj_ofvan_4_object_1", "obj_ofvan_scr_object_1"},
      {"win_signplate_2", "win_signplate_scr"},
      {"spr_toy_2x_part", "spr_toy_scr_2x_part"},
      {"plain", "plain_scr"},
  };
  for (const auto& [story, replay] : cases) EXPECT_EQ(ReplayName(story), replay) << story;
}

TEST(KitReplays, TheGameTakesTheChaptersReplaysFromTheirOwnLists) {
  const ModuleTable modules = GameModules();
  const ChapterEntry* replays = modules.FindChapter(REPLAY_CHAPTER);
  ASSERT_NE(replays, nullptr);
  std::vector<std::string> names;
  for (const LocationEntry& entry : replays->locations) names.push_back(entry.name);
  ASSERT_GE(names.size(), 7u);
  EXPECT_EQ(std::vector(names.begin(), names.begin() + 7),
            (std::vector<std::string>{"ho_appetizing_scr", "ho_backseat_scr", "ho_nest_scr", "ho_pantry_scr",
                                      "mg_activation_scr", "mg_stashroom_scr", "mg_switchboardroom_scr"}));
  // Chapter 2's come after them, before the chapter itself is part of the build.
  for (const char* replay : {"ho_ofcarriage_scr", "ho_ofsmallcabinet_scr", "ho_oftrailer_scr", "ho_squirrel_scr",
                             "mg_bossfight_scr", "mg_ofbarrier_scr", "mg_screen_scr"}) {
    EXPECT_NE(std::ranges::find(names, replay), names.end()) << replay;
  }
  // And chapter 3's.
  for (const char* replay : {"ho_ofbarn_scr", "ho_pickuptruck_scr", "ho_reasonofinvasion_scr", "ho_wonderpond_scr",
                             "mg_fieldremoval_scr", "mg_fightwithvillain_scr", "mg_navigation_scr"}) {
    EXPECT_NE(std::ranges::find(names, replay), names.end()) << replay;
  }
  // And the bonus chapter's.
  for (const char* replay : {"ho_ofcase_scr", "ho_ofminibus_scr", "ho_ofvan_scr", "ho_underground_scr",
                             "mg_entering_scr", "mg_ofchess_scr", "mg_ofcomputer_scr", "mg_water_scr"}) {
    EXPECT_NE(std::ranges::find(names, replay), names.end()) << replay;
  }
}

TEST(KitReplays, OnePuzzleServesTheStoryAndTheReplayWithItsOwnNames) {
  TestGame game;
  game.Play("start encore\n settle\n click obj_water_4_valve\n settle\n expect done win_water_4");
}

// As the game's table can list a chapter's replays before the chapter itself is part of the build.
TEST(KitReplays, TheSelectorOffersTheReplaysThatTheTableHoldsAndNoOthers) {
  TestGame game;
  game.without = {"levelext"};
  game.chapters.push_back(LevelScrEntry({fixture::EncoreReplays()}));
  game.setup.push_back([](Platform& platform) {
    platform.assets.Mount("assets/levels/levelscr/mg_water_scr", "tests/fixtures/encore/mg_water_scr");
  });
  game.Play(R"(start menu vantrelroom
               settle
               click obj_vantrelroom_button_play
               settle
               expect prop txt_dialog_common text str_dialog_common_noreplay
               click dialog_common_button_center
               click obj_vantrelroom_button_arrow_down
               click obj_vantrelroom_button_play
               until room mg_water_scr
               settle
               click obj_water_scr_valve
               settle
               expect done win_water_scr)");
  EXPECT_TRUE(game.game().modules.Lacks("levelext"));
}

}  // namespace
}  // namespace curio
