// The sign plate's rules, without a scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>

#include "levels/level2/rm_hidingplace/sign_plate.h"

namespace curio::level2 {
namespace {

using Swap = std::pair<int, int>;
// The pairs share no fragment, so no swap disturbs another. Fragments 1, 3, 5 and 6 start where
// they belong.
constexpr std::array<Swap, 4> SOLUTION{{{2, 4}, {7, 8}, {9, 12}, {10, 11}}};

TEST(SignPlate, TheFourSwapsSolveItInAnyOrderAndOnlyTheLastOne) {
  // next_permutation stops when it comes back to ascending order, so only a start in that order
  // visits all 24.
  std::array<int, 4> order{0, 1, 2, 3};
  do {
    SignPlate plate;
    for (size_t n = 0; n < order.size(); ++n) {
      EXPECT_FALSE(plate.IsSolved());
      const Swap swap = SOLUTION.at(static_cast<size_t>(order.at(n)));
      ASSERT_TRUE(plate.Swap(swap.first, swap.second));
      EXPECT_TRUE(plate.IsSound());
    }
    EXPECT_TRUE(plate.IsSolved());
  } while (std::next_permutation(order.begin(), order.end()));
}

// Fragments 1 to 6 form one layer and 7 to 12 the other. A fragment cannot trade with itself
// either, and a refused swap leaves the layout untouched.
TEST(SignPlate, AFragmentTradesOnlyWithAnotherOfItsLayer) {
  const Swap refused[] = {{1, 7}, {6, 12}, {12, 1}, {3, 3}};
  for (const auto& [fragment, other] : refused) {
    SignPlate plate;
    EXPECT_FALSE(plate.Swap(fragment, other)) << fragment << " " << other;
    EXPECT_EQ(plate.states, SignPlate::START);
  }
  SignPlate plate;
  EXPECT_TRUE(plate.Swap(12, 7));
  // The two exchange slots: 7 started on slot 10 and 12 on slot 12.
  EXPECT_EQ(plate.SlotOf(12), 10);
  EXPECT_EQ(plate.SlotOf(7), 12);
}

// A saved layout that puts a fragment on the other layer's slots could never be solved.
TEST(SignPlate, EachLayerKeepsToItsOwnSlots) {
  EXPECT_TRUE(SignPlate{}.IsSound());
  EXPECT_TRUE(SignPlate{.states = SignPlate::SOLVED}.IsSound());
  SignPlate crossed;
  // The entries are the slots of fragments 1 and 7. Each slot is still taken exactly once, so only
  // the check of the layers can refuse this layout.
  std::swap(crossed.states.at(0), crossed.states.at(6));
  EXPECT_FALSE(crossed.IsSound());
}

}  // namespace
}  // namespace curio::level2
