#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace curio {

class TestGame;

int CountDoneSteps(TestGame& game);

// Checks that a restart gives the player back what they had: the same items, the same things to press, and the same
// things on screen.
class RestartAudit {
 public:
  explicit RestartAudit(TestGame& game) : game_(game) {}

  // Notes the inventory and the places on screen, restarts, and compares the inventory.
  void Restart();
  // Compares the places on screen with what was noted of them. A zone or view has to be opened again first, so call
  // this whenever the game is at rest. Once another step is done, there is nothing to compare with any more.
  void Compare();

 private:
  using Names = std::set<std::string>;

  bool IsAsOpenAsNoted(const std::string& place);
  Names Reopened(const std::string& place, const Names& noted, const Names& usable);
  Names HeldItems();
  void PointAway();
  std::vector<std::string> Places();
  std::map<std::string, Names> UsableByPlace();
  std::map<std::string, Names> DrawnByPlace();

  TestGame& game_;
  std::map<std::string, Names> noted_;
  std::map<std::string, Names> noted_drawn_;
  std::vector<std::string> noted_zones_;  // bottom first
  int steps_done_ = 0;
};

}  // namespace curio
