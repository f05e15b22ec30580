// The entry on the mansion's electric lock, without a scene.

#include <gmock/gmock.h>

#include <vector>

#include "levels/levelext/rm_mansion_4/electrolock.h"

namespace curio::levelext {
namespace {

using testing::ElementsAre;
using Entry = Electrolock::Entry;

Electrolock Typed(const std::vector<int>& digits) {
  Electrolock lock;
  for (const int digit : digits) lock.Press(digit);
  return lock;
}

TEST(Electrolock, EachDigitFillsTheNextSlotAndNothingIsTriedBeforeTheFourth) {
  Electrolock lock;
  // A first digit that is not the code's is not turned away on its own.
  EXPECT_EQ(lock.Press(8), Entry::Next);
  EXPECT_EQ(lock.Press(0), Entry::Next);
  EXPECT_EQ(lock.Press(7), Entry::Next);
  EXPECT_EQ(lock.cur_key, 4);
  EXPECT_THAT(lock.state, ElementsAre(8, 0, 7, 0));
}

TEST(Electrolock, AWrongFourthDigitEmptiesEverySlot) {
  for (const std::vector<int>& wrong : std::vector<std::vector<int>>{{1, 9, 7, 3}, {9, 1, 7, 4}, {0, 0, 0, 0}}) {
    Electrolock lock = Typed(wrong);
    EXPECT_EQ(lock.cur_key, 1);
    EXPECT_THAT(lock.state, ElementsAre(0, 0, 0, 0));
  }
  Electrolock lock = Typed({1, 9, 7});
  EXPECT_EQ(lock.Press(5), Entry::Cleared);
  // The next try starts over from the first slot.
  EXPECT_EQ(Typed({1, 9, 7, 5, 1, 9, 7}).cur_key, 4);
}

TEST(Electrolock, TheCodeOpensItAndIsKeptAsItStands) {
  Electrolock lock = Typed({1, 9, 7});
  EXPECT_EQ(lock.Press(4), Entry::Opens);
  EXPECT_EQ(lock.state, Electrolock::CODE);
  EXPECT_EQ(lock.cur_key, 4);
  // A wrong code first does not stand in the way.
  Electrolock again = Typed({2, 2, 2, 2, 1, 9, 7});
  EXPECT_EQ(again.Press(4), Entry::Opens);
}

TEST(Electrolock, ACountPastTheLastSlotIsClearedInsteadOfTried) {
  for (const int cur_key : {0, 5, 9}) {
    Electrolock lock{.state = {1, 9, 7, 4}, .cur_key = cur_key};
    EXPECT_EQ(lock.Press(4), Entry::Cleared) << cur_key;
    EXPECT_EQ(lock.cur_key, 1);
    EXPECT_THAT(lock.state, ElementsAre(0, 0, 0, 0));
  }
}

TEST(Electrolock, TheRecordIsACopyOfTheEntry) {
  Electrolock lock = Typed({1, 9});
  KeypadRecord record = KeypadRecord::Of(lock);
  lock.Press(3);
  EXPECT_TRUE(record.mmg);
  EXPECT_EQ(record.cur_key, 3);
  EXPECT_THAT(record.state, ElementsAre(1, 9, 0, 0));
}

}  // namespace
}  // namespace curio::levelext
