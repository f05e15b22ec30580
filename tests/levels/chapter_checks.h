#pragma once

// What a story chapter's start is checked for, whichever chapter it is.

#include <string>
#include <vector>

#include "framework/core/chapter.h"

namespace curio {

struct ProgressRecord;
class TestGame;

// Each widget that the model chapter adds, the game's chapter adds too, and on the same layer.
void ExpectTheWidgetsAndLayersOf(TestGame& model, TestGame& game);

// The chapter loads its modules in this order, so that a later one's hint for a step wins over an earlier one's, and
// lists the walkthrough's steps as they stand.
void ExpectModulesInOrder(const ChapterTable& table, const std::vector<std::string>& order,
                          const std::vector<WalkthroughRow>& walkthrough);

// The chapter's load made a record for every row of the walkthrough and entered the start room.
void ExpectARecordForEveryRow(const ProgressRecord& progress, const std::vector<WalkthroughRow>& walkthrough,
                              const std::string& chapter, const std::string& room);

}  // namespace curio
