#pragma once

// The places where a chapter's companion would be dropped. Without him they are pressed instead.

#include <span>
#include <string_view>

#include "framework/rules/cursors.h"
#include "levels/kit/action.h"

namespace curio {

struct CompanionPlace {
  std::string_view location;  // whose step a press on the place starts
  std::string_view step;
  std::string_view place;
  CursorId pointer;  // over the place
};

// For each place: a press starts its step, the pointer changes over it, and the step's hint shows the place as one to
// press. It replaces whatever press the location gave the place, so it belongs in a reaction that runs after every
// location's Init: the instant reaction of the step that starts the chapter or makes the choice.
Action PressInsteadOfCompanion(std::span<const CompanionPlace> places);

}  // namespace curio
