/*
 * Slides the two-tab header in and out and keeps the glowing tab, the layer order and the
 * inventory's input in step. A press goes from the skin to TaskHeader::MouseDown, which changes
 * the layers first and then has the skin light the tab. Show and Hide both return to the task
 * panel tab, so the layer steps are undone before the header leaves. Presses count only in the
 * Shown state.
 */
#include "framework/interface/widgets/task_header.h"

#include "framework/core/events.h"
#include "framework/interface/interface.h"

namespace curio {
namespace {

constexpr double MOVE_ANIM_TIME_BEG = 0.6;
constexpr double MOVE_ANIM_TIME_END = 1.2;
constexpr double MOVE_ANIM_POS_Y_TOP = 676;
constexpr double MOVE_ANIM_POS_Y_BOT = 854;

Hover HoverOf(HeaderTab tab) {
  return {.glow = tab == HeaderTab::TaskPanel ? "spr_int_taskheader_taskpanel_focus"
                                              : "spr_int_taskheader_inventory_focus"};
}

}  // namespace

// Out of sight is 854 - 676 = 178 below the shown place. Showing at 676 therefore gives 854 at 0
// s, 854 at 0.6 s and 676 at 1.2 s: the traveller waits for the first half and rises in the
// second. Hiding goes down in the first half and waits in the second.
Keys HeaderSlide(double shown_y, std::optional<double> from, std::optional<double> to) {
  const double hidden_y = shown_y + MOVE_ANIM_POS_Y_BOT - MOVE_ANIM_POS_Y_TOP;
  return {{0, from.value_or(hidden_y)},
          {MOVE_ANIM_TIME_BEG, hidden_y, Curve::EaseIn},
          {MOVE_ANIM_TIME_END, to.value_or(hidden_y), Curve::EaseOut}};
}

void TaskHeaderSkin::Init() {
  BindTab(HeaderTab::TaskPanel, "obj_int_taskheader_taskpanel");
  BindTab(HeaderTab::Inventory, "obj_int_taskheader_inventory");
}

void TaskHeaderSkin::BindTab(HeaderTab tab, std::string_view area) {
  Object(area).OnPress([this, tab] { header_.MouseDown(tab); });
  Object(area).OnHover([this, tab] { HoverTab(tab, true); }, [this, tab] { HoverTab(tab, false); });
}

void TaskHeaderSkin::HoverTab(HeaderTab tab, bool over) {
  // The active tab ignores the pointer, so its glow stays lit. Before the first activation active_
  // is empty and both tabs react.
  if (tab != active_) over ? HoverEnter(HoverOf(tab)) : HoverLeave(HoverOf(tab));
}

void TaskHeaderSkin::ActivateAnim(HeaderTab tab) {
  // A hover fade may still be running on this glow; it is stopped so that it cannot overwrite the
  // full alpha.
  Object(HoverOf(tab).glow).StopAnimation(Property::Alpha).Alpha(1);
  // Must come before the next call: HoverTab skips the active tab, so the old tab would keep its
  // glow if it were still recorded as active.
  active_ = tab;
  HoverTab(tab == HeaderTab::TaskPanel ? HeaderTab::Inventory : HeaderTab::TaskPanel, false);
}

void TaskHeaderSkin::ShowAnim(Callback on_end) {
  ActivateAnim(HeaderTab::TaskPanel);
  Root().Animate(Property::Y, HeaderSlide(MOVE_ANIM_POS_Y_TOP, {}, MOVE_ANIM_POS_Y_TOP), std::move(on_end));
}

void TaskHeaderSkin::HideAnim(Callback on_end) {
  // Starts from the present height, so a header caught halfway up does not jump.
  Root().Animate(Property::Y, HeaderSlide(MOVE_ANIM_POS_Y_TOP, Root()->pos.y, {}), std::move(on_end));
}

void TaskHeader::Init(double z) {
  LoadImplementation(skin_);
  Attach(z);
  FollowLayout(skin_);
}

void TaskHeader::Show() {
  if (std::exchange(state_, Presence::Shown) == Presence::Shown) return;
  BringToFront(HeaderTab::TaskPanel);
  skin_.ShowAnim(BeginShow(Root()));
}

void TaskHeader::Hide() {
  if (std::exchange(state_, Presence::Hiding) == Presence::Hiding) return;
  // Also turns the inventory's input off for the length of the slide; the end of the hide turns it
  // on again.
  BringToFront(HeaderTab::TaskPanel);
  skin_.HideAnim(BeginHide(Root(), [this] {
    state_ = Presence::Hidden;
    world.interface.WidgetSetInput(InterfaceWidget::Inventory, true);
  }));
}

void TaskHeader::MouseDown(HeaderTab tab) {
  if (state_ != Presence::Shown) return;
  BringToFront(tab);
  skin_.ActivateAnim(tab);
}

void TaskHeader::BringToFront(HeaderTab tab) {
  // Set before the early return below, because front_ can be unchanged while the input is not: a
  // finished hide leaves the task panel in front with the input on, and the next Show has to turn
  // it off.
  world.interface.WidgetSetInput(InterfaceWidget::Inventory, tab == HeaderTab::Inventory);
  // The layers move by steps, so only a change may be sent.
  if (std::exchange(front_, tab) == tab) return;
  if (tab == HeaderTab::TaskPanel) {
    Send(msg::Command_TaskPanel_IncreaseZ{});
    Send(msg::Command_Inventory_DecreaseZ{});
  } else {
    Send(msg::Command_TaskPanel_DecreaseZ{});
    Send(msg::Command_Inventory_IncreaseZ{});
  }
}

}  // namespace curio
