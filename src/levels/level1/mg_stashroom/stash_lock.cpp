#include "levels/level1/mg_stashroom/stash_lock.h"

namespace curio::level1 {
namespace {

// They add up to the way from the start to the goal, so a walk that meets no trap always arrives.
constexpr std::array<int, ChipTrack::CHIPS> CHIP_MOVES{+5, +3, -3, +6, -1, +2};

}  // namespace

ChipTrack::Walk ChipTrack::Run() const {
  Walk walk;
  int point = START;
  for (const int chip : order) {
    // Both ends of the track are traps, and catch a token that would run off it.
    const int end = std::clamp(point + Nth(CHIP_MOVES, chip), 1, POINTS);
    std::vector<int>& steps = walk.moves.emplace_back();
    while (point != end) steps.push_back(point += end > point ? 1 : -1);

    if (PlaceOf(TRAPS, point) != 0) walk.trap = point;
    if (walk.trap || point == GOAL) break;
  }
  return walk;
}

PartRing PartRing::Solved() {
  PartRing ring;
  std::reverse(ring.order.begin(), ring.order.end());
  return ring;
}

}  // namespace curio::level1
