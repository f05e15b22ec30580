// The walkthrough of chapter 3: the facts that the shared checks of a walkthrough test, and what this chapter's story
// adds to them: the items' close-up views, the map's one-way locks and the search that gives the clock hands.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "levels/level3/level3.h"
#include "levels/walkthrough_table.h"

namespace curio {
namespace {

using Prerequisites = std::optional<std::vector<std::string>>;

// The shared checks get the chapter's real rows together with facts written out by hand, so a
// change to the walkthrough has to be made here too. The steps are grouped by the place where they
// are played, with the searches and mini-games in groups of their own. The last group holds the 28
// steps inside the items' close-up views, whose rows have an empty location. All the groups
// together name 192 steps, the number that the row count below expects.
ChapterWalkthrough Level3Table() {
  // Designated initialisers must keep the order in which the struct declares its fields. In
  // `first_rows` an entry with a name alone leaves its place and prerequisites unstated, while an
  // empty string as place means a close-up view. `givers` covers the uses for which a pick-up of
  // the same name is not the whole answer: the ruler, the corkscrew's step and the elf are there
  // from the chapter's start, a search's prize comes from its win, and the glue is given twice, by
  // its pick-up and again by its first use.
  return {
      .chapter = "level3",
      .rows = level3::Walkthrough(),
      .steps =
          {
              // Xiao's room
              {"beg_level3",
               "opn_xiaosroom",
               "see_enterroom",
               "see_sophie",
               "see_request",
               "see_instructions",
               "see_openyard",
               "get_tubepart_3_1",
               "get_glue_3",
               "get_microchip_3",
               "get_forceps",
               "get_tubepart_3_2",
               "get_potwithboilingwater",
               "get_lightning",
               "get_bell",
               "get_drawerhandle",
               "get_gaslighter",
               "get_handkerchief",
               "get_snowcarpendant",
               "get_tubepart_3_3",
               "use_lockdiagram",
               "use_clockhands",
               "use_bell",
               "use_glue_3",
               "use_drawerhandle",
               "use_potwithsnow",
               "use_gaslighter",
               "use_stashemblem",
               "use_ruler_3",
               "use_drawersymbol_3_1",
               "use_drawersymbol_3_2",
               "use_drawersymbol_3_3",
               "use_microchip_3",
               "use_forceps",
               "use_battery_3",
               "clk_gas",
               "clk_opncarparkbybar",
               "get_collect_morph_item_3_1",
               "get_collect_item_3_1",
               "get_collect2_obj_17",
               "get_collect2_obj_18"},
              {"opn_reasonofinvasion", "win_reasonofinvasion"},
              {"win_fieldremoval"},
              // The backyard
              {"opn_backyard_3",
               "get_drawersymbol_3_1",
               "get_potwithsnow",
               "get_drawersymbol_3_2",
               "get_battery_3",
               "get_stashemblem",
               "get_pot",
               "get_drawersymbol_3_3",
               "get_hatchpiece",
               "get_umbrella",
               "get_fannybag",
               "use_lightning",
               "use_pot",
               "use_pump",
               "use_hatchpiece",
               "use_snowcarpendant",
               "use_potwithboilingwater",
               "use_umbrella",
               "clk_pieceofice",
               "clk_latch_3",
               "clk_trolley",
               "win_hatch_3",
               "get_collect_morph_item_3_2",
               "get_collect2_obj_19"},
              {"opn_ofbarn", "win_ofbarn"},
              // The car park
              {"opn_carparkbybar",
               "see_spacetime_movement",
               "see_suitable_transport",
               "see_triptohouse",
               "get_note_3",
               "get_symbolbase",
               "get_symbolpiece_3_3",
               "get_patch_3",
               "get_symbolpiece_3_1",
               "get_caduceus",
               "get_boxforscrewdrivers",
               "get_symbolpiece_3_2",
               "get_boxkey_3",
               "use_navigator",
               "use_flatscrewdriver",
               "use_patch_3",
               "use_note_3",
               "use_caduceus",
               "use_elf_3_1",
               "use_barsymbol",
               "clk_coord",
               "win_picture",
               "get_collect_morph_item_3_3",
               "get_collect_item_3_2",
               "get_collect2_obj_20"},
              {"win_navigation"},
              // The house
              {"opn_home",
               "get_walletpart_3_1",
               "get_gatepart_3_1",
               "get_cardkey_3",
               "get_wallet_3",
               "get_halfrounddecoration",
               "get_cloackroomkey",
               "get_gatepart_3_2",
               "get_shard",
               "get_fishpiece",
               "get_electropruner",
               "get_tembrolsymbol",
               "get_chemicalsymbol_3_1",
               "use_cardkey_3",
               "use_workingelectropruner",
               "use_tembrolsymbol",
               "use_character_3_1",
               "use_character_3_2",
               "use_shard",
               "use_handkerchief",
               "use_gatepart_3_1",
               "use_caremblem",
               "use_fishpiece",
               "use_birdpart",
               "clk_gatepart",
               "win_entrancedoor",
               "get_collect_morph_item_3_4",
               "get_collect2_obj_21",
               "get_collect2_obj_22"},
              {"opn_wonderpond", "win_wonderpond"},
              // The entrance hall
              {"opn_entrancehall",
               "see_workshop",
               "get_walletpart_3_2",
               "get_walletpart_3_3",
               "get_caremblem",
               "get_bottle_3",
               "get_character_3_1",
               "get_chemicalsymbol_3_3",
               "get_character_3_2",
               "get_acid_3",
               "get_birdpart",
               "use_elf_3_2",
               "use_cloackroomkey",
               "use_openedbottle",
               "use_acid_3",
               "use_chemicalsymbol_3_1",
               "use_chemicalsymbol_3_3",
               "use_chemicalsymbol_3_2",
               "use_halfrounddecoration",
               "use_triangledecoration",
               "clk_firebutton",
               "clk_cloackroom_1",
               "clk_cloackroomkey",
               "clk_slidingdoor",
               "get_collect_morph_item_3_5",
               "get_collect_item_3_3",
               "get_collect2_obj_23",
               "get_collect2_obj_24"},
              {"opn_pickuptruck", "win_pickuptruck"},
              {"opn_workshop_3", "see_meeting_3"},
              {"win_fightwithvillain"},
              {"opn_xiaosnewroom", "see_thanks", "see_conversation", "see_outro_3"},
              // Inside the items' close-up views
              {"use_tubepart_3_1",
               "use_tubepart_3_2",
               "use_tubepart_3_3",
               "clk_tube",
               "get_lockdiagram",
               "clk_fannybag",
               "win_mini_ho_fannybag",
               "get_clockhands",
               "use_glue_3_2",
               "use_symbolpiece_3_1",
               "use_symbolpiece_3_2",
               "use_symbolpiece_3_3",
               "get_barsymbol",
               "use_boxkey_3",
               "clk_box",
               "get_flatscrewdriver",
               "use_sliderbutton",
               "clk_electropruner_1",
               "clk_electropruner_2",
               "get_workingelectropruner",
               "use_walletpart_3_1",
               "use_walletpart_3_2",
               "use_walletpart_3_3",
               "clk_wallet_3_note_1",
               "clk_wallet_3_note_2",
               "get_triangledecoration",
               "use_corcscrew",
               "get_openedbottle"},
          },
      .first_rows =
          {
              {"beg_level3"},
              {"opn_xiaosroom"},
              {"see_enterroom"},
              {"see_sophie"},
              {"opn_reasonofinvasion"},
              {"win_reasonofinvasion", "rm_xiaosroom", Prerequisites{{"see_sophie"}}},
              {"see_request"},
              {"get_tubepart_3_1", "rm_xiaosroom", Prerequisites{{"see_request"}}},
              {"get_glue_3", "rm_xiaosroom", Prerequisites{{"see_request"}}},
              {"get_forceps", "rm_xiaosroom", Prerequisites{{"see_request"}}},
              {"use_ruler_3", "rm_xiaosroom", Prerequisites{{"see_request"}}},
              {"get_drawerhandle", "rm_xiaosroom", Prerequisites{{"use_ruler_3"}}},
              {"get_handkerchief", "rm_xiaosroom", Prerequisites{{"use_ruler_3"}}},
              {"use_glue_3", "rm_xiaosroom", Prerequisites{{"get_glue_3"}}},
              {"use_drawerhandle", "rm_xiaosroom", Prerequisites{{"get_drawerhandle", "use_glue_3"}}},
              {"get_tubepart_3_2", "rm_xiaosroom", Prerequisites{{"use_drawerhandle"}}},
              {"use_forceps", "rm_xiaosroom", Prerequisites{{"get_forceps"}}},
              {"get_tubepart_3_3", "rm_xiaosroom", Prerequisites{{"use_forceps"}}},
              {"use_tubepart_3_1", "", Prerequisites{{"get_tubepart_3_1", "see_request"}}},
              {"use_tubepart_3_2", "", Prerequisites{{"get_tubepart_3_2", "see_request"}}},
              {"use_tubepart_3_3", "", Prerequisites{{"get_tubepart_3_3", "see_request"}}},
              {"clk_tube", "", Prerequisites{{"use_tubepart_3_1", "use_tubepart_3_2", "use_tubepart_3_3"}}},
              {"get_lockdiagram", "", Prerequisites{{"clk_tube"}}},
          },
      .last_row = {"get_collect_item_3_3", "rm_entrancehall"},
      .givers =
          {
              {"use_ruler_3", {"beg_level3"}},
              {"use_corcscrew", {"beg_level3"}},
              {"use_elf_3_1", {"beg_level3"}},
              {"use_elf_3_2", {"beg_level3"}},
              {"use_navigator", {"see_instructions"}},
              {"use_clockhands", {"win_mini_ho_fannybag"}},  // the search gives them, not the pick-up
              {"use_pump", {"win_ofbarn"}},
              {"use_sliderbutton", {"win_wonderpond"}},
              {"use_chemicalsymbol_3_2", {"win_pickuptruck"}},
              {"use_glue_3_2", {"get_glue_3", "use_glue_3"}},                  // the tile gives the glue back
              {"use_gatepart_3_1", {"get_gatepart_3_1", "get_gatepart_3_2"}},  // both parts are one item
          },
      .coins =
          {
              {"get_collect2_obj_17", "rm_xiaosroom"},
              {"get_collect2_obj_18", "rm_xiaosroom"},
              {"get_collect2_obj_19", "rm_backyard_3"},
              {"get_collect2_obj_20", "rm_carparkbybar"},
              {"get_collect2_obj_21", "rm_home"},
              {"get_collect2_obj_22", "rm_home"},
              {"get_collect2_obj_23", "rm_entrancehall"},
              {"get_collect2_obj_24", "rm_entrancehall"},
          },
  };
}

// GoogleTest calls Level3Table while it registers the tests, before any of them runs, so the table
// cannot rest on a running game or on a fixture.
INSTANTIATE_TEST_SUITE_P(Level3, WalkthroughTable, testing::Values(Level3Table()));

// The fixture joins GoogleTest's base with the helper that indexes the rows: `rows` keeps the
// table in order, `position` finds a step by its name, and Row, Before and AllBefore answer
// questions about single steps. GoogleTest builds a new fixture for each test, so no test sees
// another's changes.
class Level3Walkthrough : public testing::Test, public WalkthroughOrder {
 protected:
  Level3Walkthrough() : WalkthroughOrder(level3::Walkthrough()) {}
};

// `position` is keyed by the step's name, so a name used in two rows would take one entry and
// leave it smaller than `rows`. The second check therefore shows that every name is used once. A
// step added to the chapter changes the 192 here and needs its name in Level3Table.
TEST_F(Level3Walkthrough, HasOneRowForEachOfTheChaptersSteps) {
  EXPECT_EQ(rows.size(), 192);
  EXPECT_EQ(position.size(), rows.size());
}

// The composite items, by what puts them into the bar, and the steps inside their views: a hint never points into a
// view whose item the player does not hold yet.
TEST_F(Level3Walkthrough, OffersTheStepsInsideAnItemOnlyOnceItIsHeld) {
  // The key is the step after which the player holds the item, and the list holds the steps played
  // in its view. The tube has no pick-up of its own: it comes with see_request, so its steps wait
  // for that scene.
  const std::map<std::string, std::vector<std::string>> inside = {
      {"see_request", {"use_tubepart_3_1", "use_tubepart_3_2", "use_tubepart_3_3", "clk_tube", "get_lockdiagram"}},
      {"get_fannybag", {"clk_fannybag", "win_mini_ho_fannybag"}},
      {"get_symbolbase",
       {"use_glue_3_2", "use_symbolpiece_3_1", "use_symbolpiece_3_2", "use_symbolpiece_3_3", "get_barsymbol"}},
      {"get_boxforscrewdrivers", {"use_boxkey_3", "clk_box", "get_flatscrewdriver"}},
      {"get_electropruner",
       {"use_sliderbutton", "clk_electropruner_1", "clk_electropruner_2", "get_workingelectropruner"}},
      {"get_wallet_3",
       {"use_walletpart_3_1", "use_walletpart_3_2", "use_walletpart_3_3", "clk_wallet_3_note_1", "clk_wallet_3_note_2",
        "get_triangledecoration"}},
      {"get_bottle_3", {"use_corcscrew", "get_openedbottle"}},
  };
  size_t steps = 0;
  for (const auto& [giver, steps_inside] : inside) {
    for (const std::string& step : steps_inside) {
      // An empty location marks a step that belongs to an item and not to a room. It differs from
      // a row with no location at all, which would fail here.
      EXPECT_EQ(Row(step).location, "") << step;
      // AllBefore has to follow the prerequisites through the whole chain. get_lockdiagram names
      // only clk_tube, which names the three uses of the tube's parts, and these name see_request;
      // looking at the direct prerequisites alone would miss the giver.
      EXPECT_TRUE(AllBefore(step).contains(giver)) << step << " waits for " << giver;
      ++steps;
    }
  }
  // And the clock hands' pick-up, which waits for itself.
  size_t rows_inside = 0;
  // The comparison counts as 1 when it holds. A row without a location does not equal the empty
  // string, so it is not counted.
  for (const WalkthroughRow& row : rows) rows_inside += row.location == "";
  // The lists hold 5, 2, 5, 3, 4, 6 and 2 steps, 27 in all, and the clock hands' pick-up makes 28.
  // A new row inside a view fails here until it is added to `inside`, so none can escape the check
  // of its giver.
  EXPECT_EQ(rows_inside, steps + 1);
}

// The bag's search puts the clock hands into the bar; their pick-up is never done, so it is never offered (it waits
// for itself), and their use waits for the search.
TEST_F(Level3Walkthrough, GivesTheClockHandsThroughTheBagsSearch) {
  // The whole list is compared, so any further prerequisite would fail too. A step that waits for
  // itself can never become ready, and that is what keeps the hint away from it.
  EXPECT_EQ(Row("get_clockhands").prerequisites, std::vector<std::string>{"get_clockhands"});
  EXPECT_EQ(Row("use_clockhands").prerequisites, std::vector<std::string>{"win_mini_ho_fannybag"});
  // The pick-up's prerequisites name nothing but itself, so this can hold only through the order
  // of the rows in the table.
  EXPECT_TRUE(Before("win_mini_ho_fannybag", "get_clockhands"));
}

// The map closes the way back for good: nothing but a collectible is left behind a lock.
TEST_F(Level3Walkthrough, LeavesNothingBehindTheMapsLocks) {
  // Each lock is the step that opens the next place, paired with the rooms that can no longer be
  // reached after it. A room added to the chapter belongs in the set of the lock that closes it.
  const std::pair<const char*, std::set<std::string>> locks[] = {
      {"opn_carparkbybar", {"rm_xiaosroom", "rm_backyard_3"}},
      {"opn_home", {"rm_carparkbybar"}},
      {"opn_workshop_3", {"rm_home", "rm_entrancehall"}},
  };
  for (const auto& [lock, locations] : locks) {
    for (const WalkthroughRow& row : rows) {
      // Collectibles may be left behind, and rows without a location belong to no room. The test
      // for a location must stand before the dereference, since reading an empty optional is
      // undefined. Steps in the close-up views have an empty string as place, which is in none of
      // the sets, so they pass by here as well: the player carries those items along.
      if (row.step.starts_with("get_collect") || !row.location || !locations.contains(*row.location)) continue;
      EXPECT_TRUE(Before(row.step, lock)) << row.step << " is left behind " << lock;
    }
  }
}

// Every item that a pick-up gives is used up, by a use of its own name or by the work inside it; only the elf, which
// no pick-up gives, stays.
TEST_F(Level3Walkthrough, UsesUpEveryItemThatItGives) {
  // These pick-ups have no use of the same name to look for, or are spent by work that is named
  // otherwise. Both gate parts become one item, so the second is used up by the first one's step.
  // The composite items are spent in their own views, and for them the entry names a step of that
  // work, such as clk_fannybag for the bag.
  const std::map<std::string, std::string> used_otherwise = {
      {"get_gatepart_3_2", "use_gatepart_3_1"},  {"get_fannybag", "clk_fannybag"},
      {"get_symbolbase", "use_glue_3_2"},        {"get_boxforscrewdrivers", "use_boxkey_3"},
      {"get_electropruner", "use_sliderbutton"}, {"get_wallet_3", "use_walletpart_3_1"},
      {"get_bottle_3", "use_corcscrew"},         {"get_clockhands", "use_clockhands"},
  };
  for (const WalkthroughRow& row : rows) {
    // Steps that do not begin with `get_` give nothing by a pick-up, and collectibles are kept, so
    // neither needs a use.
    if (!row.step.starts_with("get_") || row.step.starts_with("get_collect")) continue;
    const auto other = used_otherwise.find(row.step);
    // Dropping the four characters of `get_` leaves the item's name: get_bell becomes use_bell. A
    // new item whose use is named differently needs an entry in `used_otherwise`, or the lookup
    // below fails.
    const std::string use = other != used_otherwise.end() ? other->second : "use_" + row.step.substr(4);
    EXPECT_TRUE(position.contains(use)) << "nothing uses what " << row.step << " gives";
  }
}

// Two kinds of order are checked. The pairs compare single steps, and the loop after them asks
// that whatever is offered in the car park or the hall waits for the scene that plays there first.
TEST_F(Level3Walkthrough, OrdersTheStoryAsItIsPlayed) {
  // Each place is entered before anything in it is offered, and the story's films come in their order.
  const std::pair<const char*, const char*> in_order[] = {
      {"see_openyard", "opn_backyard_3"},
      {"clk_opncarparkbybar", "opn_carparkbybar"},
      {"see_spacetime_movement", "see_suitable_transport"},
      {"win_navigation", "see_triptohouse"},
      {"see_triptohouse", "opn_home"},
      {"win_entrancedoor", "opn_entrancehall"},
      {"clk_slidingdoor", "opn_workshop_3"},
      {"see_meeting_3", "win_fightwithvillain"},
      {"see_thanks", "see_conversation"},
      {"see_conversation", "see_outro_3"},
  };
  // Each pair is checked by itself, and longer runs are made of pairs that share a step:
  // see_triptohouse stands after win_navigation and before opn_home, and see_conversation lies
  // between see_thanks and see_outro_3.
  for (const auto& [first, second] : in_order) EXPECT_TRUE(Before(first, second)) << first << " before " << second;

  // The car park's press area lies over its gates until its scene has played; the hall's cut-scene plays at entry.
  for (const WalkthroughRow& row : rows) {
    // Collectibles are left out of both rooms' checks, so they need not wait for the scenes.
    if (row.step.starts_with("get_collect")) continue;
    // The steps that open a place are exempt, and so are the two films: see_spacetime_movement
    // comes before see_suitable_transport and cannot wait for it, and the second cannot wait for
    // itself. A row without a location simply compares unequal, so no separate test for one is
    // needed here.
    if (row.location == "rm_carparkbybar" && !row.step.starts_with("opn_") && row.step != "see_spacetime_movement" &&
        row.step != "see_suitable_transport") {
      // A later place in the table would not be enough. What a step waits for is set by its
      // prerequisites, so these must lead back to the scene, directly or through other steps;
      // otherwise the step could be offered while the press area still covers the gates.
      EXPECT_TRUE(AllBefore(row.step).contains("see_suitable_transport")) << row.step;
    }
    // The same rule for the hall, with its entry and the cut-scene itself exempt. A new step in
    // this room needs a prerequisite that leads back to see_workshop.
    if (row.location == "rm_entrancehall" && row.step != "opn_entrancehall" && row.step != "see_workshop") {
      EXPECT_TRUE(AllBefore(row.step).contains("see_workshop")) << row.step;
    }
  }
}

}  // namespace
}  // namespace curio
