// The walkthrough of chapter 2: the facts that the shared checks of a walkthrough test, and the order of its story.

#include <gtest/gtest.h>

#include <map>

#include "levels/level2/level2.h"
#include "levels/walkthrough_table.h"

namespace curio {
namespace {

// Every step of the chapter, by the module that completes it.
const std::vector<std::string> CHAPTER_STEPS[] = {
    // The greenhouse
    {"opn_greenhouse_2", "see_wounded", "beg_level2", "see_intro_2"},
    // The riverside and its trailer scene
    {"get_travelbag",
     "get_mitten",
     "get_bagpart_2_1",
     "get_bagpart_2_2",
     "get_can_2",
     "get_scoopnet",
     "get_canwithgasoline",
     "get_hosepart_2",
     "use_mitten",
     "use_scoopnet",
     "use_nippersforhose",
     "use_can_2",
     "use_canwithgasoline",
     "use_hosepart_2",
     "use_propellingscrew",
     "use_trailerkey",
     "opn_riverside",
     "clk_can_2",
     "clk_capbarrel",
     "clk_motorboat",
     "clk_motorboatcap",
     "clk_trailerkey",
     "win_oftrailer",
     "see_flowing",
     "see_swim",
     "see_videodiary",
     "opn_oftrailer",
     "get_collect_item_2_1",
     "get_collect_morph_item_2_1",
     "get_collect2_obj_9",
     "get_collect2_obj_10"},
    // Inside the items' close-up views
    {"use_bagpart_2_1",     "use_bagpart_2_2",       "clk_travelbag",         "get_nippersforhose",
     "get_trailerkey",      "use_toypart_2_1",       "use_toypart_2_2",       "use_toypart_2_3",
     "win_toy_2",           "get_scissors_2",        "use_matches_2_1",       "use_wick",
     "clk_bettylamp_1",     "clk_bettylamp_2",       "get_brightlamp",        "clk_bladeold",
     "use_sawweb",          "get_workinghacksaw_2",  "use_topofskull",        "use_bottomofskull",
     "get_amuletwithskull", "use_artificialdiamond", "get_workingglasscutter"},
    // The settlement gate, its barrier game and its carriage scene
    {"get_toy_2",
     "get_axe_2",
     "get_toypart_2_1",
     "get_toypart_2_2",
     "get_toypart_2_3",
     "get_matches_2",
     "get_plank_2_1",
     "get_plank_2_3",
     "get_turningknob_2",
     "get_repairsign_2_1",
     "get_campingsymbol_2_1",
     "get_campingsymbol_2_2",
     "get_lifeguardbage_2_1",
     "get_dove_2",
     "get_trianglekey_2",
     "get_signplatepart_2_3",
     "use_matches_2",
     "use_turningknob_2",
     "use_trianglekey_2",
     "use_workinghacksaw_2",
     "use_scissors_2",
     "use_sidecutter_2",
     "use_signet_2",
     "use_axe_2",
     "use_elf_2_1",
     "use_crossheadscrewdriver",
     "use_windrose",
     "use_centralelement",
     "opn_settlementgate",
     "clk_plate",
     "clk_statue",
     "see_sam",
     "see_glad_sam",
     "win_ofbarrier",
     "win_ofcarriage",
     "see_openbarrier",
     "opn_ofcarriage",
     "get_collect_morph_item_2_2",
     "get_collect2_obj_11",
     "get_collect2_obj_12"},
    // The grim glade, its squirrel scene and the fight
    {"get_sidecutter_2",
     "get_plank_2_2",
     "get_wick",
     "get_doorknob_2",
     "get_crowbar_2",
     "get_bettylamp_2",
     "get_stunstick",
     "get_nails_2",
     "get_hammer_2",
     "get_longpruners",
     "get_artificialdiamond",
     "use_plank_2_3",
     "use_nails_2",
     "use_hammer_2",
     "use_brightlamp",
     "use_repairsign_2_1",
     "use_repairsign_2_2",
     "use_repairsign_2_3",
     "use_elf_2_2",
     "use_longpruners",
     "use_lifeguardbage_2_1",
     "use_lifeguardbage_2_2",
     "use_doorknob_2",
     "use_hexagon_2",
     "use_jewelleryemblem",
     "opn_grimglade",
     "clk_marta_1",
     "clk_marta_2",
     "clk_helicopter_handle",
     "clk_bankofsnow",
     "see_marta",
     "see_turn_back",
     "see_attack_arachnid",
     "win_squirrel",
     "win_bossfight",
     "use_stunstick",
     "opn_squirrel",
     "get_collect_item_2_2",
     "get_collect_morph_item_2_3",
     "get_collect2_obj_13"},
    // The settlement
    {"get_crossheadscrewdriver",
     "get_hacksaw_2",
     "get_windrose",
     "get_repairsign_2_2",
     "get_repairsign_2_3",
     "get_topofskull",
     "get_angel_2",
     "get_sawweb",
     "get_tinowl",
     "use_amuletwithskull",
     "use_crowbar_2",
     "use_dove_2",
     "use_angel_2",
     "use_portrait_2",
     "use_campingsymbol_2_1",
     "use_campingsymbol_2_2",
     "use_gear",
     "opn_settlement",
     "clk_frontpartofcar",
     "see_pleased_sam",
     "win_porch",
     "win_camping",
     "see_sam_go",
     "get_collect_item_2_3",
     "get_collect_morph_item_2_4",
     "get_collect2_obj_14",
     "get_collect2_obj_15"},
    // The hiding place, its cabinet scene and its screen
    {"get_centralelement",
     "get_gear",
     "get_vicehandle",
     "get_bluebutton",
     "get_signplatepart_2_1",
     "get_signplatepart_2_2",
     "get_greenbutton",
     "get_portrait_2",
     "get_glasscutter_2",
     "use_vicehandle",
     "use_signplatepart_2_1",
     "use_signplatepart_2_2",
     "use_signplatepart_2_3",
     "use_workingglasscutter",
     "use_elf_2_3",
     "use_bluebutton",
     "use_greenbutton",
     "use_tinowl",
     "use_ruler_2",
     "opn_hidingplace",
     "clk_vicehandle",
     "clk_rules",
     "clk_xiaosroom",
     "win_signplate_2",
     "win_ofsmallcabinet",
     "win_screen",
     "see_movement_top",
     "opn_ofsmallcabinet",
     "get_collect_morph_item_2_5",
     "get_collect2_obj_16"},
};

// The uses whose item is not given by a pick-up of the same name, and what gives it.
const std::map<std::string, std::vector<std::string>> GIVERS = {
    {"use_elf_2_1", {"beg_level2"}},
    {"use_elf_2_2", {"beg_level2"}},
    {"use_elf_2_3", {"beg_level2"}},
    {"use_ruler_2", {"beg_level2"}},
    {"use_hexagon_2", {"beg_level2"}},
    {"use_matches_2_1", {"get_matches_2", "use_matches_2"}},  // the door gives the matches back
    {"use_plank_2_3", {"get_plank_2_1", "get_plank_2_2", "get_plank_2_3"}},
    {"use_propellingscrew", {"win_oftrailer"}},
    {"use_bottomofskull", {"win_ofcarriage"}},
    {"use_lifeguardbage_2_2", {"win_squirrel"}},
    {"use_jewelleryemblem", {"win_ofsmallcabinet"}},
    {"use_signet_2", {"win_porch"}},
    {"use_topofskull", {"get_topofskull", "see_pleased_sam"}},  // the amulet base is Sam's gift
};

using Prerequisites = std::optional<std::vector<std::string>>;

// Puts the chapter's facts into the single parameter that the shared checks take. The rows come
// straight from level2::Walkthrough(), while the steps, first rows, last row, givers and coins are
// written out by hand, so an edit of the walkthrough does not silently change both sides. Nothing
// here is derived from the rows: a step that is added, renamed or moved to another module has to
// be carried into these lists by hand, and a coin appears both in its module's group and in the
// coins with its room.
ChapterWalkthrough Level2Table() {
  // The designated initialisers have to keep the order in which ChapterWalkthrough declares its
  // fields. An array cannot initialise a vector directly, hence the copy of CHAPTER_STEPS from
  // begin to end. Its groups go by module, not by play: beg_level2 stands third in the first group
  // but opens the first rows, and the last group ends with get_collect2_obj_16 although the last
  // row is get_collect_morph_item_2_5. A first row with a step alone, such as see_videodiary,
  // states neither a room nor prerequisites; clk_travelbag states that it waits for both bag
  // parts.
  ChapterWalkthrough table{
      .chapter = "level2",
      .rows = level2::Walkthrough(),
      .steps = std::vector<std::vector<std::string>>(std::begin(CHAPTER_STEPS), std::end(CHAPTER_STEPS)),
      .first_rows =
          {
              {"beg_level2"},
              {"opn_greenhouse_2"},
              {"see_intro_2"},
              {"see_wounded"},
              {"opn_riverside"},
              {"see_flowing"},
              {"get_travelbag", "rm_riverside", Prerequisites{{"see_flowing"}}},
              {"get_mitten", "rm_riverside", Prerequisites{{"see_flowing"}}},
              {"get_bagpart_2_1", "rm_riverside", Prerequisites{{"see_flowing"}}},
              {"use_mitten", "rm_riverside", Prerequisites{{"get_mitten"}}},
              {"get_scoopnet", "rm_riverside", Prerequisites{{"use_mitten"}}},
              {"get_can_2", "rm_riverside", Prerequisites{{"use_mitten"}}},
              {"use_scoopnet", "rm_riverside", Prerequisites{{"get_scoopnet"}}},
              {"get_bagpart_2_2", "rm_riverside", Prerequisites{{"use_scoopnet"}}},
              {"use_bagpart_2_1", "", Prerequisites{{"get_bagpart_2_1"}}},
              {"use_bagpart_2_2", "", Prerequisites{{"get_bagpart_2_2"}}},
              {"clk_travelbag", "", Prerequisites{{"use_bagpart_2_2", "use_bagpart_2_1"}}},
              {"see_videodiary"},
              {"get_nippersforhose", "", Prerequisites{{"clk_travelbag"}}},
              {"get_trailerkey", "", Prerequisites{{"clk_travelbag"}}},
              {"use_nippersforhose", "rm_riverside", Prerequisites{{"get_nippersforhose"}}},
          },
      .last_row = {"get_collect_morph_item_2_5"},
      .givers = GIVERS,
      .coins =
          {
              {"get_collect2_obj_9", "rm_riverside"},
              {"get_collect2_obj_10", "rm_riverside"},
              {"get_collect2_obj_11", "rm_settlementgate"},
              {"get_collect2_obj_12", "rm_settlementgate"},
              {"get_collect2_obj_13", "rm_grimglade"},
              {"get_collect2_obj_14", "rm_settlement"},
              {"get_collect2_obj_15", "rm_settlement"},
              {"get_collect2_obj_16", "rm_hidingplace"},
          },
  };
  return table;
}

// Runs each parameterised test of WalkthroughTable once, with this table as its only value.
// GoogleTest calls Level2Table() when it registers the tests, after main has begun, so
// CHAPTER_STEPS and GIVERS are already constructed by then. The prefix Level2 becomes part of the
// test names and tells this chapter's runs from those of other instantiations.
INSTANTIATE_TEST_SUITE_P(Level2, WalkthroughTable, testing::Values(Level2Table()));

// The checks that hold for this chapter alone, beside the shared ones. testing::Test makes the
// class usable with TEST_F, and WalkthroughOrder brings in the rows, the position of a step among
// them and the comparison Before, which the test bodies use as inherited members.
class Level2Walkthrough : public testing::Test, public WalkthroughOrder {
 protected:
  // GoogleTest builds a new fixture for each test, so the order is set up again from
  // level2::Walkthrough() every time, the same source that fills the table's rows. The constructor
  // can be protected because TEST_F derives its own class from the fixture.
  Level2Walkthrough() : WalkthroughOrder(level2::Walkthrough()) {}
};

// The count and the names complement each other. A branch row that took the place of a lost step
// would leave the count right, and only the lookup by name would show it; a step entered twice has
// one name to look up, but makes the count one too high.
TEST_F(Level2Walkthrough, HasOneRowForEachStepAndNoneForTheBranches) {
  // The number is the sum of the seven groups in CHAPTER_STEPS: 4 + 31 + 23 + 40 + 40 + 27 + 30 =
  // 195. A step added to or taken from the chapter changes its group and this number together.
  EXPECT_EQ(rows.size(), 195);
  // The trailer's branches keep handlers, but no record: they are never hinted and never replayed.
  EXPECT_FALSE(position.contains("clk_branch_1"));
  EXPECT_FALSE(position.contains("clk_branch_2"));
}

// Checks the story in two ways. The pairs compare only where two rows stand, which says nothing
// about why one waits for the other; the triggers then compare the recorded prerequisites
// themselves. see_glad_sam is in both: it comes after see_sam and clk_marta_2, and it also has to
// name the two as what it waits for.
TEST_F(Level2Walkthrough, OrdersTheStoryAsItIsPlayed) {
  // Each pair fixes the order of its two steps and leaves the rest open. Pairs can form a chain,
  // as see_sam, see_glad_sam and opn_settlement do, but use_stunstick and win_bossfight are only
  // held to come after see_attack_arachnid, not to follow one another in a given order.
  const std::pair<const char*, const char*> in_order[] = {
      {"use_tinowl", "win_ofsmallcabinet"},     {"see_sam", "see_glad_sam"},
      {"clk_marta_2", "see_glad_sam"},  // Marta's transport ends after it began, also at a load
      {"see_attack_arachnid", "use_stunstick"}, {"see_attack_arachnid", "win_bossfight"},
      {"see_swim", "opn_settlementgate"},       {"see_openbarrier", "opn_grimglade"},
      {"see_glad_sam", "opn_settlement"},       {"use_amuletwithskull", "opn_hidingplace"},
      {"win_screen", "clk_xiaosroom"},
  };
  // EXPECT rather than ASSERT lets the loop go on after a failure, so one run reports all the
  // pairs that are out of order, each with its two names.
  for (const auto& [first, second] : in_order) EXPECT_TRUE(Before(first, second)) << first << " before " << second;

  // The films and conversations without a zone wait for what starts them; a scene's win waits for its gate.
  const std::pair<const char*, std::vector<std::string>> triggers[] = {
      {"see_glad_sam", {"clk_marta_2", "see_sam"}}, {"see_turn_back", {"win_bossfight"}},
      {"see_attack_arachnid", {"clk_marta_1"}},     {"use_stunstick", {"see_attack_arachnid", "get_stunstick"}},
      {"win_oftrailer", {"clk_trailerkey"}},        {"win_ofcarriage", {"use_workinghacksaw_2"}},
      {"win_squirrel", {"use_brightlamp"}},         {"win_ofsmallcabinet", {"use_tinowl"}},
  };
  // The position turns a step's name into its index in the rows. The lists are compared whole and
  // in order, so an extra prerequisite fails as a lacking one does, and so does the same pair the
  // other way round: use_stunstick has to list see_attack_arachnid first and get_stunstick second.
  for (const auto& [step, prerequisites] : triggers)
    EXPECT_EQ(rows[position.at(step)].prerequisites, prerequisites) << step;
}

}  // namespace
}  // namespace curio
