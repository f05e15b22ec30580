// The walkthrough of the bonus chapter: the facts that the shared checks of a walkthrough test, and what this chapter's
// story adds to them: the items' close-up views, the press areas that lie over gates, and the two one-way doors.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "levels/levelext/levelext.h"
#include "levels/walkthrough_table.h"

namespace curio {
namespace {

using Prerequisites = std::optional<std::vector<std::string>>;

ChapterWalkthrough LevelExtTable() {
  return {
      .chapter = "levelext",
      .rows = levelext::Walkthrough(),
      .steps =
          {
              // The cable-way stop
              {"beg_levelext",        "opn_cablewaystop_4",
               "see_introext",        "see_smokehill",
               "get_number_4_1",      "get_toolbox_4",
               "get_elf_4",           "get_locksmithbadge_4_1",
               "use_elf_4_1",         "get_locksmithbadge_4_2",
               "use_wrench_4",        "get_electromagnet",
               "get_filtermask",      "get_mitten_4",
               "get_bucket_4",        "get_vanhandle",
               "get_valve_4",         "get_jackknife",
               "use_electromagnet",   "use_plank_4",
               "use_vanhandle",       "use_bucket_4",
               "use_valve_4",         "use_mitten_4_1",
               "clk_vanhandlext",     "clk_valve_4",
               "clk_bucket_4",        "clk_burnt",
               "opn_ofvan_4",         "win_ofvan_4",
               "get_collect2_obj_25", "get_collect_morph_item_4_1"},
              // The mansion
              {"opn_mansion_4",
               "see_mansiontrip",
               "see_trouble",
               "see_saved_sophie",
               "get_weldersymbol_4_1",
               "get_travelingbag",
               "get_eaglewing_4",
               "get_knifebutton",
               "get_fireextinguisher",
               "get_number_4_7",
               "get_eaglehead_4",
               "get_piece_4",
               "get_weldingmachine",
               "get_paperwithcode",
               "get_buildersymbol",
               "get_eagleclutch",
               "get_sciencesymbol",
               "get_portablevacuumcleaner",
               "use_fixedstairs",
               "use_fireextinguisher",
               "use_number_4_1",
               "use_number_4_7",
               "use_paperwithcode",
               "use_inkdeveloper",
               "use_weldersymbol_4_1",
               "use_buildersymbol",
               "use_weldersymbol_4_2",
               "use_weldersymbol_4_3",
               "use_firemanbadge",
               "use_sharpknife_4",
               "use_scooterkey",
               "clk_entrancetohouse",
               "clk_scooterkey",
               "win_electrolock",
               "win_entering",
               "get_collect2_obj_26",
               "get_collect_morph_item_4_2",
               "get_collect_item_4_1"},
              // The greenhouse
              {"opn_greenhouse_4", "get_stairs", "get_turningamulet", "get_weldersymbol_4_3", "get_step_4_1",
               "get_compartmentbutton_4_2", "get_step_4_2", "get_queen", "get_weldersymbol_4_2", "get_bulb",
               "use_gardensign_4", "use_elf_4_2", "use_patternpiece_4_1", "use_mechanismpart", "use_mitten_4_2",
               "use_lasercutter", "get_collect2_obj_28", "get_collect_morph_item_4_3"},
              // The hall
              {"opn_hall_4",
               "see_chess",
               "see_divisionlab",
               "see_importantdata",
               "see_teleportation",
               "get_gardensign_4",
               "get_glassycasket",
               "get_compartmentbutton_4_1",
               "get_scooterkey",
               "get_mouse",
               "get_safeturningknob",
               "get_redbook",
               "get_mechanismpart",
               "get_bluebook",
               "use_redbook",
               "use_bluebook",
               "use_greenbook",
               "use_chinesedragon",
               "use_compartmentbutton_4_1",
               "use_portablevacuumcleaner",
               "use_turningamulet",
               "use_piece_4",
               "use_queen",
               "use_king",
               "use_redfolder",
               "clk_carket_4",
               "win_ceilingcabinet",
               "win_ofchess",
               "opn_underground",
               "win_underground",
               "get_collect2_obj_27",
               "get_collect_morph_item_4_4"},
              // Xiao's study
              {"opn_xiaosstudy",       "see_videomessage",
               "get_redfolder",        "get_keyboard_4",
               "get_patternpiece_4_1", "get_diagram",
               "get_patternpiece_4_2", "get_lasercutter",
               "get_chinesedragon",    "use_bulb",
               "use_technosign",       "use_mouse",
               "use_keyboard_4",       "use_safeturningknob",
               "use_diagram",          "win_safe_4",
               "win_ofcomputer",       "print_list",
               "get_collect2_obj_29",  "get_collect_morph_item_4_5",
               "get_collect_item_4_2"},
              // The dark gate
              {"opn_darkgate",
               "see_displacement",
               "see_leaving",
               "get_fretsaw",
               "get_emblemhelmet",
               "get_postalbadge_4_1",
               "get_postalbadge_4_2",
               "get_signplatepart_4_1",
               "get_signplatepart_4_2",
               "get_signplatepart_4_3",
               "get_branch_4",
               "get_pieceofwire_4",
               "get_cryptexpart_4_1",
               "get_diamondshapedsign",
               "use_signplatepart_4_1",
               "use_signplatepart_4_2",
               "use_signplatepart_4_3",
               "use_postalbadge_4_2",
               "use_pieceofwire_4",
               "use_cardkey_4",
               "use_portablevacuumcleaner_2",
               "use_fretsaw",
               "use_elf_4_3",
               "use_branch_4",
               "win_signplate",
               "opn_ofminibus",
               "win_ofminibus",
               "win_water",
               "get_collect2_obj_30",
               "get_collect_morph_item_4_6"},
              // The order's staff office
              {"opn_orderstaffoffice",
               "see_isolation",
               "see_chainedxiao",
               "see_outro_4",
               "get_comb_4",
               "get_cryptex_4",
               "get_signature",
               "get_warriorhead",
               "get_spiralamulet",
               "get_emblemgem",
               "get_cryptexpart_4_2",
               "get_cryptexpart_4_3",
               "get_smallscrewdriver",
               "get_portraitpiece",
               "get_emblemweapon",
               "get_swordssymbol",
               "get_lockpart_4_2",
               "use_handcuffskey",
               "use_spiralamulet",
               "use_lockpart_4_1",
               "use_elf_4_4",
               "use_smallscrewdriver",
               "use_chisel",
               "use_comb_4",
               "use_warriorhead",
               "use_scientisthead",
               "use_emblemhelmet",
               "use_emblemgem",
               "use_emblemweapon",
               "use_teleportator",
               "clk_handcuffskey",
               "clk_irondoor_4",
               "clk_pen_4",
               "get_collect2_obj_31",
               "get_collect_morph_item_4_7",
               "get_collect_item_4_3"},
              // The laboratory
              {"opn_laboratoty_4", "get_chisel", "get_scientisthead", "get_wingssymbol", "use_swordssymbol",
               "use_wingssymbol", "use_signature", "use_portraitpiece", "opn_ofcase", "win_ofcase",
               "get_collect_morph_item_4_8", "get_collect2_obj_32"},
              // Inside the items' close-up views; the ink developer comes out of the bag's search, and its own
              // pick-up, which nothing completes, has no row
              {"use_locksmithbadge_4_1",
               "use_locksmithbadge_4_2",
               "win_toolbox_4",
               "get_wrench_4",
               "use_knifebutton",
               "clk_jackknife",
               "get_sharpknife_4",
               "use_eaglewing_4",
               "use_eaglehead_4",
               "use_eagleclutch",
               "win_mini_ho_travelingbag",
               "use_filtermask",
               "use_weldingmachine",
               "use_step_4_2",
               "get_fixedstairs",
               "use_sciencesymbol",
               "clk_book",
               "clk_book_1",
               "get_king",
               "use_diamondshapedsign",
               "clk_purse_1",
               "clk_purse_2",
               "get_cardkey_4",
               "use_cryptexpart_4_1",
               "use_cryptexpart_4_2",
               "use_cryptexpart_4_3",
               "win_cryptex_4",
               "get_lockpart_4_1"},
          },
      .first_rows =
          {
              {"beg_levelext"},
              {"opn_cablewaystop_4"},
              {"see_introext"},
              {"see_smokehill"},
              {"get_number_4_1", "rm_cablewaystop_4", Prerequisites{{"see_smokehill"}}},
              {"get_toolbox_4", "rm_cablewaystop_4", Prerequisites{{"see_smokehill"}}},
              {"get_elf_4", "rm_cablewaystop_4", Prerequisites{{"see_smokehill"}}},
              {"get_locksmithbadge_4_1", "rm_cablewaystop_4", Prerequisites{{"see_smokehill"}}},
              {"use_elf_4_1", "rm_cablewaystop_4", Prerequisites{{"get_elf_4"}}},
              {"get_locksmithbadge_4_2", "rm_cablewaystop_4", Prerequisites{{"use_elf_4_1"}}},
              {"use_locksmithbadge_4_1", "", Prerequisites{{"get_locksmithbadge_4_1"}}},
              {"use_locksmithbadge_4_2", "", Prerequisites{{"get_locksmithbadge_4_2"}}},
              {"win_toolbox_4", "", Prerequisites{{"use_locksmithbadge_4_1", "use_locksmithbadge_4_2"}}},
              {"get_wrench_4", "", Prerequisites{{"win_toolbox_4"}}},
              {"use_wrench_4", "rm_cablewaystop_4", Prerequisites{{"get_wrench_4"}}},
              {"get_filtermask", "rm_cablewaystop_4", Prerequisites{{"use_wrench_4"}}},
              {"get_electromagnet", "rm_cablewaystop_4", Prerequisites{{"get_filtermask"}}},
              {"get_mitten_4", "rm_cablewaystop_4", Prerequisites{{"use_wrench_4"}}},
          },
      .last_row = {"get_collect2_obj_32", "rm_laboratoty_4"},
      .givers =
          {
              {"use_elf_4_1", {"get_elf_4"}},
              {"use_elf_4_2", {"get_elf_4"}},
              {"use_elf_4_3", {"get_elf_4"}},
              {"use_elf_4_4", {"get_elf_4"}},
              {"use_mitten_4_1", {"get_mitten_4"}},
              {"use_mitten_4_2", {"get_mitten_4"}},
              {"use_plank_4", {"win_ofvan_4"}},
              {"use_inkdeveloper", {"win_mini_ho_travelingbag"}},  // the search gives it, not its pick-up
              {"use_firemanbadge", {"see_saved_sophie"}},
              {"use_step_4_2", {"get_step_4_1", "get_step_4_2"}},  // both pieces are one item
              {"use_patternpiece_4_1", {"get_patternpiece_4_1", "get_patternpiece_4_2"}},
              {"use_compartmentbutton_4_1", {"get_compartmentbutton_4_1", "get_compartmentbutton_4_2"}},
              {"use_greenbook", {"win_underground"}},
              {"use_portablevacuumcleaner_2", {"get_portablevacuumcleaner"}},
              {"use_technosign", {"win_ceilingcabinet"}},
              {"use_postalbadge_4_2", {"get_postalbadge_4_1", "get_postalbadge_4_2"}},
              {"use_handcuffskey", {"win_ofcase"}},
              {"use_teleportator", {"see_importantdata"}},
              {"use_lockpart_4_1", {"get_lockpart_4_1", "get_lockpart_4_2"}},
          },
      .coins =
          {
              {"get_collect2_obj_25", "rm_cablewaystop_4"},
              {"get_collect2_obj_26", "rm_mansion_4"},
              {"get_collect2_obj_27", "rm_hall_4"},
              {"get_collect2_obj_28", "rm_greenhouse_4"},
              {"get_collect2_obj_29", "rm_xiaosstudy"},
              {"get_collect2_obj_30", "rm_darkgate"},
              {"get_collect2_obj_31", "rm_orderstaffoffice"},
              {"get_collect2_obj_32", "rm_laboratoty_4"},
          },
  };
}

INSTANTIATE_TEST_SUITE_P(LevelExt, WalkthroughTable, testing::Values(LevelExtTable()));

class LevelExtWalkthrough : public testing::Test, public WalkthroughOrder {
 protected:
  LevelExtWalkthrough() : WalkthroughOrder(levelext::Walkthrough()) {}
};

TEST_F(LevelExtWalkthrough, HasOneRowForEachStepThatThePlayerCanComplete) {
  EXPECT_EQ(rows.size(), 247);
  EXPECT_EQ(position.size(), rows.size());
  // Nothing completes the ink developer's own pick-up, so a row would leave its hint waiting for good.
  EXPECT_FALSE(position.contains("get_inkdeveloper"));
}

// The composite items, by what puts them into the bar, and the steps inside their views: a hint never points into a
// view whose item the player does not hold yet.
TEST_F(LevelExtWalkthrough, OffersTheStepsInsideAnItemOnlyOnceItIsHeld) {
  const std::map<std::string, std::vector<std::string>> inside = {
      {"get_toolbox_4", {"use_locksmithbadge_4_1", "use_locksmithbadge_4_2", "win_toolbox_4", "get_wrench_4"}},
      {"get_jackknife", {"use_knifebutton", "clk_jackknife", "get_sharpknife_4"}},
      {"get_travelingbag", {"use_eaglewing_4", "use_eaglehead_4", "use_eagleclutch", "win_mini_ho_travelingbag"}},
      {"get_stairs", {"use_step_4_2", "use_filtermask", "use_weldingmachine", "get_fixedstairs"}},
      {"get_glassycasket", {"use_sciencesymbol", "clk_book", "clk_book_1", "get_king"}},
      {"win_ofminibus", {"use_diamondshapedsign", "clk_purse_1", "clk_purse_2", "get_cardkey_4"}},
      {"get_cryptex_4",
       {"use_cryptexpart_4_1", "use_cryptexpart_4_2", "use_cryptexpart_4_3", "win_cryptex_4", "get_lockpart_4_1"}},
  };
  size_t steps = 0;
  for (const auto& [giver, steps_inside] : inside) {
    for (const std::string& step : steps_inside) {
      EXPECT_EQ(Row(step).location, "") << step;
      // The toolbox's badges are hinted as they are found; the box itself lies beside the first of them.
      if (giver != "get_toolbox_4") {
        EXPECT_TRUE(AllBefore(step).contains(giver)) << step << " waits for " << giver;
      }
      ++steps;
    }
  }
  size_t rows_inside = 0;
  for (const WalkthroughRow& row : rows) rows_inside += row.location == "";
  EXPECT_EQ(rows_inside, steps);
}

// A load replays the rows in order: what turns a gate off comes before what turns it on again, and a reaction that
// builds on another's objects comes after it.
TEST_F(LevelExtWalkthrough, ReplaysTheGatesAndScenesInAnOrderThatRebuildsThem) {
  const std::pair<const char*, const char*> in_order[] = {
      {"use_piece_4", "win_ofchess"},           {"use_queen", "win_ofchess"},         {"use_king", "win_ofchess"},
      {"use_mouse", "win_ofcomputer"},          {"use_keyboard_4", "win_ofcomputer"}, {"use_cardkey_4", "win_water"},
      {"see_divisionlab", "see_importantdata"}, {"see_videomessage", "get_diagram"},  {"print_list", "get_diagram"},
      {"use_electromagnet", "get_bucket_4"},    {"clk_purse_1", "get_cardkey_4"},     {"clk_purse_2", "get_cardkey_4"},
  };
  for (const auto& [first, second] : in_order) EXPECT_TRUE(Before(first, second)) << first << " before " << second;
}

// The cable-way stop's smoke, the mansion's trouble and the dark gate's leaving are pressed in press areas that lie
// over their locations' gates, and the hall's and the office's first dialogs start by themselves: what is done there
// with what lies at hand waits for them. What waits for something brought from elsewhere comes later anyway.
TEST_F(LevelExtWalkthrough, WaitsForWhatComesFirstInEachLocation) {
  const std::map<std::string, std::string> first = {{"rm_cablewaystop_4", "see_smokehill"},
                                                    {"rm_mansion_4", "see_trouble"},
                                                    {"rm_hall_4", "see_divisionlab"},
                                                    {"rm_darkgate", "see_leaving"},
                                                    {"rm_orderstaffoffice", "see_chainedxiao"}};
  for (const WalkthroughRow& row : rows) {
    if (!row.prerequisites) continue;
    const auto location = first.find(*row.location);
    if (location == first.end() || row.step == location->second) continue;
    const std::set<std::string> before = AllBefore(row.step);
    const bool brought = std::ranges::any_of(before, [&](const std::string& step) {
      return Row(step).location && *Row(step).location != "" && Row(step).location != row.location;
    });
    EXPECT_TRUE(brought || before.contains(location->second)) << row.step;
  }
}

// The mansion locks the cable-way stop on the map, and the water leads on to the office for good: the way out of each
// waits for everything there but the collectibles, and so for what later places need of it.
TEST_F(LevelExtWalkthrough, LeavesNothingBehindTheOneWayDoors) {
  // Taken along with another: the number lies on the toolbox, the cryptex part beside the sign in the postbox; the
  // toolbox itself holds the badges' place.
  const std::map<std::string, std::string> taken_with = {{"get_number_4_1", "get_toolbox_4"},
                                                         {"get_toolbox_4", "use_locksmithbadge_4_1"},
                                                         {"get_cryptexpart_4_1", "get_diamondshapedsign"}};
  const std::pair<const char*, const char*> doors[] = {{"use_plank_4", "rm_cablewaystop_4"},
                                                       {"win_water", "rm_darkgate"}};
  for (const auto& [door, location] : doors) {
    std::set<std::string> before = AllBefore(door);
    for (int pass = 0; pass < 2; ++pass) {
      for (const auto& [step, with] : taken_with) {
        if (before.contains(with)) before.insert(step);
      }
    }
    for (const WalkthroughRow& row : rows) {
      if (row.location != location || row.step == door || row.step.starts_with("get_collect")) continue;
      EXPECT_TRUE(before.contains(row.step)) << row.step << " is left behind " << door;
    }
  }
}

// Every item that a pick-up gives is used up, by a use of its own name or by the work inside it; only the elf stays.
TEST_F(LevelExtWalkthrough, UsesUpEveryItemThatItGives) {
  const std::map<std::string, std::string> used_otherwise = {
      {"get_toolbox_4", "use_locksmithbadge_4_1"},
      {"get_jackknife", "use_knifebutton"},
      {"get_travelingbag", "use_eaglewing_4"},
      {"get_stairs", "use_step_4_2"},
      {"get_glassycasket", "use_sciencesymbol"},
      {"get_cryptex_4", "use_cryptexpart_4_1"},
      {"get_step_4_1", "use_step_4_2"},
      {"get_compartmentbutton_4_2", "use_compartmentbutton_4_1"},
      {"get_patternpiece_4_2", "use_patternpiece_4_1"},
      {"get_postalbadge_4_1", "use_postalbadge_4_2"},
      {"get_lockpart_4_2", "use_lockpart_4_1"},
      {"get_mitten_4", "use_mitten_4_2"},
  };
  for (const WalkthroughRow& row : rows) {
    if (!row.step.starts_with("get_") || row.step.starts_with("get_collect") || row.step == "get_elf_4") continue;
    const auto other = used_otherwise.find(row.step);
    const std::string use = other != used_otherwise.end() ? other->second : "use_" + row.step.substr(4);
    EXPECT_TRUE(position.contains(use)) << "nothing uses what " << row.step << " gives";
  }
}

}  // namespace
}  // namespace curio
