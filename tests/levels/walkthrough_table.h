#pragma once

// What every story chapter's walkthrough must hold: a load replays it from the top, and the hints and the map read its
// order and what each row waits for, so its order is part of the game. A chapter gives its own facts and instantiates
// the checks with INSTANTIATE_TEST_SUITE_P(Name, WalkthroughTable, testing::Values(...)).

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "framework/core/chapter.h"

namespace curio {

struct ChapterWalkthrough {
  std::string chapter;
  std::vector<WalkthroughRow> rows;
  // Every step of the chapter, by the module that completes it.
  std::vector<std::vector<std::string>> steps;
  // The rows that the table must begin with, as they stand, and the step of its last row.
  std::vector<WalkthroughRow> first_rows;
  WalkthroughRow last_row;
  // The uses whose item is not given by a pick-up of the same name, and what gives it.
  std::map<std::string, std::vector<std::string>> givers;
  // Where each coin lies.
  std::map<std::string, std::string> coins;

  friend void PrintTo(const ChapterWalkthrough& walkthrough, std::ostream* out) { *out << walkthrough.chapter; }
};

class WalkthroughTable : public testing::TestWithParam<ChapterWalkthrough> {
 protected:
  WalkthroughTable();

  bool Before(const std::string& first, const std::string& second) const;

  const std::vector<WalkthroughRow>& rows = GetParam().rows;
  std::map<std::string, size_t> position;
};

}  // namespace curio
