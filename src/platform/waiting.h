#pragma once

#include <string>
#include <vector>

namespace curio {

// What waits to be saved: written at the next chance, which is every save point, the game going into the background,
// and the close.
struct Waiting {
  bool game = false;     // the game in play of some player, or the choice of the current one
  bool players = false;  // an add, a rename or a delete
  bool options = false;
  // The players shown as added whom the saves do not hold yet: lost at a close that cannot write.
  std::vector<std::string> unsaved_players;

  bool Any() const { return game || players || options; }
};

}  // namespace curio
