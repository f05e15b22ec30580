#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/location.h"
#include "framework/rules/cursors.h"

namespace curio::menu {

// How a button answers the pointer, besides fading its glow in.
struct Hover {
  CursorId cursor = CURSOR_HAND;
  double glow = 1;  // the alpha that the glow reaches
  bool chimes = false;
};

// The habits that all menu rooms share: the click, the hover, the tap block and the performance reaction.
class MenuRoom : public Location {
 public:
  using Location::Location;

 protected:
  // Whether a performance reaction runs as it is raised, or waits until its room is on screen.
  enum class Applies { AtOnce, WhenShown };

  void PlayClick();

  void BindButton(std::string_view button, std::string_view glow, Callback on_press, Hover hover = {});
  void ButtonMouseEnter(std::string_view glow, Hover hover = {});
  void ButtonMouseLeave(std::string_view glow);

  // For a button that changes the screen: a second tap while the action waits does nothing.
  void AfterTapBlock(Callback action);

  // The effects stand still in the reduced performance mode.
  void SubscribePerformance(Applies applies, std::vector<std::string> effects = {});
  void RaisePerformance();
  bool IsFullPerformance() const;

  // For a room that covers an open zoom zone.
  void SetZoneInput(bool input);

 private:
  std::string PerformanceEvent() const;
};

}  // namespace curio::menu
