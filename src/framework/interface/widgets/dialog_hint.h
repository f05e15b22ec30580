#pragma once

#include <string_view>

#include "framework/interface/place_names.h"
#include "framework/interface/widget.h"

namespace curio {

// The hint for a step in another location: that location's picture and title, and an offer to travel there.
class DialogHint : public Widget {
 public:
  explicit DialogHint(World& world) : Widget(world, "int_dialog_hint") {}

  void Init(double z) override;

  void Show(std::string_view room);
  void Hide();
  void MouseDown(std::string_view dialog_room);

 private:
  CaptionSize title_size_;
};

}  // namespace curio
