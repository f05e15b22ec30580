#pragma once

#include "levels/kit/puzzle_format.h"

namespace curio::level2 {

// The sign plate of the hiding place: twelve fragments on twelve slots. The odd slots are one layer of the plate and
// the even slots the other; fragments 1 to 6 lie on the first and 7 to 12 on the second, and a fragment trades places
// only with one of its own layer.
struct SignPlate {
  static constexpr int FRAGMENTS = 12;
  static constexpr int GROUP_SIZE = 6;

  // One entry for each fragment: the slot that it lies on.
  using Layout = std::array<int, FRAGMENTS>;

  static constexpr Layout START{7, 1, 11, 9, 3, 5, 10, 8, 6, 4, 2, 12};
  static constexpr Layout SOLVED{7, 9, 11, 1, 3, 5, 8, 10, 12, 2, 4, 6};

  static int GroupOf(int fragment) { return fragment <= GROUP_SIZE ? 1 : 2; }
  static int FirstOfGroup(int group) { return group == 1 ? 1 : GROUP_SIZE + 1; }

  int SlotOf(int fragment) const { return Nth(states, fragment); }
  bool IsSolved() const { return states == SOLVED; }

  // The two fragments trade slots, if they are two of one layer.
  bool Swap(int fragment, int other);

  static void Describe(auto& io, auto& plate) { io("states", plate.states, format::PERMUTATION); }
  // Each layer stays on its own slots.
  bool IsSound() const;

  Layout states = START;
};

}  // namespace curio::level2
