#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/module.h"

namespace curio {

// The sliders of one dialog. Each is a knob, "spr_dialog_options_mus_scroll_slider", and an unseen handle of the same
// name without "spr_", which is what the pointer drags. Values run from 0 to 1.
class Sliders : public Module {
 public:
  using OnSet = std::function<void(std::string_view scroll_name, double value)>;

  Sliders(World& world, std::string_view dialog, OnSet on_set)
      : Module(world), dialog_(dialog), on_set_(std::move(on_set)) {}

  // Shows a value without reporting it.
  void Place(std::string_view scroll_name, double value);

  // The knob jumps under the pointer.
  void ScrollDown(std::string_view scroll_name);
  void ScrollDrag(std::string_view scroll_name);
  void ScrollDrop(std::string_view scroll_name);

 private:
  ObjectRef Handle(std::string_view scroll_name) const;
  ObjectRef Knob(std::string_view scroll_name) const;
  void ScrollSet(std::string_view scroll_name, double new_x);

  std::string dialog_;
  OnSet on_set_;
  std::optional<double> slider_offx_;  // from the handle's x to the pointer's, during a drag
};

}  // namespace curio
