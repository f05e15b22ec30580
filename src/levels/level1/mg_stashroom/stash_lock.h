#pragma once

// The two locks of the hall's stash, one behind the other.

#include <optional>
#include <vector>

#include "levels/kit/puzzle_format.h"

namespace curio::level1 {

// Six chips, each of which moves a token along a track. They act in slot order, and no move may end on a trap.
struct ChipTrack {
  static constexpr int CHIPS = 6;
  static constexpr int POINTS = 15;
  static constexpr int START = 2;
  static constexpr int GOAL = 14;
  static constexpr std::array TRAPS{1, 6, 8, 12, 15};

  struct Walk {
    std::vector<std::vector<int>> moves;  // the points stepped on, for each chip that acted
    std::optional<int> trap;              // none if it reached the goal
  };

  int SlotOf(int chip) const { return PlaceOf(order, chip); }
  void Exchange(int chip, int other) { std::swap(Nth(order, SlotOf(chip)), Nth(order, SlotOf(other))); }
  Walk Run() const;

  std::array<int, CHIPS> order{5, 6, 3, 1, 2, 4};  // the chip in each slot
};

// Twelve parts to be brought into reverse order, two at a time.
struct PartRing {
  static constexpr int PARTS = 12;

  static PartRing Solved();

  int PositionOf(int part) const { return PlaceOf(order, part); }
  void Exchange(int part, int other) { std::swap(Nth(order, PositionOf(part)), Nth(order, PositionOf(other))); }
  bool IsSolved() const { return order == Solved().order; }

  std::array<int, PARTS> order{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};  // the part at each position
};

struct StashLock {
  static void Describe(auto& io, auto& lock) {
    using namespace format;
    io("first", lock.cover_open, FLAG);
    io("mmg1", lock.track, Record{[](auto& field, auto& track) { field("numstate", track.order, PERMUTATION); }});
    io("mmg2", lock.ring, Record{[](auto& field, auto& ring) { field("state", ring.order, PERMUTATION); }});
  }

  bool cover_open = false;
  ChipTrack track;
  PartRing ring;
};

}  // namespace curio::level1
