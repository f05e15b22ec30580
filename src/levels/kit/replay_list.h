#pragma once

// The puzzles that can be played again outside the story, and the names that they have there.

#include <string>
#include <string_view>
#include <vector>

namespace curio {

struct ModuleTable;

inline constexpr std::string_view REPLAY_CHAPTER = "levelscr";

// The replays of the game's chapters that the selector offers, in its order: the hidden-object scenes and the
// mini-games. Each chapter declares its own in its entry.
std::vector<std::string> SearchReplays(const ModuleTable& modules);
std::vector<std::string> MiniGameReplays(const ModuleTable& modules);

// The name that a story name has in the puzzle's replay: "scr" follows the second word ("spr_nest_lizard" is
// "spr_nest_scr_lizard"), or takes the place of the number that marks a stem with its chapter ("ho_ofvan_4" is
// "ho_ofvan_scr", "spr_ofvan_4_obj1" is "spr_ofvan_scr_obj1").
std::string ReplayName(std::string_view story_name);

}  // namespace curio
