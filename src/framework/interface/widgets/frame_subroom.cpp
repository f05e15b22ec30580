#include "framework/interface/widgets/frame_subroom.h"

#include "framework/core/events.h"
#include "framework/core/navigation.h"
#include "platform/format.h"

namespace curio {
namespace {

using Skin = FrameSubroomSkin;

constexpr double OVER_Z = 100;
constexpr double UNDER_Z = -5;

}  // namespace

// Every copy of the template inherits these handlers.
void FrameSubroomSkin::Init() {
  const auto enter = [this] {
    const std::string zone = world.navigation.GetCurrentSubRoom().value_or("");
    close_hover_ = {.glow = Cat("spr_int_frame_subroom_button_focus_", zone),
                    .animated_glow = Cat("anm_int_frame_subroom_button_focus_", zone)};
    HoverEnter(close_hover_);
  };
  Object("obj_int_frame_subroom_button").OnPress(close_).OnHover(enter, [this] { HoverLeave(close_hover_); });
}

void FrameSubroom::Init(double z) {
  LoadImplementation(skin_);
  Attach(z);
}

std::string FrameSubroom::InCopy(std::string_view name) const { return Cat(name, "_", subroom_name_); }

// Only the top zone can be closed, and a zone that opens over another one would otherwise show its close button almost
// where the lower zone's button is.
void FrameSubroom::ShowCloseButton(std::string_view zone, bool shown) const {
  if (const ObjectRef button = Object(Cat("obj_int_frame_subroom_button_", zone))) button.Visible(shown);
}

void FrameSubroom::Show(std::string_view subroom_name, FrameKind frame) {
  if (!subroom_name_.empty() && subroom_name_ != subroom_name) ShowCloseButton(subroom_name_, false);
  subroom_name_ = subroom_name;
  DeleteCopy();  // a zone that lay under another one still has its old copy
  const ObjectRef copy = Root().Clone(Cat("_", subroom_name_)).AttachTo(subroom_name_);
  copy.Enabled(true).Pos(0, 0).Z(frame == FrameKind::UnderFrame ? UNDER_Z : OVER_Z);
  const bool framed = frame != FrameKind::NotFrame;
  Object(InCopy("grd_int_frame_subroom")).Input(framed).Visible(framed);
}

void FrameSubroom::Construct(Vec2 zone_size, std::optional<Vec2> position_button) {
  const Vec2 size = zone_size + Skin::GRID_BORDER;
  FrameGridSet(scene, InCopy(Name()), size, Skin::GRID_CELLS);
  Object(InCopy("pnt_int_frame_subroom_rgt_top")).Pos(position_button.value_or(Vec2{size.x / 2, -size.y / 2}));
}

void FrameSubroom::Hide() {
  DeleteCopy();
  if (const std::optional<std::string> below = world.navigation.GetCurrentSubRoom()) ShowCloseButton(*below, true);
}

void FrameSubroom::DeleteCopy() {
  if (const ObjectRef copy = Object(InCopy(Name()))) copy.Delete();
}

void FrameSubroom::ButtonCloseClick() {
  if (!block_) Send(msg::Event_FrameSubroom_Click{});
}

}  // namespace curio
