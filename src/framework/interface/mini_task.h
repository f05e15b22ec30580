#pragma once

// The rows of a small search, which runs inside a zoom zone.

#include <string>
#include <vector>

namespace curio {

// Objects that a hint points at together, while `subroom` is the open zone (none when empty).
struct MiniHintGroup {
  std::vector<std::string> objects;
  std::string subroom = {};
};

struct MiniTask {
  std::string name;
  int count = 1;  // objects still to find
  bool marked = false;
  std::vector<MiniHintGroup> hint = {};
};

}  // namespace curio
