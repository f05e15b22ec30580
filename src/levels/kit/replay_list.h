#pragma once

// The puzzles that can be played again outside the story, in the order in which the selector offers them.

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

}  // namespace curio
