#pragma once

#include <array>

namespace curio::level1 {

// The entry of the shed door's code. Keys count from 1, and the tenth bears the zero.
struct DoorCode {
  static constexpr int KEYS = 10;
  static constexpr std::array<int, 4> CODE{3, 10, 7, 5};

  bool IsComplete() const { return cur_key == CODE.size(); }
  // Only while the code is not complete.
  int NextKey() const { return CODE.at(cur_key); }

  // A wrong key starts the entry over, and is no part of the new one.
  void Press(int key) { cur_key = key == NextKey() ? cur_key + 1 : 0; }

  size_t cur_key = 0;  // right keys in a row
};

}  // namespace curio::level1
