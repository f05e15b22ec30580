#pragma once

// A puzzle that lies in a zone of a location or in the close-up view of a composite item, and is played there. Its
// owner lists it with StoryLocation::PuzzleIn or CompositeItems::PuzzleIn, which show and hide its buttons, restore its
// board at a load, and send the skip and reset buttons to it by its win step.

#include <string>
#include <vector>

#include "levels/kit/action.h"

namespace curio {

struct PlacedPuzzle {
  std::string name;  // "casket": the win step is "win_casket", and the rules' buttons and stopwatch go by the name
  // Lays the saved board out: at a load, in the zone or view (or `restore_in`), while the step is under way.
  Action restore = {};
  Action skip = {};
  Action reset = {};
  // Saves the start position unless one is saved: at every opening of the zone, before the buttons show.
  Action save_start = {};
  // Without them the puzzle shows no info, reset and skip buttons, runs no stopwatch, and takes no skip or reset.
  bool buttons = true;
  std::string restore_in = {};  // another zone whose opening waits for the restore, such as the one around the puzzle's

  std::string WinStep() const { return "win_" + name; }
  // When the puzzle is ready to play and not won: shows the buttons, and the first showing marks the step started; a
  // puzzle without buttons is only marked started. In a close-up view, once the view has opened; its closing hides
  // the buttons by itself.
  Action Enter(Condition ready = {}) const;
  // Restores the board unless the puzzle is won.
  Action RestoreUnlessWon() const;
};

// The puzzles of one owner, found by their win steps.
class PuzzleRoutes {
 public:
  void Add(const PlacedPuzzle& puzzle);
  // Each does nothing for a step that no listed puzzle wins.
  void Skip(World& world, std::string_view step) const;
  void Reset(World& world, std::string_view step) const;

 private:
  const PlacedPuzzle* Find(std::string_view step) const;

  std::vector<PlacedPuzzle> puzzles_;
};

}  // namespace curio
