/*
 * Shows the tooltip after a delay and hides it. Show starts a timer that leads to Appear, which
 * sets the text, works out a resting place with PlacePopup from the text's size, and animates from
 * the pointer or the title's origin to there. Hide stops the timer and plays the closing animation
 * if ishide_ says that a tooltip is up.
 */
#include "framework/interface/widgets/popup.h"

#include "framework/interface/frames.h"
#include "framework/interface/interface.h"
#include "framework/rules/touch.h"
#include "platform/display.h"
#include "platform/format.h"
#include "platform/pointer.h"

namespace curio {
namespace {

constexpr std::string_view BUBBLE = "obj_int_popup_impl";
constexpr std::string_view DELAY_TIMER = "tmr_int_popup_show";
constexpr FrameCells GRID_CELLS{.corner = {61, 26}, .mid = {8, 2}};
constexpr Vec2 GRID_BORDER{61, 15};
constexpr Vec2 OFFSET_POS{20, 40};
constexpr double POINTER_WIDTH = 32;
constexpr Vec2 TITLE_ORIGIN{512, 645};
constexpr double SHOW_TIME = 0.35;
constexpr double SHOW_ANIM_TIME = 0.2;
constexpr double HIDE_ANIM_TIME = 0.2;

bool IsTitle(std::string_view text_id) { return Contains(text_id, "inv_") || Contains(text_id, "pop_"); }

}  // namespace

// A window wider than the field spreads evenly to both sides, so left goes below zero. Take a
// window as wide as the field and a size of {200, 60}, hence a clearance of {120, 70}. The pointer
// {50, 300} gives {50, 230}, moved right to {120, 230}. At {50, 40} there is no room above, so the
// tooltip goes below and to the right, to {202, 110}; at {500, 40} it goes below and to the left,
// to {380, 110}.
Vec2 PlacePopup(Vec2 pointer, Vec2 size, double app_width) {
  const double left = -(app_width - FIELD_SIZE.x) / 2;
  const double right = FIELD_SIZE.x - left;
  const Vec2 clearance = size / 2 + OFFSET_POS;
  if (pointer.y < size.y) {
    const bool near_left = pointer.x < left + size.x;
    return pointer + Vec2{near_left ? clearance.x + POINTER_WIDTH : -clearance.x, clearance.y};
  }
  Vec2 above{pointer.x, pointer.y - clearance.y};
  if (pointer.x < left + size.x / 2) above.x = left + clearance.x;
  if (pointer.x > right - size.x / 2) above.x = right - clearance.x;
  return above;
}

Vec2 PopupSkin::SetText(std::string_view text_id, std::vector<std::string> params) const {
  const Vec2 size = Object("txt_int_popup").Text(text_id, std::move(params))->size + GRID_BORDER;
  FrameGridSet(scene, "int_popup", size, GRID_CELLS);
  return size;
}

void PopupSkin::ShowAnim(Vec2 pos_beg, Vec2 pos_end) const {
  Object(BUBBLE)
      .Active(true)
      .Visible(true)
      .Animate(Property::Alpha, {{0, 0}, {SHOW_ANIM_TIME, 1, Curve::EaseIn}})
      .Animate(Property::Pos, {{0, pos_beg}, {SHOW_ANIM_TIME, pos_end, Curve::EaseIn}})
      .Animate(Property::Scale, {{0, 0}, {SHOW_ANIM_TIME, 1, Curve::EaseIn}});
}

void PopupSkin::HideAnim() const {
  const Keys away{{0, 1}, {HIDE_ANIM_TIME, 0, Curve::EaseOut}};
  Object(BUBBLE).Animate(Property::Alpha, away, BeginHide(Object(BUBBLE))).Animate(Property::Scale, away);
}

void Popup::Init(double z) {
  LoadImplementation(skin_);
  Attach(z);
  Object(DELAY_TIMER).AttachTo(INT_TOP);
}

void Popup::Show(std::string_view popup_text, std::vector<std::string> params) {
  Object(DELAY_TIMER).StartTimer(SHOW_TIME, [this, text = std::string(popup_text), params] { Appear(text, params); });
}

void Popup::Hide() {
  Object(DELAY_TIMER).Playing(false);
  // Nothing has appeared yet if the first Hide comes within the delay; stopping the timer is then
  // enough.
  if (ishide_) return;
  ishide_ = true;
  skin_.HideAnim();
}

void Popup::Appear(std::string_view text, const std::vector<std::string>& params) {
  ishide_ = false;
  const Vec2 size = skin_.SetText(text, params);
  const bool is_title = IsTitle(text);
  if (is_title && !world.port.active_popup) world.port.ShowPopUp();
  const Vec2 origin = is_title ? TITLE_ORIGIN : platform.pointer.Pos();
  skin_.ShowAnim(origin, PlacePopup(origin, size, platform.display.AppWidth()));
}

}  // namespace curio
