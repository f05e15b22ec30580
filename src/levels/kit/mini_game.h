#pragma once

#include "levels/kit/puzzle.h"
#include "levels/kit/puzzle_actions.h"

namespace curio {

// A puzzle that fills the screen: its music, its buttons, and its return after a load. One class serves the story
// ("mg_stashroom") and the replay ("mg_stashroom_scr"). See docs/adding-a-puzzle.md.
class MiniGame : public Puzzle {
 public:
  using Puzzle::Puzzle;

  void Init() final;
  void PreOpen() override;
  void Open() override;
  void PreClose() override;
  void Close() override;

  void Skip(std::string_view step) override = 0;
  void Reset(std::string_view step) override = 0;

 protected:
  // At the chapter's load, before there is any saved state: binds the pieces.
  virtual void SetUp() = 0;
  // At the first entry: saves the start position, and lays out what of it the scene file does not show, for Restore
  // runs only after a load.
  virtual void Begin() = 0;
  // At the first entry after a load, if the puzzle is under way: lays the saved position out.
  virtual void Restore() = 0;

  // What it sounds like, started at every entry: the puzzles' music, and whatever a mini-game adds to it, such as
  // Ambience({...}) or FightMusic().
  Action music = PuzzleMusic();

  // Makes a hint from elsewhere lead straight in, not just to the gate. A replay has no hints.
  void HintLeadsHere(std::string gate) const;
  // The kit's Finish, which it hides for the puzzle's own code: marking the win step done there is the puzzle's played
  // win, which CountStoryWin() is to count before the player leaves. A win marked done from elsewhere, by a play
  // script, the cheat panel or the walkthrough bot, is none of the puzzle's doing.
  Action Finish(std::string step) const;
  // A replay's win is not counted, and leads back to the selector.
  Action CountStoryWin() const;
  Action LeaveFor(std::string story_room) const;

 private:
  bool won_at_entry_ = false;
  mutable bool won_here_ = false;  // since the entry, by the puzzle's own Finish(win_step)
  mutable bool counted_ = false;   // since the entry, by CountStoryWin
};

}  // namespace curio
