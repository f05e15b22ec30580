#pragma once

#include <optional>
#include <string_view>

#include "devtools/panel/panel_part.h"

namespace curio {

// Lets a designer nudge the tutorial's box and arrows into place by key, and read their numbers from the log.
class ObjectTracker : public PanelPart {
 public:
  using PanelPart::PanelPart;

  void SelectNext();
  void LogPlace(std::string_view lead) const;
  // Makes the nudges ten times as large, or small again.
  void ToggleShift();
  void Move(Vec2 step) const;
  void Turn(double radians) const;

 private:
  ObjectRef Tracked() const;
  double Factor() const { return track_shift_on_ ? 10 : 1; }

  std::optional<size_t> track_select_;
  bool track_shift_on_ = false;
};

}  // namespace curio
