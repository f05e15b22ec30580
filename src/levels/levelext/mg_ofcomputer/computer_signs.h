#pragma once

#include <array>

#include "levels/kit/puzzle_format.h"
#include "platform/geometry.h"

namespace curio::levelext {

// The computer's screen: fifteen signs scattered over a board, and five task cards of three signs each. The signs of
// the current card are found in any order; a sign of no other card counts, and a wrong one forgets the card's finds.
// Each card has a layout of its own, in which every sign stands on a spot of its own.
struct ComputerSigns {
  static constexpr int SIGNS = 15;
  static constexpr int TASKS = 5;
  static constexpr int PER_TASK = 3;
  // The state once the fifth card is done.
  static constexpr int FINISHED = TASKS + 1;

  // The sign that stands in each slot of every layout.
  static constexpr std::array<int, SIGNS> SLOT_SIGNS{15, 2, 11, 10, 8, 14, 7, 5, 9, 4, 3, 13, 12, 6, 1};
  // By task, the spot of each slot.
  static const std::array<std::array<Vec2, SIGNS>, TASKS> LAYOUTS;
  // Where the cards stand while none is enlarged; the current one's neighbours give it room.
  static constexpr std::array<double, TASKS> CARD_BASE{340, 435, 530, 625, 720};
  static constexpr double CARD_ROOM = 25;

  // The place-th sign of the task's card: task 1 has 1, 2 and 3.
  static int SignOf(int task, int place) { return PER_TASK * (task - 1) + place; }
  // Its place on the card, 0 for a sign of another card.
  static int PlaceOnCard(int task, int sign);
  static Vec2 SpotOf(int task, int sign);
  // Where the card stands while the task is current.
  static double CardX(int task, int card);

  bool IsSolved(int task) const;
  // Enters a right sign; the card's last one moves the state on.
  void Find(int task, int sign);
  // A wrong sign: the task starts again.
  void Forget(int task);

  // Cards before the current one are solved, later ones untouched, and each entry holds its own sign or nothing.
  bool IsSound() const;

  static void Describe(auto& io, auto& board) { io("signs", board, format::Record<DescribeSigns>{}); }

  int state = 1;
  // By task and place: the sign once found, 0 before.
  std::array<std::array<int, PER_TASK>, TASKS> done{};

 private:
  struct DescribeSigns {
    void operator()(auto& io, auto& board) const {
      io("state", board.state, format::Whole{1, FINISHED});
      io("done", board.done, format::ArrayOf<format::ArrayOf<format::Whole>>{{{0, SIGNS}}});
    }
  };
};

}  // namespace curio::levelext
