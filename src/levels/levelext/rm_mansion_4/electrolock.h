#pragma once

#include <array>

#include "levels/kit/puzzle_format.h"

namespace curio::levelext {

// The entry on the electric lock's keypad: four slots, filled one by one, and tried once the fourth is in. A wrong code
// empties the slots; nothing is tried before. The code is written on the paper that the ink developer brings out.
struct Electrolock {
  static constexpr int SLOTS = 4;
  static constexpr std::array<int, SLOTS> CODE{1, 9, 7, 4};

  enum class Entry { Next, Cleared, Opens };

  // The digit goes into the slot that is next. The slot's text shows it even when the entry is cleared at once.
  Entry Press(int digit);
  void Clear() { *this = {}; }

  // 0 stands for an empty slot as well as for the digit.
  std::array<int, SLOTS> state{};
  int cur_key = 1;  // the slot that the next digit fills
};

// What the keypad writes into the record of its win step: a copy of the entry, and that there is one.
struct KeypadRecord {
  bool mmg = true;
  int cur_key = 1;
  std::array<int, Electrolock::SLOTS> state{};

  static KeypadRecord Of(const Electrolock& entry) { return {.cur_key = entry.cur_key, .state = entry.state}; }

  static void Describe(auto& io, auto& record) {
    io("mmg", record.mmg, format::FLAG);
    io("cur_key", record.cur_key, format::Whole{1, Electrolock::SLOTS});
    io("state", record.state, format::ArrayOf<format::Whole>{{0, 9}});
  }
};

}  // namespace curio::levelext
