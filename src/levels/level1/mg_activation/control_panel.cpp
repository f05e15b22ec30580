/*
 * Keeps the rules of both stages apart from any picture: angles are compared with 0, and the
 * voltage is worked out anew from the signs at each question.
 */
#include "levels/level1/mg_activation/control_panel.h"

namespace curio::level1 {
namespace {

constexpr double FULL_TURN = 2 * PI;
constexpr double TOLERANCE = 0.05;
constexpr std::array<int, ControlPanel::SIGNS> VOLTAGE_DROPS{10, 15, 25};

double NormalizeAngle(double angle) {
  // Keeps a stored angle within the two pi either way that Describe allows, given steps of at most
  // a full turn.
  if (angle > FULL_TURN) return angle - FULL_TURN;
  if (angle < -FULL_TURN) return angle + FULL_TURN;
  return angle;
}

}  // namespace

void ControlPanel::Turn(int disc, double radians) { Nth(angles, disc) = NormalizeAngle(Nth(angles, disc) + radians); }

bool ControlPanel::AreDiscsAligned() const {
  return std::all_of(angles.begin(), angles.end(), [](double angle) { return std::abs(angle) <= TOLERANCE; });
}

// An unset button goes from 0 to 1, and 3 goes back to 1, never to UNSET.
void ControlPanel::Press(int button) { Nth(signs, button) = Nth(signs, button) % SIGNS + 1; }

int ControlPanel::VoltageAfter(int last_button) const {
  int voltage = START_VOLTAGE;
  for (int button = 1; button <= last_button; ++button) voltage -= Nth(VOLTAGE_DROPS, Nth(signs, button));
  return voltage;
}

void ControlPanel::Reset() {
  if (stage == Stage::Discs) angles = START_ANGLES;
  signs = {};
  measured = false;
}

bool ControlPanel::IsSound() const {
  if (stage == Stage::Discs) return signs == Signs{} && !measured;
  return !measured || AreAllButtonsSet();
}

}  // namespace curio::level1
