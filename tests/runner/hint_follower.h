#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runner/hand.h"
#include "runner/restart_audit.h"

namespace curio {

class ObjectRef;
class TestGame;

// A player who does nothing but what the hint shows, and presses skip in puzzles; a replayed puzzle without hints it
// leaves. It fails on a hint that points at nothing or at something closed, and when the hints go round in a circle.
// A search's hint that shows the same thing in a zone twice running sends it out of the zone.
class HintFollower {
 public:
  // With `restarting` it also closes and reopens the application after every step.
  HintFollower(TestGame& game, bool restarting) : game_(game), hand_(game), audit_(game), restarting_(restarting) {}

  // Until the chapter hands over to the next.
  void Play();

 private:
  bool IsChapterOver(std::string_view level);
  void TakeTurn();
  bool PressFirstOf(const std::vector<std::string_view>& controls);
  void Skip();
  void LeaveReplay();
  std::vector<std::string> AskForHint();
  void Follow(const std::vector<std::string>& targets);
  bool PressAwayCover(std::string_view wanted);
  bool IsInertCloseButton(std::string_view target);
  void PressBesideZone(const ObjectRef& button);
  void PressAtGlow(const ObjectRef& marker);
  void TurnDialAt(const ObjectRef& marker, Vec2 hub);

  TestGame& game_;
  Hand hand_;
  RestartAudit audit_;
  bool restarting_;
  std::string last_hint_;
  bool hint_is_of_a_search_ = false;
  std::string last_shown_in_zone_;  // the zone and what a search's hint showed there the turn before
};

}  // namespace curio
