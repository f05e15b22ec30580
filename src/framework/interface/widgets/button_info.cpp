/*
 * Slides the rules panel between a place low on the screen and its resting height, with its input
 * on only once it has arrived.
 */
#include "framework/interface/widgets/button_info.h"

#include "framework/core/events.h"

namespace curio {
namespace {

constexpr std::string_view PANEL = "obj_int_button_info_impl";
constexpr double MOVE_ANIM_TIME = 0.6;
constexpr double MOVE_ANIM_POS_Y_TOP = 362;
constexpr double MOVE_ANIM_POS_Y_BOT = 588;

}  // namespace

void ButtonInfoSkin::ShowAnim(Callback on_end) {
  // Reading the shift also resets it: after `ShiftNextShow(-20)` the panel rests at 362 - 20 =
  // 342, and at the next show at 362 again.
  const double rest = MOVE_ANIM_POS_Y_TOP + std::exchange(shift_y, 0);
  Root().Y(MOVE_ANIM_POS_Y_BOT).AnimateTo(Property::Y, rest, MOVE_ANIM_TIME, Curve::EaseOut, std::move(on_end));
}

void ButtonInfoSkin::HideAnim(Callback on_end) const {
  Root()
      .Y(MOVE_ANIM_POS_Y_TOP)
      .AnimateTo(Property::Y, MOVE_ANIM_POS_Y_BOT, MOVE_ANIM_TIME, Curve::EaseIn, std::move(on_end));
}

void ButtonInfo::Init(double z) {
  LoadImplementation(skin_);
  Attach(z);
}

void ButtonInfo::Show() { skin_.ShowAnim(BeginShow(Object(PANEL))); }

void ButtonInfo::Hide() { skin_.HideAnim(BeginHide(Object(PANEL))); }

void ButtonInfo::MouseDown() { Send(msg::Event_ButtonInfo_Click{}); }

}  // namespace curio
