#pragma once

// Presses the hint button in a search and tells what the hint pointed at: its objects, or "nothing" where it found
// none.

#include <string>
#include <vector>

namespace curio {

class TestGame;

class SearchHint {
 public:
  explicit SearchHint(TestGame& game) : game_(game) {}

  // Listens to the level in play; a level switch ends that.
  void Watch();
  std::vector<std::string> Press();

 private:
  TestGame& game_;
  std::vector<std::string> pointed_;
};

}  // namespace curio
