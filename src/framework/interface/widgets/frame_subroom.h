#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/zoom_zone.h"
#include "framework/interface/widget.h"

namespace curio {

// The frame and close button of zoom zones. The widget's own object is only a template: each opening zone gets a copy,
// with "_" and the zone's name appended to every name in it, which then grows and shrinks with the zone.
class FrameSubroom : public Widget {
 public:
  explicit FrameSubroom(World& world) : Widget(world, "int_frame_subroom") {}

  void Init(double z) override;

  void Show(std::string_view subroom_name, FrameKind frame);
  // These act on the copy of the latest Show.
  void Construct(Vec2 zone_size, std::optional<Vec2> position_button);
  void Hide();

  void BlockClose(bool block) { block_ = block; }
  void ButtonCloseClick();

 private:
  // The name in the latest copy of an object of the template.
  std::string InCopy(std::string_view name) const;

  std::string subroom_name_;
  Hover close_hover_;
  bool block_ = false;
};

}  // namespace curio
