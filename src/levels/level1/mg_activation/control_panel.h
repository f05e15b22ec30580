#pragma once

#include "levels/kit/puzzle_format.h"
#include "platform/geometry.h"

namespace curio::level1 {

// The cable-way's control panel: three discs to line up, then four buttons that lower the voltage to the right value.
struct ControlPanel {
  static constexpr int DISCS = 3;
  static constexpr int BUTTONS = 4;
  static constexpr int SIGNS = 3;  // the values that a button can show
  static constexpr int UNSET = 0;
  static constexpr int START_VOLTAGE = 105;
  static constexpr int ETALON = 35;

  using Angles = std::array<double, DISCS>;
  using Signs = std::array<int, BUTTONS>;
  static constexpr Angles START_ANGLES{-0.5, 1, 0.5};
  static constexpr Signs SOLUTION{1, 1, 3, 3};

  enum class Stage { Discs = 1, Buttons };

  void Turn(int disc, double radians);
  bool AreDiscsAligned() const;

  // Steps the button to its next sign.
  void Press(int button);
  bool AreAllButtonsSet() const { return PlaceOf(signs, UNSET) == 0; }
  // What is left after this button and those before it, all of which must be set.
  int VoltageAfter(int button) const;
  int Voltage() const { return VoltageAfter(BUTTONS); }

  // Starts the stage in play again.
  void Reset();

  static void Describe(auto& io, auto& panel) {
    using namespace format;
    io("state", panel, Record{[](auto& field, auto& state) {
         field("first", state.angles, ArrayOf<Real>{{-2 * PI, 2 * PI}});
         field("lvl", state.stage, Whole{1, 2});
         field("second", state.signs, ArrayOf<Whole>{{UNSET, SIGNS}});
         field("active", state.measured, FLAG);
       }});
  }
  bool IsSound() const;

  Stage stage = Stage::Discs;
  Angles angles = START_ANGLES;
  Signs signs{};
  bool measured = false;
};

}  // namespace curio::level1
