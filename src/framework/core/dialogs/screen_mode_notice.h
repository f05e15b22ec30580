#pragma once

#include <string>
#include <string_view>

#include "framework/core/dialog.h"

namespace curio {

// Says that a change of the screen mode ("wide" or "full") did not work, or that full screen was forced at the start.
class ScreenModeNotice : public Dialog {
 public:
  static constexpr std::string_view NAME = "togglescreen";

  explicit ScreenModeNotice(World& world) : Dialog(world, NAME) {}

  void Open(std::string_view msg_type, Vec2 pos_beg) override;
  void ButtonMouseDown(std::string_view button, std::string_view param) override;
  // Goes on with the start checks, if they stopped here.
  void Close() override;

  // The switch that the options dialog is changing at this moment, if any.
  std::string is_changed;
};

}  // namespace curio
