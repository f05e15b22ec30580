// Each chapter declares its own replays in its entry, and the game hands them to the replay chapter.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/modules.h"
#include "fixtures/encore/replays.h"
#include "framework/core/game.h"
#include "levels/kit/replay_list.h"
#include "platform/assets.h"
#include "platform/platform.h"
#include "runner/test_game.h"

namespace curio {
namespace {

// These tests pin down how replays are named, listed, gathered, offered and played. Names and list
// order come straight from the module table, while the later tests run a whole game and read the
// selector's room. The selector's order is fixed here as literal lists, and the tests that click
// through it depend on that order. The game-driven tests set up missing or extra chapters before
// the first Play call.
TEST(KitReplays, AReplayNameHasScrAfterTheStemInThePlaceOfItsChapterNumber) {
  // A number counts as the chapter's only directly after the stem: spr_ofvan_4_obj1 loses its 4,
  // but the 2 in spr_nest_lizard_2 stays, because it follows another word. In spr_toy_2x_part the
  // piece 2x is not a plain number, so it is kept and scr goes in before it.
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

// A profile keeps the position shown in each list, so the order is the game's for good.
TEST(KitReplays, TheSelectorOffersEveryChaptersReplaysInAlphabeticalOrder) {
  // The lists are asked of the full table without calling GatherReplays first.
  const ModuleTable modules = GameModules();
  EXPECT_EQ(SearchReplays(modules),
            (std::vector<std::string>{"ho_appetizing_scr", "ho_backseat_scr", "ho_nest_scr", "ho_ofbarn_scr",
                                      "ho_ofcarriage_scr", "ho_ofcase_scr", "ho_ofminibus_scr", "ho_ofsmallcabinet_scr",
                                      "ho_oftrailer_scr", "ho_ofvan_scr", "ho_pantry_scr", "ho_pickuptruck_scr",
                                      "ho_reasonofinvasion_scr", "ho_squirrel_scr", "ho_underground_scr",
                                      "ho_wonderpond_scr"}));
  EXPECT_EQ(MiniGameReplays(modules),
            (std::vector<std::string>{"mg_activation_scr", "mg_bossfight_scr", "mg_entering_scr", "mg_fieldremoval_scr",
                                      "mg_fightwithvillain_scr", "mg_navigation_scr", "mg_ofbarrier_scr",
                                      "mg_ofchess_scr", "mg_ofcomputer_scr", "mg_screen_scr", "mg_stashroom_scr",
                                      "mg_switchboardroom_scr", "mg_water_scr"}));
}

TEST(KitReplays, TheReplayChapterLoadsTheReplaysThatEachChapterDeclaresInItsEntry) {
  ModuleTable modules = GameModules();
  std::vector<std::string> declared;
  for (const ChapterEntry& chapter : modules.chapters) {
    for (const LocationEntry& replay : chapter.replays) declared.push_back(replay.name);
  }
  // The 29 are the 16 searches and 13 mini-games listed in the test above, so a replay added to a
  // chapter changes this number and one of those lists.
  ASSERT_EQ(declared.size(), 29u);
  // The table is captured by reference, so each call reads the replay chapter as it stands then:
  // empty before gathering, filled after it.
  const auto names = [&modules] {
    std::vector<std::string> loaded;
    for (const LocationEntry& entry : modules.FindChapter(REPLAY_CHAPTER)->locations) loaded.push_back(entry.name);
    return loaded;
  };
  EXPECT_EQ(names(), std::vector<std::string>{});
  modules.GatherReplays();
  EXPECT_EQ(names(), declared);
  // Gathering must replace or skip what is already there. Appending again would give 58 entries.
  modules.GatherReplays();
  EXPECT_EQ(names(), declared) << "gathered twice";
}

// The story's half of the pair: here the valve and the win carry the number 4, while the next test
// plays the replay under names with scr.
TEST(KitReplays, OnePuzzleServesTheStoryAndTheReplayWithItsOwnNames) {
  TestGame game;
  game.Play("start encore\n settle\n click obj_water_4_valve\n settle\n expect done win_water_4");
}

// The selector offers the replays of the chapters that the build lacks too, and says that they are not part of it.
TEST(KitReplays, TheSelectorOffersTheGamesReplaysAndPlaysThoseThatTheTableHolds) {
  TestGame game;
  // With these two chapters gone, the first mini-game on offer, mg_activation_scr, cannot be
  // played and brings up the dialog. The fixture chapter supplies mg_water_scr, the last of the
  // 13, so one press of the down arrow wraps from 1 to 13 and reaches it.
  game.without = {"level1", "levelext"};
  game.chapters.push_back(fixture::EncoreWithItsReplay());
  // The fixture's files are mounted at the path under the replay chapter's own folder, since a
  // gathered replay runs there and not in the chapter that declares it.
  game.setup.push_back([](Platform& platform) {
    platform.assets.Mount("assets/levels/levelscr/mg_water_scr", "tests/fixtures/encore/mg_water_scr");
  });
  game.Play(R"(start menu vantrelroom
               settle
               expect prop txt_vantrelroom_button_count shown 1 / 13
               click obj_vantrelroom_button_play
               settle
               expect prop txt_dialog_common text str_dialog_common_noreplay
               click dialog_common_button_center
               click obj_vantrelroom_button_arrow_down
               settle
               expect prop txt_vantrelroom_button_count shown 13 / 13
               click obj_vantrelroom_button_play
               until room mg_water_scr
               settle
               click obj_water_scr_valve
               settle
               expect done win_water_scr)");
  // Without these two checks the test could pass with the chapters present, and the refusal would
  // then have some other cause.
  EXPECT_TRUE(game.game().modules.Lacks("level1"));
  EXPECT_TRUE(game.game().modules.Lacks("levelext"));
}

// Each chapter pictures its own replays, and the selector shows those of a chapter that the build lacks too.
TEST(KitReplays, TheSelectorPicturesEveryReplayThatItOffers) {
  TestGame game;
  game.without = {"level1"};
  game.Play("start menu vantrelroom\n settle");
  // One reference is kept for the whole test and read again after each click, which relies on the
  // selector changing this object's picture and not replacing the object.
  const ObjectRef picture = game.Object("spr_vantrelroom_screen");
  // The up arrow goes one entry forward, so the screen must keep step with the list from its first
  // name on. The label must be filled too, even for replays of the chapter left out.
  const auto picture_each = [&](const std::vector<std::string>& replays) {
    for (const std::string& replay : replays) {
      EXPECT_TRUE(picture->resource.ends_with(replay)) << picture->resource;
      EXPECT_FALSE(picture->look.label.empty()) << replay;
      game.Play("click obj_vantrelroom_button_arrow_up\n settle");
    }
  };
  picture_each(MiniGameReplays(game.game().modules));
  game.Play("click obj_vantrelroom_button_ho\n settle");
  picture_each(SearchReplays(game.game().modules));
}

}  // namespace
}  // namespace curio
