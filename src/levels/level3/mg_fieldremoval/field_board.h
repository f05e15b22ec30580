#pragma once

#include "levels/kit/puzzle_format.h"
#include "platform/geometry.h"

namespace curio::level3 {

// The force field's lock: five parts on ten slots. Five slots hold the parts at the start; each of the other five
// wants one part, the number printed on its marker. Solved when every part stands on its own slot.
struct FieldBoard {
  static constexpr int SLOTS = 10;
  static constexpr int PARTS = 5;
  using Layout = std::array<int, SLOTS>;  // the part on each slot, 0 for none

  static constexpr Layout START{2, 0, 0, 1, 0, 0, 4, 0, 5, 3};
  static constexpr Layout GOAL{0, 3, 1, 0, 5, 2, 0, 4, 0, 0};
  // Where the slots stand, in game units; the parts always rest exactly on one of them.
  static constexpr std::array<Vec2, SLOTS> COORDS{{{148, 368},
                                                   {402, 298},
                                                   {614, 298},
                                                   {872, 368},
                                                   {402, 445},
                                                   {737, 452},
                                                   {180, 546},
                                                   {351, 556},
                                                   {506, 560},
                                                   {838, 547}}};

  static bool IsTarget(int slot) { return Nth(GOAL, slot) != 0; }
  static int GoalOf(int slot) { return Nth(GOAL, slot); }
  // The slot that stands exactly at a place, 0 for none.
  static int SlotAt(Vec2 place);

  int PartOn(int slot) const { return Nth(state, slot); }
  bool IsRight(int slot) const { return IsTarget(slot) && PartOn(slot) == GoalOf(slot); }
  // What the slot should hold, and does: its own part, or nothing on a start slot.
  bool IsAsWanted(int slot) const { return PartOn(slot) == GoalOf(slot); }
  bool IsSolved() const { return state == GOAL; }

  static void Describe(auto& io, auto& board) { io("state", board.state, format::ArrayOf<format::Whole>{{0, PARTS}}); }
  // Every part stands on exactly one slot.
  bool IsSound() const;

  Layout state = START;
};

}  // namespace curio::level3
