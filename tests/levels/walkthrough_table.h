#pragma once

// What every story chapter's walkthrough must hold: a load replays it from the top, and the hints and the map read its
// order and what each row waits for, so its order is part of the game. A chapter gives its own facts and instantiates
// the checks with INSTANTIATE_TEST_SUITE_P(Name, WalkthroughTable, testing::Values(...)).

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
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

// The rows of a walkthrough, with what its checks ask of their order.
class WalkthroughOrder {
 protected:
  explicit WalkthroughOrder(std::vector<WalkthroughRow> rows);

  bool Before(const std::string& first, const std::string& second) const;
  const WalkthroughRow& Row(const std::string& step) const { return rows.at(position.at(step)); }
  // Everything that the row waits for, also through what that waits for.
  std::set<std::string> AllBefore(const std::string& step) const;

  const std::vector<WalkthroughRow> rows;
  std::map<std::string, size_t> position;
};

class WalkthroughTable : public testing::TestWithParam<ChapterWalkthrough>, public WalkthroughOrder {
 protected:
  WalkthroughTable() : WalkthroughOrder(GetParam().rows) {}
};

}  // namespace curio
