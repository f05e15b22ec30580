#pragma once

#include "levels/kit/puzzle_format.h"
#include "platform/geometry.h"

namespace curio::level2 {

// The fight against the spider. Level 1: five lines to catch, each by pointing the arrow at the side it comes from.
// Level 2: three shots, each while the wandering target lies on the mark in play. A miss restarts the level.
struct Duel {
  static constexpr int SIDES = 4;  // 1 right, 2 bottom, 3 left, 4 top; the arrow's directions count the same way
  static constexpr int STAGES = 5;
  static constexpr int SHOTS = 3;

  struct Sweep {
    Vec2 start;
    double angle;    // of the line
    bool along_x;    // or along y
    double seconds;  // at 250 units a second
    double end;      // of the moving coordinate
  };
  static Sweep SweepFrom(int side);

  // The arrow's angle for a direction, and where a turn from one direction to another ends: a quarter turn between 4
  // and 1, not three quarters the other way round.
  static double ArrowAngle(int direction);
  static double TurnEnd(int from, int to, double present_angle);

  // The stage indicator's width and place.
  struct Gauge {
    double scale_x;
    double x;
  };
  static Gauge GaugeAt(int stage);

  // One step of the target near a mark: `step` is the random move, a point that leaves the mark's box is put back
  // inside it.
  static Vec2 TargetStep(Vec2 target, Vec2 mark, Vec2 step);

  void Hit() { ++stage; }
  bool IsLevelOver() const { return stage > STAGES; }
  void ChangeLevel();
  void RestartLevel();
  void Shoot() { ++shot; }
  bool IsWon() const { return shot > SHOTS; }
  // A load during the level change, or just before the last hit, comes back to stage 4.
  void ResumeAfterLoad();

  // Stage 6 is stored during the level change.
  static void Describe(auto& io, auto& duel) {
    using namespace format;
    io("state", duel, Record{[](auto& field, auto& record) {
         field("level", record.level, Whole{1, 2});
         field("stage", record.stage, Whole{1, STAGES + 1});
         field("shot", record.shot, Whole{1, SHOTS});
       }});
  }

  int level = 1;
  int stage = 1;
  int shot = 1;
};

}  // namespace curio::level2
