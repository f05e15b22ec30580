#pragma once

#include "framework/core/location.h"
#include "levels/kit/action.h"
#include "platform/format.h"

namespace curio {

// What mini-games and hidden-object scenes share: one class serves the story ("ho_nest") and the replay
// ("ho_nest_scr").
class Puzzle : public Location {
 public:
  Puzzle(World& world, std::string_view name);

 protected:
  // Code spells the story's names; a replay's are their ReplayName (kit/replay_list.h).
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

  bool IsReplay() const;
  bool IsWon() const;
  // Whether a Reset is the whole reset of a replay that the replay selector makes playable again, not a press on the
  // reset button, which passes the win step's name.
  bool IsFullReset(std::string_view how) const;

  // The reactions of a use that the puzzle carries out itself, wired as a location's Use wires them: `in_hand`
  // wherever the player is and `here` in the puzzle, each under the step's own sub-event and under its name, which a
  // load replays.
  void ReactsToUse(std::string_view step, Callback in_hand, Callback here) const;

  const std::string win_step;

 private:
  std::string OwnName(std::string story_name) const;
};

}  // namespace curio
