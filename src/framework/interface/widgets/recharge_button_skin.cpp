/*
 * Turns the state of a recharging button into looks on the objects that its layout names, without
 * keeping time itself. The caller switches between ready and recharging, and passes in the elapsed
 * time whenever the fill should move. Both switches go through ShowLook, which also records the
 * state in ready_, so that the hover code can tell whether a glow is due. Presses go straight to
 * the callback given at construction.
 */
#include "framework/interface/widgets/recharge_button_skin.h"

#include <algorithm>
#include <cmath>

namespace curio {
namespace {

constexpr double RELOAD_ANIM_FRAME_COUNT = 3650;  // of one period, whatever its length
constexpr double SHOW_ANIM_TIME = 0.3;

}  // namespace

RechargeButtonSkin::RechargeButtonSkin(World& world, const RechargeLayout& layout, Callback press)
    : WidgetSkin(world, layout.skin), layout_(layout), press_(std::move(press)) {}

void RechargeButtonSkin::Init() {
  Object(layout_.button).OnPress(press_).OnHover([this] { MouseEnterAnim(); }, [this] { MouseLeaveAnim(); });
}

void RechargeButtonSkin::ShowAnim(Callback on_end) const {
  Object(layout_.panel).Animate(Property::Alpha, {{0, 0}, {SHOW_ANIM_TIME, 1, Curve::EaseInOut}}, std::move(on_end));
}

void RechargeButtonSkin::HideAnim(Callback on_end) const {
  // The videos stay visible until the fade is over, and the caller's callback runs only after they
  // are hidden.
  Object(layout_.panel).Animate(Property::Alpha, {{0, 1}, {SHOW_ANIM_TIME, 0, Curve::EaseInOut}}, [this, on_end] {
    for (const std::string_view video : layout_.videos) Object(video).Visible(false);
    Call(on_end);
  });
}

void RechargeButtonSkin::ChangeToStatic() {
  ShowLook(true);
  Object(layout_.ready_animation).Visible(true).Play("static");
}

void RechargeButtonSkin::ChangeToReload() { ShowLook(false); }

void RechargeButtonSkin::ShowCharge(double elapsed, double period) const {
  // With a period of 60 and 15 elapsed, 15 / (60 / 3650) is 912.5, so frame 912 shows. The lower
  // bound keeps the frame at 0 when more time remains than one period holds.
  const double frame = std::max(0.0, std::floor(elapsed / (period / RELOAD_ANIM_FRAME_COUNT)));
  for (const std::string_view fill : layout_.fills) Object(fill).Frame(frame);
}

void RechargeButtonSkin::SetHardcore(bool is_hardcore) const {
  Object(layout_.normal_frame).Visible(!is_hardcore);
  Object(layout_.hardcore_look).Active(is_hardcore).Visible(is_hardcore);
  if (layout_.hardcore_refuses_presses) Object(layout_.button).Input(!is_hardcore);
}

void RechargeButtonSkin::StartAnimReload() const {
  const ObjectRef flourish = Object(layout_.spent_animation);
  flourish.Visible(true).Play("jump", [flourish] { flourish.Visible(false); });
}

void RechargeButtonSkin::ShowLook(bool ready) {
  ready_ = ready;
  Object(layout_.ready_look).Active(ready).Visible(ready);
  Object(layout_.reload_look).Active(!ready).Visible(!ready);
}

Hover RechargeButtonSkin::Glow() const {
  return {.glow = std::string(layout_.glow),
          .animated_glow = std::string(layout_.animated_glow),
          .desktop_only = layout_.hovers_on_desktop_only};
}

void RechargeButtonSkin::MouseEnterAnim() const {
  const bool glows = ready_ || !layout_.glows_only_when_ready;
  HoverEnter(glows ? Glow() : Hover{.desktop_only = layout_.hovers_on_desktop_only});
}

// Passes the glow whatever ready_ says, since the button may have begun to recharge while the
// pointer was over it.
void RechargeButtonSkin::MouseLeaveAnim() const { HoverLeave(Glow()); }

}  // namespace curio
