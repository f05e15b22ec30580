/*
 * Pins the numbers that a seeded Random gives and how Clock carries a set local time forward by
 * its ticks.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "platform/clock.h"
#include "platform/random.h"

namespace curio {
namespace {

TEST(Random, ASeedFixesTheNumbersForGood) {
  // The published first output of SplitMix64 for the seed 0 is 0xE220A8397B1DCDAF.
  EXPECT_EQ(Random(0).Int(0, 0xFFFF), 0xCDAF);
  // The range holds all 2^32 ints, so the low 32 bits of the output, 0x7B1DCDAF, are added whole
  // to INT_MIN.
  EXPECT_EQ(Random(0).Int(INT_MIN, INT_MAX), INT_MIN + 0x7B1DCDAF);
  // The span is 256, so the top byte picks the whole part: 0xE2 is 226, giving about 236.
  EXPECT_NEAR(Random(0).Real(10, 266), 10 + 0xE2, 1);
}

TEST(Random, EveryOutcomeComesUp) {
  Random random;
  std::set<int> numbers;
  std::set<std::string> orders;
  for (int i = 0; i < 200; ++i) {
    numbers.insert(random.Int(-1, 1));
    std::string letters = "abc";
    random.Shuffle(letters);
    orders.insert(letters);
  }
  EXPECT_EQ(numbers, (std::set{-1, 0, 1}));
  EXPECT_EQ(orders.size(), 6u);
  EXPECT_THROW(random.Pick(std::string()), std::invalid_argument);
}

TEST(Clock, TheWallClockRunsOnGameTime) {
  Clock clock;
  // Time ticked before SetLocal must not count: 23:59:30 plus 45 gives 00:00:15.
  clock.Tick(100);
  clock.SetLocal({2020, 12, 31, 23, 59, 30});
  clock.Tick(45);
  EXPECT_EQ(clock.Local(), (LocalTime{2021, 1, 1, 0, 0, 15}));
}

}  // namespace
}  // namespace curio
