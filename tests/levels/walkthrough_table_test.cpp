/*
 * Checks the order and content of a chapter's walkthrough against the facts that the chapter
 * gives. WalkthroughOrder indexes the rows by step, and the tests ask it through Before whether
 * one step comes ahead of another. Each test looks at one rule over the whole table and reports
 * the step that breaks it where it can.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "levels/walkthrough_table.h"

namespace curio {

WalkthroughOrder::WalkthroughOrder(std::vector<WalkthroughRow> rows) : rows(std::move(rows)) {
  // The parameter has the same name and has been moved from, so the member must be read through
  // this. emplace keeps the first row of a step that occurs twice.
  for (size_t row = 0; row < this->rows.size(); ++row) position.emplace(this->rows[row].step, row);
}

// False also where either step has no row, or where both are the same step.
bool WalkthroughOrder::Before(const std::string& first, const std::string& second) const {
  return position.contains(first) && position.contains(second) && position.at(first) < position.at(second);
}

// Walks the prerequisites with a stack. A step is opened only when it is first found, so steps
// that wait for each other do not loop forever. If c waits for b and b for a, the result for c is
// a and b; a step is in its own result only if it is reached again. A step without a row makes Row
// throw.
std::set<std::string> WalkthroughOrder::AllBefore(const std::string& step) const {
  std::set<std::string> found;
  std::vector<std::string> open{step};
  while (!open.empty()) {
    const std::string next = open.back();
    open.pop_back();
    for (const std::string& prerequisite : Row(next).prerequisites.value_or(std::vector<std::string>{}))
      if (found.insert(prerequisite).second) open.push_back(prerequisite);
  }
  return found;
}

namespace {

using testing::ElementsAreArray;

bool IsCollectible(const std::string& step) { return step.starts_with("get_collect"); }

TEST_P(WalkthroughTable, HoldsEveryStepOfTheChapterOnceAndNoOther) {
  std::vector<std::string> expected;
  for (const std::vector<std::string>& module : GetParam().steps)
    expected.insert(expected.end(), module.begin(), module.end());
  // Sorting both lists leaves the order out of the comparison but still shows a missing, extra or
  // repeated step.
  std::ranges::sort(expected);
  std::vector<std::string> steps;
  for (const WalkthroughRow& row : rows) steps.push_back(row.step);
  std::ranges::sort(steps);
  EXPECT_THAT(steps, ElementsAreArray(expected));
}

TEST_P(WalkthroughTable, BeginsAndEndsWithTheGivenRows) {
  const std::vector<WalkthroughRow>& given = GetParam().first_rows;
  // Stops the test on a table that is too short, since the loop and back() below rely on these
  // rows.
  ASSERT_GT(rows.size(), given.size());
  for (size_t row = 0; row < given.size(); ++row) {
    EXPECT_EQ(rows[row].step, given[row].step) << "row " << row + 1;
    EXPECT_EQ(rows[row].location, given[row].location) << given[row].step;
    EXPECT_EQ(rows[row].prerequisites, given[row].prerequisites) << given[row].step;
  }
  const WalkthroughRow& last = GetParam().last_row;
  EXPECT_EQ(rows.back().step, last.step);
  EXPECT_EQ(rows.back().location, last.location);
  EXPECT_EQ(rows.back().prerequisites, last.prerequisites);
}

// A load replays the rows in order, and a hint offers a row only once all that it waits for is done. A step that
// waits for itself is never offered.
TEST_P(WalkthroughTable, WaitsOnlyForEarlierRows) {
  for (const WalkthroughRow& row : rows) {
    for (const std::string& prerequisite : row.prerequisites.value_or(std::vector<std::string>{})) {
      // Before is false for a step and itself, so this one case is passed over.
      if (prerequisite == row.step) continue;
      EXPECT_TRUE(Before(prerequisite, row.step)) << row.step << " waits for " << prerequisite;
    }
  }
}

// Where a row waits for something, it names the place of its hint; the rows that wait for nothing are the story's
// own steps, with no place, and the collectibles, with theirs.
TEST_P(WalkthroughTable, NamesAPlaceExactlyWhereItWaits) {
  for (const WalkthroughRow& row : rows) {
    if (IsCollectible(row.step)) {
      // A collectible must have no list at all; an empty one would fail here.
      EXPECT_EQ(row.prerequisites, std::nullopt) << row.step;
      continue;
    }
    // Place and prerequisites come together or not at all, and a list that is there must name
    // something.
    EXPECT_EQ(row.location.has_value(), row.prerequisites.has_value()) << row.step;
    if (row.prerequisites) {
      EXPECT_FALSE(row.prerequisites->empty()) << row.step;
    }
  }
}

TEST_P(WalkthroughTable, GivesEveryItemBeforeItsUse) {
  const std::map<std::string, std::vector<std::string>>& givers_of = GetParam().givers;
  for (const WalkthroughRow& row : rows) {
    if (!row.step.starts_with("use_")) continue;
    // substr(4) cuts off "use_", so use_key looks for get_key.
    const std::string own_pick_up = "get_" + row.step.substr(4);
    const auto exception = givers_of.find(row.step);
    ASSERT_TRUE(exception != givers_of.end() || position.contains(own_pick_up))
        << "nothing gives the item of " << row.step;
    // Listed givers take the place of the pick-up of the same name, and every one of them must
    // come before the use.
    const std::vector<std::string> givers =
        exception != givers_of.end() ? exception->second : std::vector<std::string>{own_pick_up};
    for (const std::string& giver : givers) EXPECT_TRUE(Before(giver, row.step)) << giver << " before " << row.step;
  }
}

TEST_P(WalkthroughTable, NamesTheLocationOfEveryCoin) {
  const std::map<std::string, std::string>& coins = GetParam().coins;
  std::set<std::string> seen;
  for (const WalkthroughRow& row : rows) {
    if (!row.step.starts_with("get_collect2_obj_")) continue;
    // Must stop the test, because at() on the next line throws for a coin that is not listed.
    ASSERT_TRUE(coins.contains(row.step)) << row.step;
    EXPECT_EQ(row.location, coins.at(row.step)) << row.step;
    seen.insert(row.step);
  }
  // Every coin seen is in the list, so equal sizes mean that each listed coin has a row. The set
  // counts a repeated row once.
  EXPECT_EQ(seen.size(), coins.size());
}

}  // namespace
}  // namespace curio
