#pragma once

// A puzzle that lies in a zone of a location or in the close-up view of a composite item, and is played there. Its
// owner lists it with StoryLocation::PuzzleIn or CompositeItems::PuzzleIn, which show and hide its buttons, restore its
// board at a load, and send the skip and reset buttons to it by its win step.

#include <optional>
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
  // Whether the zone or view that it is played in is open, or opening. Its owner's PuzzleIn sets it.
  std::optional<Condition> place_open = {};

  std::string WinStep() const { return "win_" + name; }
  // When the puzzle is ready to play and not won: shows the buttons, and the first showing marks the step started; a
  // puzzle without buttons is only marked started. In a close-up view, once the view has opened; its closing hides
  // the buttons by itself. On a phone the back key can close the zone or view while the step that brings the puzzle
  // up plays: the step is then only marked started, and the next opening shows the buttons.
  Action Enter(Condition ready = {}) const;
  // For what else goes with the buttons, such as a touch screen's drag gesture turned off.
  Condition PlayedNow() const;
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
  const PlacedPuzzle* Find(std::string_view step) const;

 private:
  std::vector<PlacedPuzzle> puzzles_;
};

}  // namespace curio
