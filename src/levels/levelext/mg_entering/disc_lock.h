#pragma once

#include <array>

#include "levels/kit/puzzle_format.h"

namespace curio::levelext {

// The mansion door's lock: a centre disc carrying three small discs of three chips each. Each of the three positions
// round the centre reads the chip of its disc that faces the middle, and the lock opens on a code of three images.
struct DiscLock {
  static constexpr int DISCS = 3;  // also the positions, and the chips of a disc
  static constexpr int IMAGES = 6;
  // A third of a turn, a little short of it.
  static constexpr double STEP = 2.09333;
  static constexpr double FULL_TURN = 6.27;

  // Where a chip stands on its disc, seen with the centre at rest.
  enum Slot { TOP_LEFT, TOP_RIGHT, BOT };
  static constexpr format::OneOf<3> SLOT_NAMES{{"top_left", "top_right", "bot"}};

  struct Chip {
    int sprite;  // 1 to 3, the chip object of its disc
    int image;   // 1 to 6
    auto operator<=>(const Chip&) const = default;
  };
  using Disc = std::array<Chip, 3>;  // by slot

  static constexpr std::array<Slot, DISCS> KEYS{BOT, TOP_RIGHT, TOP_LEFT};
  static constexpr std::array<double, DISCS + 1> HOME_ANGLES{0, -STEP, STEP, 0};
  // The images that positions 1 to 3 must show.
  static constexpr std::array<int, DISCS> CODE{3, 1, 2};
  static constexpr std::array<Disc, DISCS> FIRST_DISCS{{
      {{{1, 1}, {2, 4}, {3, 5}}},
      {{{1, 2}, {2, 4}, {3, 6}}},
      {{{1, 3}, {2, 5}, {3, 6}}},
  }};
  // What a skip shows once every disc is home: the code where it counts, and the same mix of images.
  static constexpr std::array<Disc, DISCS> SOLVED_DISCS{{
      {{{1, 4}, {2, 5}, {3, 3}}},
      {{{1, 4}, {2, 1}, {3, 6}}},
      {{{1, 2}, {2, 5}, {3, 6}}},
  }};

  // The position that the disc stands at.
  int PositionOf(int disc) const { return PlaceOf(round_chips, disc); }
  // The image that a position shows.
  int Shown(int position) const { return Nth(chips, position); }
  // The chip of the disc that stands in a slot.
  const Chip& At(int disc, Slot slot) const { return Nth(round_child, disc).at(slot); }

  // A third of a turn of one disc, clockwise: its chips move a slot on, and its position reads the next.
  void TurnDisc(int disc);
  // A third of a turn of the centre, counter-clockwise for +1: every disc moves a position on and takes over the image
  // that its new position showed, so the images shown stay as they were.
  void TurnCentre(int direction);
  bool IsOpen() const { return chips == CODE; }

  bool IsSound() const;

  static void Describe(auto& io, auto& lock) {
    using namespace format;
    io("keys", lock.keys, ArrayOf<OneOf<3>>{SLOT_NAMES});
    io("round_chips", lock.round_chips, PERMUTATION);
    io("chips", lock.chips, ArrayOf<Whole>{{1, IMAGES}});
    io("round_child", lock.round_child, ArrayOf<Record<DescribeDisc>>{});
    io("ang", lock.ang, ArrayOf<Real>{{-1e9, 1e9}});
  }

  std::array<Slot, DISCS> keys = KEYS;
  std::array<int, DISCS> round_chips{1, 2, 3};
  std::array<int, DISCS> chips{5, 4, 3};
  std::array<Disc, DISCS> round_child = FIRST_DISCS;
  // Discs 1 to 3, then the centre. A disc's angle only ever goes down; the centre's stays within a turn.
  std::array<double, DISCS + 1> ang = HOME_ANGLES;

 private:
  struct DescribeDisc {
    void operator()(auto& io, auto& disc) const {
      for (const Slot slot : {TOP_LEFT, TOP_RIGHT, BOT}) {
        io(SLOT_NAMES.names.at(slot), disc.at(slot), format::Record<DescribeChip>{});
      }
    }
  };
  struct DescribeChip {
    void operator()(auto& io, auto& chip) const {
      io("chip", chip.sprite, format::Whole{1, DISCS});
      io("image", chip.image, format::Whole{1, IMAGES});
    }
  };
};

}  // namespace curio::levelext
