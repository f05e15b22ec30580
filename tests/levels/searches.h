#pragma once

// What holds for every hidden-object scene of a story chapter, played from the moves of its walkthrough. A chapter
// lists its searches and instantiates the checks with
// INSTANTIATE_TEST_SUITE_P(Name, StorySearches, testing::ValuesIn(InChapter(...)), testing::PrintToStringParamName()).

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "framework/core/profile_state.h"
#include "runner/test_game.h"

namespace curio {

struct StorySearch {
  std::string name;
  std::string room;
  std::string reward;      // none where the search ends without a dialog
  bool own_fields = true;  // beside its finds
  // What else can be wrong with its record, beside what can be wrong with every one.
  std::vector<std::function<void(StepRecord&)>> damages = {};
  // The moves that its replay wants after one of the story's, in the replay's names.
  std::function<std::vector<std::string>(const std::string& move)> in_replay_after = {};
  // Filled by InChapter: the walkthroughs' folder and the chapter that starts the story.
  std::string level = {};
  std::string start = {};

  friend void PrintTo(const StorySearch& search, std::ostream* out) { *out << search.name; }
};

std::vector<StorySearch> InChapter(const std::string& level, const std::string& start,
                                   std::vector<StorySearch> searches);

class StorySearches : public testing::TestWithParam<StorySearch> {
 protected:
  StorySearches() { game.mode = GameMode::Advanced; }

  // All but the click that closes the completion dialog.
  std::vector<std::string> Moves() const;
  // The same in the replay's names.
  std::vector<std::string> ReplayMoves() const;
  bool HasDialog() const { return !GetParam().reward.empty(); }

  void EnterStory();
  void Reload();
  StepRecord& Record();
  void ExpectWin();

  const std::string name = GetParam().name;
  TestGame game;
};

// What the hint of the search in play shows.
std::vector<std::string> HintedObjects(TestGame& game);

}  // namespace curio
