// The rules of the mansion door's disc lock, without a scene.

#include <gmock/gmock.h>

#include <deque>
#include <set>
#include <unordered_set>

#include "levels/levelext/mg_entering/disc_lock.h"

namespace curio::levelext {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

// The directions that TurnCentre takes.
constexpr int RIGHT = +1;
constexpr int LEFT = -1;

TEST(DiscLock, ADiscTurnMovesItsChipsOnAndItsPositionReadsTheNext) {
  DiscLock lock;
  lock.TurnDisc(1);
  EXPECT_EQ(lock.At(1, DiscLock::TOP_LEFT), (DiscLock::Chip{3, 5}));
  EXPECT_EQ(lock.At(1, DiscLock::BOT), (DiscLock::Chip{2, 4}));
  EXPECT_THAT(lock.chips, ElementsAre(4, 4, 3));
  EXPECT_TRUE(lock.IsSound());
  lock.TurnDisc(1);
  lock.TurnDisc(1);
  EXPECT_EQ(lock.round_child, DiscLock::FIRST_DISCS);
  EXPECT_THAT(lock.chips, ElementsAre(5, 4, 3));
  // A disc's angle is not set back after a full round of three turns, unlike the centre's, which
  // is 0 again after its third.
  EXPECT_THAT(lock.ang[0], DoubleNear(-6.27999, 1e-9));
}

TEST(DiscLock, ACentreTurnMovesTheDiscsOnAndKeepsWhatThePositionsShow) {
  for (const int direction : {RIGHT, LEFT}) {
    DiscLock lock;
    // Turning a disc first makes the centre carry an arrangement other than the starting one.
    lock.TurnDisc(2);
    const DiscLock before = lock;
    lock.TurnCentre(direction);
    EXPECT_EQ(lock.chips, before.chips);
    EXPECT_EQ(lock.round_chips, direction == RIGHT ? (std::array{3, 1, 2}) : (std::array{2, 3, 1}));
    EXPECT_TRUE(lock.IsSound()) << direction;
    // With the turn above, these two make a full round, which must restore both the order of the
    // discs and their chips.
    lock.TurnCentre(direction);
    lock.TurnCentre(direction);
    // The third turn passes the bound and the centre is at rest again.
    EXPECT_EQ(lock.ang[3], 0);
    EXPECT_EQ(lock.round_chips, before.round_chips);
    EXPECT_EQ(lock.round_child, before.round_child);
  }
}

TEST(DiscLock, TheCodeOpensInSevenPressesAndNotBefore) {
  DiscLock lock;
  const std::vector<int> presses{1, 3, 3, 0, 1, 2, 3};  // 0 turns the centre to the right
  for (size_t press = 0; press < presses.size(); ++press) {
    // Checked ahead of every press, so an arrangement that opens the lock too early fails with the
    // number of presses made.
    EXPECT_FALSE(lock.IsOpen()) << press;
    if (presses[press] == 0) {
      lock.TurnCentre(RIGHT);
    } else {
      lock.TurnDisc(presses[press]);
    }
    EXPECT_TRUE(lock.IsSound());
  }
  EXPECT_TRUE(lock.IsOpen());
  EXPECT_THAT(lock.chips, ElementsAre(3, 1, 2));
}

// Every arrangement that the turns can reach, and the codes that they show. What comes next depends only on the
// order of the discs and the images in their slots.
TEST(DiscLock, EveryCodeThatTheImagesAllowCanBeReached) {
  // Packs the order as base 4 digits and the images as base 8 digits, so different arrangements
  // get different keys while discs stay below 4 and images below 8. The order 1, 2, 3 alone gives
  // (1 * 4 + 2) * 4 + 3 = 27. Sprites and angles are left out, so locks that differ only there
  // count as one.
  const auto key = [](const DiscLock& lock) {
    uint64_t key = 0;
    for (const int disc : lock.round_chips) key = key * 4 + static_cast<uint64_t>(disc);
    for (const DiscLock::Disc& disc : lock.round_child) {
      for (const DiscLock::Chip& chip : disc) key = key * 8 + static_cast<uint64_t>(chip.image);
    }
    return key;
  };
  std::unordered_set<uint64_t> seen{key(DiscLock{})};
  std::set<std::array<int, 3>> shown;
  std::deque<DiscLock> open{DiscLock{}};
  while (!open.empty()) {
    const DiscLock lock = open.front();
    open.pop_front();
    shown.insert(lock.chips);
    // Move 0 is the centre and the others are the discs. Turning right is enough: two right turns
    // take 1, 2, 3 through 3, 1, 2 to 2, 3, 1, the order that one left turn gives.
    for (int move = 0; move <= DiscLock::DISCS; ++move) {
      DiscLock next = lock;
      move == 0 ? next.TurnCentre(RIGHT) : next.TurnDisc(move);
      if (seen.insert(key(next)).second) open.push_back(next);
    }
  }
  // Counts different codes, not arrangements, since many arrangements can show the same three
  // images.
  EXPECT_EQ(shown.size(), 165u);
  EXPECT_TRUE(shown.contains(DiscLock::CODE));
}

TEST(DiscLock, TheSolvedDiscsShowTheCodeAtHome) {
  DiscLock lock;
  lock.round_child = DiscLock::SOLVED_DISCS;
  // The shown images are stored apart from the discs, so both must be set together or IsSound
  // fails.
  lock.chips = DiscLock::CODE;
  EXPECT_TRUE(lock.IsSound());
  EXPECT_TRUE(lock.IsOpen());
}

// Each lock breaks one rule: a sprite that appears twice, an image foreign to its disc, a shown
// image that differs from the disc's, and a key position that has moved.
TEST(DiscLock, ASavedLockMustAgreeWithItself) {
  DiscLock twice;
  twice.round_child[0][1].sprite = 1;
  DiscLock wrong_mix;
  wrong_mix.round_child[0][0].image = 6;
  DiscLock shows_other;
  shows_other.chips[0] = 1;
  DiscLock moved_key;
  moved_key.keys[0] = DiscLock::TOP_LEFT;
  for (const DiscLock& lock : {twice, wrong_mix, shows_other, moved_key}) EXPECT_FALSE(lock.IsSound());
}

}  // namespace
}  // namespace curio::levelext
