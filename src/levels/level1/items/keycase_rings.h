#pragma once

#include "levels/kit/puzzle_format.h"

namespace curio::level1 {

// The key case's lock: eight pieces that slide between a fixed outer ring and an inner one that turns. Directions count
// from 1, clockwise from the left, and do not turn with the ring.
struct KeycaseRings {
  static constexpr int SLOTS = 8;
  static constexpr int EMPTY = 0;

  // The piece that faces each direction.
  using Ring = std::array<int, SLOTS>;
  enum class Side { Left, Right };
  enum class Slide { In, Out, Blocked };

  static constexpr Ring current_init{4, 7, 2, 8, 1, 3, 6, 5};
  static constexpr Ring wins{1, 2, 3, 4, 5, 6, 7, 8};
  static KeycaseRings Solved() { return {.state_1 = {}, .state_2 = wins}; }

  // The direction that a piece faces, in either ring.
  int KeycaseFind(int piece) const;
  // Which of the inner ring's own slots faces a direction.
  int RingSlot(int direction) const;
  bool KeycaseCheck() const { return state_2 == wins; }

  // Moves a piece across to the other ring, unless another stands there.
  Slide Cross(int piece);
  void Turn(Side side);

  static void Describe(auto& io, auto& rings) {
    constexpr format::ArrayOf<format::Whole> RING{{EMPTY, SLOTS}};
    io("state_1", rings.state_1, RING);
    io("state_2", rings.state_2, RING);
    io("current_ang", rings.current_ang, format::Whole{1, SLOTS});
  }
  bool IsSound() const;

  Ring state_1 = current_init;  // outer
  Ring state_2{};               // inner
  int current_ang = 1;          // the direction that the inner ring's first slot faces
};

}  // namespace curio::level1
