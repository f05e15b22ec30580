#pragma once

#include <array>

#include "framework/core/module.h"
#include "levels/kit/action.h"
#include "levels/kit/pointer_turn.h"
#include "levels/kit/saved_puzzle.h"

namespace curio::levelext {

// The angle that the study's dial was last left at while each of its marks was due. Nothing turns the dial back to
// them: a safe left closed is done again from the first mark.
struct SafeAngles {
  static constexpr int MARKS = 3;

  static void Describe(auto& io, auto& angles) {
    constexpr double TWO_TURNS = 12.6;
    io("state", angles.state, format::ArrayOf<format::Real>{{-TWO_TURNS, TWO_TURNS}});
  }

  std::array<double, MARKS> state{0, 0, 0};
};

// The dial on the study's safe. It is dragged round its centre, and each release asks whether the point on its rim
// lies on the mark that is due: the three marks, in their order, each light a lamp, and the third opens the safe.
class SafeDial : public Module {
 public:
  using Module::Module;

  void SafeInit(Action on_solved);

  // Tests the dial where it stands, as a release does.
  void SafeSetState();
  // The mark due next, 1 to 3, or 4 once all are hit.
  int Due() const { return index_; }

  // Into -2 pi to 2 pi, by at most one turn: a single drag step never turns the dial further.
  static double NormalizeAngle(double angle);

 private:
  void SafeStartRotation();
  void SafeRotation();
  void SafeStopRotation();
  void ChangeCircles(double turn) const;
  bool IsCheckWin();

  ObjectRef Dial() const;

  SavedPuzzle<SafeAngles> saved_{world, "win_safe_4"};
  Action on_solved_;
  PointerTurn turn_;
  int index_ = 1;
  Vec2 center_;  // of the dial in the open zone, taken once at the load
};

}  // namespace curio::levelext
