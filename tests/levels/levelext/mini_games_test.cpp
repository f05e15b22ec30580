// The bonus chapter's mini-games, whose records its own progress keeps, where a test must arrange what a player
// cannot: a damaged record.

#include "levels/story_mini_game.h"

namespace curio {
namespace {

using LevelextMiniGame = StoryMiniGame;

TEST_F(LevelextMiniGame, DamagedRecordsStartAfresh) {
  const std::string no_signs = "[[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0]]";
  const DamagedRecords computer[] = {
      {"ofcomputer",
       R"({"signs": {"state": 1, "done": )" + no_signs + "}}",
       {R"({"signs": {"state": 7, "done": )" + no_signs + "}}", R"({"signs": {"state": 1, "done": [[0,0,0]]}})",
        // The second card is current, though none of the first card's signs is found.
        R"({"signs": {"state": 2, "done": )" + no_signs + "}}"}},
  };
  const DamagedRecords water[] = {
      {"water",
       R"({"state": {"first": false, "pos": [7, 1], "light": [3, 3, 1, 2, 1, 1], "signs": [-1, -1, 1, 1, 1, 1]}})",
       {R"({"state": {"first": false, "pos": [0, 1], "light": [3, 3, 1, 2, 1, 1], "signs": [-1, -1, 1, 1, 1, 1]}})",
        R"({"state": {"first": false, "pos": [7, 1], "light": [3, 3, 1, 4, 1, 1], "signs": [-1, -1, 1, 1, 1, 1]}})",
        R"({"state": 7})"}},
  };
  game.Play("start levelext\n settle");
  ExpectDamagedRecordsStartAfresh("rm_xiaosstudy", computer, {}, ProgressType::Ext);
  ExpectDamagedRecordsStartAfresh("rm_darkgate", water, {}, ProgressType::Ext);
}

}  // namespace
}  // namespace curio
