/*
 * Shows a button that fades in and out and broadcasts a click message when pressed, leaving the
 * reaction to whoever receives that message. The widget gives its skin the press callback at
 * construction, the skin binds it in Init, and Show and Hide pass the skin's fades a completion
 * callback made by BeginShow or BeginHide. Init must come before Show, because it loads the skin
 * and binds the button.
 */
#include "framework/interface/widgets/button_reset.h"

#include "framework/core/events.h"

namespace curio {
namespace {

constexpr std::string_view BUTTON = "obj_int_button_reset_impl";
constexpr double MOVE_ANIM_TIME = 0.6;

Hover Glow() { return {.glow = "spr_int_button_reset_focus", .animated_glow = "anm_int_button_reset_focus"}; }

}  // namespace

ButtonResetSkin::ButtonResetSkin(World& world, Callback press)
    : WidgetSkin(world, "int_button_reset_impl"), press_(std::move(press)) {}

void ButtonResetSkin::Init() {
  // Recorded before any fade, since ShowAnim sets this height again each time; without it the
  // panel would appear at 0.
  home_y_ = Root()->pos.y;
  Object(BUTTON).OnPress(press_).OnHover([this] { MouseEnterAnim(); }, [this] { MouseLeaveAnim(); });
}

void ButtonResetSkin::ShowAnim(Callback on_end) const {
  Root().Y(home_y_).Alpha(0).AnimateTo(Property::Alpha, 1, MOVE_ANIM_TIME, Curve::EaseOut, std::move(on_end));
}

void ButtonResetSkin::HideAnim(Callback on_end) const {
  Root().Alpha(1).AnimateTo(Property::Alpha, 0, MOVE_ANIM_TIME, Curve::EaseOut, std::move(on_end));
}

void ButtonResetSkin::MouseEnterAnim() const {
  HoverEnter(Glow());
  PlaySfx("common/audio/aud_slide_panel_open");
}

void ButtonResetSkin::MouseLeaveAnim() const {
  HoverLeave(Glow());
  PlaySfx("common/audio/aud_slide_panel_close");
}

ButtonReset::ButtonReset(World& world) : Widget(world, "int_button_reset"), skin_(world, [this] { MouseDown(); }) {}

void ButtonReset::Init(double z) {
  LoadImplementation(skin_);
  if (Object("obj_int_button_info_reset")) Attach(z, "obj_int_button_info_reset");
}

void ButtonReset::Show() { skin_.ShowAnim(BeginShow(Object(BUTTON))); }

void ButtonReset::Hide() { skin_.HideAnim(BeginHide(Object(BUTTON))); }

void ButtonReset::MouseDown() { Send(msg::Event_ButtonReset_Click{}); }

}  // namespace curio
