#pragma once

#include <optional>
#include <string_view>

#include "framework/core/module.h"

namespace curio {

// A white square of two units, which the panel stretches and tints into all its buttons and rows.
inline constexpr std::string_view EDITOR_BACK = "assets/shared/cheater/editor_back";

inline constexpr std::string_view PANEL_FONT = "assets/shared/cheater/arial";

inline constexpr Color WHITE{1, 1, 1};
inline constexpr Color BLACK{0, 0, 0};

// What the pieces of the cheat panel have in common: the log, plain rows, and hover feedback by tint.
class PanelPart : public Module {
 public:
  using Module::Module;

 protected:
  void Log(const std::vector<Value>& items) const;

  ObjectRef CreateBack(std::string_view name, std::string_view parent = {}) const;
  // Starts at its origin, and takes no input.
  ObjectRef CreateLine(std::string_view name, std::string_view font, double size, std::string_view parent = {}) const;

  // Under the pointer the sprite loses its red; afterwards it gets `resting_red`.
  void BindButton(std::string_view sprite, Callback press, double resting_red = 1) const;
  static void TintChannel(const ObjectRef& object, double Color::*channel, double value);
};

}  // namespace curio
