#pragma once

// The puzzles that can be played again outside the story, in the order in which the selector offers them.

#include <string>
#include <string_view>

namespace curio {

inline constexpr std::string_view REPLAY_CHAPTER = "levelscr";

inline constexpr std::string_view SEARCH_REPLAYS[] = {
    "ho_appetizing_scr",       "ho_backseat_scr", "ho_nest_scr",        "ho_ofbarn_scr",
    "ho_ofcarriage_scr",       "ho_ofcase_scr",   "ho_ofminibus_scr",   "ho_ofsmallcabinet_scr",
    "ho_oftrailer_scr",        "ho_ofvan_scr",    "ho_pantry_scr",      "ho_pickuptruck_scr",
    "ho_reasonofinvasion_scr", "ho_squirrel_scr", "ho_underground_scr", "ho_wonderpond_scr",
};

inline constexpr std::string_view MINI_GAME_REPLAYS[] = {
    "mg_activation_scr", "mg_bossfight_scr",       "mg_entering_scr", "mg_fieldremoval_scr", "mg_fightwithvillain_scr",
    "mg_navigation_scr", "mg_ofbarrier_scr",       "mg_ofchess_scr",  "mg_ofcomputer_scr",   "mg_screen_scr",
    "mg_stashroom_scr",  "mg_switchboardroom_scr", "mg_water_scr",
};

// The name that a story name has in the puzzle's replay: "scr" follows the second word ("spr_nest_lizard" is
// "spr_nest_scr_lizard"), or takes the place of the number that marks a stem with its chapter ("ho_ofvan_4" is
// "ho_ofvan_scr", "spr_ofvan_4_obj1" is "spr_ofvan_scr_obj1").
std::string ReplayName(std::string_view story_name);

}  // namespace curio
