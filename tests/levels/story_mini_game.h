#pragma once

// For tests of a story chapter's mini-games that must arrange what a player cannot: a damaged record, or a save made
// at an awkward moment.

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/profile_state.h"
#include "runner/test_game.h"

namespace curio {

// A mini-game's fresh fields, and damages that are each laid over them.
struct DamagedRecords {
  std::string puzzle;
  std::string fresh;
  std::vector<std::string> damaged;
};

class StoryMiniGame : public testing::Test {
 protected:
  StoryMiniGame() { game.mode = GameMode::Advanced; }

  void Reload();
  StepRecord& Step(std::string_view step, ProgressType type = ProgressType::Std);
  int CountedWins();

  // Each damaged record, saved while the player stands in the room and found on entering its mini-game, starts
  // afresh. What the entry waits for is done to the record in `prepare`. The records are those of `progress`: a
  // chapter that carries on the bonus chapter's progress keeps its puzzles' in ProgressType::Ext.
  void ExpectDamagedRecordsStartAfresh(const std::string& room, std::span<const DamagedRecords> cases,
                                       const std::function<void()>& prepare = {},
                                       ProgressType progress = ProgressType::Std);

  TestGame game;
};

}  // namespace curio
