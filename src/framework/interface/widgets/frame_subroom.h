#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/zoom_zone.h"
#include "framework/interface/frames.h"
#include "framework/interface/widget.h"

namespace curio {

// The look of the frame: its cells, and the close button's glow, which lights in the copy of the zone on top.
class FrameSubroomSkin : public WidgetSkin {
 public:
  static constexpr FrameCells GRID_CELLS{.corner = {121, 121}, .mid = {2, 2}};
  // From the inner edge of the frame to the outer edge of its picture.
  static constexpr Vec2 GRID_BORDER{54, 54};

  FrameSubroomSkin(World& world, Callback close) : WidgetSkin(world, "int_frame_subroom_impl"), close_(close) {}

  void Init() override;

 private:
  Callback close_;
  Hover close_hover_;
};

// The frame and close button of zoom zones. The widget's own object is only a template: each opening zone gets a copy,
// with "_" and the zone's name appended to every name in it, which then grows and shrinks with the zone.
class FrameSubroom : public Widget {
 public:
  explicit FrameSubroom(World& world)
      : Widget(world, "int_frame_subroom"), skin_(world, [this] { ButtonCloseClick(); }) {}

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
  void DeleteCopy();
  void ShowCloseButton(std::string_view zone, bool shown) const;

  FrameSubroomSkin skin_;
  std::string subroom_name_;
  bool block_ = false;
};

}  // namespace curio
