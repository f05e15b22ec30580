#pragma once

#include "framework/core/location.h"
#include "levels/kit/puzzle_actions.h"
#include "platform/format.h"

namespace curio {

// A puzzle that fills the screen: its music, its buttons, and its return after a load. One class serves the story
// ("mg_stashroom") and the replay ("mg_stashroom_scr"). See docs/adding-a-puzzle.md.
class MiniGame : public Location {
 public:
  MiniGame(World& world, std::string_view name);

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
  // At the first entry: saves the start position.
  virtual void Begin() = 0;
  // At the first entry after a load, if the puzzle is under way: lays the saved position out.
  virtual void Restore() = 0;

  // Code spells the story's names; a replay's have "_scr" after their second word.
  template <class... Parts>
  std::string Own(const Parts&... parts) const {
    return OwnName(Cat(parts...));
  }
  template <class... Parts>
  ObjectRef Piece(const Parts&... parts) const {
    return Object(Own(parts...));
  }

  template <class... Actions>
  void Play(const Actions&... actions) const {
    Sequence(actions...).Run(world);
  }

  // Makes a hint from elsewhere lead straight in, not just to the gate. A replay has no hints.
  void HintLeadsHere(std::string gate) const;
  // A replay's win is not counted, and leads back to the selector.
  Action CountStoryWin() const;
  Action LeaveFor(std::string story_room) const;

  bool IsReplay() const;
  bool IsWon() const;

  const std::string win_step;

 private:
  std::string OwnName(std::string story_name) const;
};

}  // namespace curio
