/*
 * Passes calls from the rules and chapters on to the standard interface widgets, found by type on
 * each call, and does nothing where a widget is absent. Around some of them it also keeps the rest
 * of the interface in step: the information panel, videos and character dialogs take the
 * inventory's input away while they are up, so their Show and Hide calls must be paired. Tutorials
 * are the most involved, as they wait for one another and may hold the inventory open. The rest
 * covers the cheat panel, button glows and zoom permissions.
 */
#include "framework/interface/hud.h"

#include <algorithm>

#include "framework/core/object_names.h"
#include "framework/core/profile_state.h"
#include "framework/core/room_switcher.h"
#include "framework/interface/cheater_hook.h"
#include "framework/interface/interface.h"
#include "framework/interface/inventory.h"
#include "framework/interface/widgets/black_bar_text.h"
#include "framework/interface/widgets/button_hint.h"
#include "framework/interface/widgets/button_info.h"
#include "framework/interface/widgets/button_lock.h"
#include "framework/interface/widgets/button_reset.h"
#include "framework/interface/widgets/button_skip.h"
#include "framework/interface/widgets/complex_inv.h"
#include "framework/interface/widgets/dialog_character.h"
#include "framework/interface/widgets/dialog_ho.h"
#include "framework/interface/widgets/dialog_video.h"
#include "framework/interface/widgets/frame_subroom.h"
#include "framework/interface/widgets/inventory_bar.h"
#include "framework/interface/widgets/map_screen.h"
#include "framework/interface/widgets/panel_notification.h"
#include "framework/interface/widgets/popup.h"
#include "framework/interface/widgets/strategy_guide.h"
#include "framework/interface/widgets/text_dialog.h"
#include "framework/interface/widgets/tutorial_box.h"
#include "framework/interface/widgets/window_stack.h"
#include "framework/rules/close_ups.h"
#include "framework/rules/conversations.h"
#include "framework/rules/cursors.h"
#include "framework/rules/rules.h"
#include "platform/device.h"
#include "platform/format.h"
#include "platform/messages.h"

namespace curio {
namespace {

// How long a tutorial page waits before it tries again to replace the one on screen.
constexpr double TUTORIAL_RETRY_TIME = 0.1;

}  // namespace

// Gives null when the interface has no widget of this type, so the result has to be tested before
// use.
template <class T>
T* Hud::Find() const {
  return world.interface.Find<T>();
}

void Hud::Init() {
  using Text = const std::string&;
  // Callers by name can give just the arguments listed here. The skip multiplier, the dialog
  // position, the popup parameters and the glow object take their defaults.
  Expose("interface.ButtonHintReload", [this](double fraction) { ButtonHintReload(fraction); });
  Expose("interface.ButtonSkipReload", [this](double fraction) { ButtonSkipReload(fraction); });
  Expose("interface.BBTShow", [this](Text text_id) { BBTShow(text_id); });
  Expose("interface.DialogShow", [this](Text text_id) { DialogShow(text_id); });
  Expose("interface.PopupShow", [this](Text text_id) { PopupShow(text_id); });
  Expose("interface.PopupHide", [this] { PopupHide(); });
  Expose("interface.StrategyGuideShow", [this](std::optional<int> page) { StrategyGuideShow(page); });
  Expose("interface.MapShow", [this] { MapShow(); });
  Expose("interface.ButtonMouseEnterAnim", [this](Text sender) { ButtonMouseEnterAnim(sender); });
  Expose("interface.ButtonMouseLeaveAnim", [this](Text sender) { ButtonMouseLeaveAnim(sender); });
}

void Hud::ButtonHintShow() {
  if (auto* button = Find<ButtonHint>()) button->Show();
}

void Hud::ButtonHintHide() {
  if (auto* button = Find<ButtonHint>()) button->Hide();
}

void Hud::ButtonHintReload(double fraction) {
  if (auto* button = Find<ButtonHint>()) button->Reload(fraction);
}

double Hud::ButtonHintGetTime() const {
  const auto* button = Find<ButtonHint>();
  return button ? button->GetTime() : 0;
}

void Hud::ButtonSkipShow() {
  if (auto* button = Find<ButtonSkip>()) button->Show();
}

void Hud::ButtonSkipHide() {
  if (auto* button = Find<ButtonSkip>()) button->Hide();
}

void Hud::ButtonSkipReload(double fraction, double multiplier) {
  if (auto* button = Find<ButtonSkip>()) button->Reload(fraction, multiplier);
}

double Hud::ButtonSkipGetTime() const {
  const auto* button = Find<ButtonSkip>();
  // In a replay this is 0 whatever the button says, so no recharge time is reported.
  return button && !world.profile_state.IsReplay() ? button->GetTime() : 0;
}

// A plain switch for several panels: the Hide calls that use it turn the input on without asking
// whether another panel is still up.
void Hud::SetInventoryInput(bool input) { world.interface.WidgetSetInput(InterfaceWidget::Inventory, input); }

// The inventory is faded out even if there is no information panel, so ButtonInfoHide is needed in
// that case too to bring it back.
void Hud::ButtonInfoShow() {
  SetInventoryInput(false);
  world.interface.WidgetSetVisible(InterfaceWidget::Inventory, false, Fade::Yes);
  if (auto* panel = Find<ButtonInfo>()) panel->Show();
}

void Hud::ButtonInfoHide() {
  SetInventoryInput(true);
  world.interface.WidgetSetVisible(InterfaceWidget::Inventory, true, Fade::Yes);
  if (auto* panel = Find<ButtonInfo>()) panel->Hide();
  // A text dialog opened while the panel was up goes away with it.
  DialogHide();
}

void Hud::ButtonResetShow() {
  if (auto* button = Find<ButtonReset>()) button->Show();
}

void Hud::ButtonResetHide() {
  if (auto* button = Find<ButtonReset>()) button->Hide();
}

void Hud::ButtonLockAdd(double z) {
  world.interface.CustomWidgetAdd<ButtonLock>(InterfaceWidget::BtnLock, z, STANDARD_WIDGETS);
}

void Hud::BBTShow(std::string_view text_id) {
  if (auto* bar = Find<BlackBarText>()) bar->Show(text_id);
}

void Hud::BBTHide() {
  if (auto* bar = Find<BlackBarText>()) bar->Hide();
}

void Hud::DialogShow(std::string_view text_id, Vec2 pos) {
  if (auto* dialog = Find<TextDialog>()) dialog->Show(text_id, pos);
}

void Hud::DialogHide() {
  if (auto* dialog = Find<TextDialog>()) dialog->Hide();
}

void Hud::DialogHoShow(std::string_view ho_name) {
  std::string name = ho_name.empty() ? world.room.GetCurrent() : std::string(ho_name);
  // An item's close-up takes precedence over both the name passed in and the shown location. With
  // "keycase" as the shown item the dialog gets "ho_keycase".
  if (const std::string item = world.close_ups.ShownItem(); !item.empty()) name = "ho_" + item;
  if (auto* dialog = Find<DialogHo>()) dialog->Show(name);
}

void Hud::DialogVideoShow(std::string_view video, bool block_input, Callback skip, double skip_delay, int frame_count) {
  SetInventoryInput(false);
  if (auto* dialog = Find<DialogVideo>()) dialog->Show(video, block_input, std::move(skip), skip_delay, frame_count);
}

void Hud::DialogVideoHide() {
  SetInventoryInput(true);
  if (auto* dialog = Find<DialogVideo>()) dialog->Hide();
}

void Hud::DialogVideoSubtitleShow(std::string_view text_id) {
  if (auto* dialog = Find<DialogVideo>()) dialog->ShowSubtitle(text_id);
}

void Hud::DialogVideoSubtitleHide() {
  if (auto* dialog = Find<DialogVideo>()) dialog->HideSubtitle();
}

void Hud::DialogCharacterShow(std::string_view object) {
  // Unlike the other dialogs, this one is started through the conversations, and the widget is
  // looked up here just to see that it exists. Hiding goes straight to the widget.
  if (Find<DialogCharacter>()) world.conversations.DialogCharacterShow(object);
  SetInventoryInput(false);
}

void Hud::DialogCharacterHide() {
  if (auto* dialog = Find<DialogCharacter>()) dialog->Hide();
  SetInventoryInput(true);
}

void Hud::PopupShow(std::string_view text_id, std::vector<std::string> params) {
  if (auto* popup = Find<Popup>()) popup->Show(text_id, std::move(params));
}

void Hud::PopupHide() {
  if (auto* popup = Find<Popup>()) popup->Hide();
}

// Shows a tutorial page, or puts it off while another is active. Without the box it returns before
// touching any state, so stored arrows remain stored.
void Hud::TutorialShow(const TutorialRequest& page) {
  auto* box = Find<TutorialBox>();
  if (!box) return;
  const auto at_an_item = [](const TutorialArrow& arrow) { return Contains(arrow.target, "inv_"); };
  // Set when an arrow of the page points at an inventory item and the inventory hides itself; the
  // bar is then held open so that the arrow's target stays in view. It is written anew on each
  // call, retries included.
  world.rules.save_autohide = std::ranges::any_of(page.arrows, at_an_item) && world.inventory.InventoryAutoHideGet();
  if (auto* bar = Find<InventoryBar>(); bar && world.rules.save_autohide) bar->HoldOpen();

  // An active page is told to hide, and this page is tried again every 0.1 until the box is free.
  // A forced page skips the wait.
  if (!page.force && box->IsActive()) {
    box->Hide();
    // The page is captured by value, because the caller's reference may be gone when the timer
    // fires.
    Object("tmr_int_tutorial").StartTimer(TUTORIAL_RETRY_TIME, [this, page] { TutorialShow(page); });
    return;
  }
  std::vector<TutorialArrow> arrows = page.arrows;
  if (arrows.empty()) {
    // Arrows stored beforehand for this text are used just when the page brings none. extract
    // removes them, so they serve one showing; doing it after the wait above keeps a retry from
    // losing them.
    if (auto stored = tutorial_arrows_show.extract(page.text_id)) arrows = std::move(stored.mapped());
  }
  box->Show(page.text_id, page.block_input, page.pos, arrows);
  // The box has to be showing before its appearance can be brought to an end, so this comes after
  // Show. TutorialHide keeps the same order.
  if (page.force) box->ForceShowEnd();
}

void Hud::TutorialHide(bool force) {
  auto* box = Find<TutorialBox>();
  if (!box) return;
  box->Hide();
  if (force) box->ForceHideEnd();
}

void Hud::ShowFrameSubroom(std::string_view zone, FrameKind frame) {
  if (auto* widget = Find<FrameSubroom>()) widget->Show(zone, frame);
}

void Hud::ConstructFrameSubroom(Vec2 zone_size, std::optional<Vec2> position_button) {
  if (auto* widget = Find<FrameSubroom>()) widget->Construct(zone_size, position_button);
}

void Hud::HideFrameSubroom() {
  if (auto* widget = Find<FrameSubroom>()) widget->Hide();
}

void Hud::BlockSubroomClose(bool block) {
  if (auto* widget = Find<FrameSubroom>()) widget->BlockClose(block);
}

void Hud::WindowShow(std::string_view window, Callback func, Vec2 pos_beg, Vec2 pos_end) {
  if (auto* stack = Find<WindowStack>()) stack->Show(window, std::move(func), pos_beg, pos_end);
}

void Hud::WindowHide(std::string_view window) {
  if (auto* stack = Find<WindowStack>()) stack->Hide(window);
}

void Hud::PanelNotificationAdd(double z) {
  world.interface.CustomWidgetAdd<PanelNotification>(InterfaceWidget::PanelNotification, z, STANDARD_WIDGETS);
}

void Hud::PanelNotificationShow(std::string_view type, std::string_view text_id, std::vector<std::string> params) {
  if (auto* panel = Find<PanelNotification>()) panel->Show(type, {std::string(text_id), std::move(params)});
}

void Hud::PanelNotificationHide() {
  if (auto* panel = Find<PanelNotification>()) panel->Hide();
}

void Hud::StrategyGuideShow(std::optional<int> page) {
  // An explicit page wins, then the page kept in the profile, then the contents. With page 7 in
  // the profile, a call without a page opens 7.
  const int last_page = world.profile_state.strategy_guide_page.value_or(GuideBook::CONTENTS);
  if (auto* guide = Find<StrategyGuide>()) guide->Show(page.value_or(last_page));
}

void Hud::MapShow() {
  if (auto* map = Find<MapScreen>()) map->Show();
}

void Hud::ComplexInvAdd(double z) {
  world.interface.CustomWidgetAdd<ComplexInv>(InterfaceWidget::ComplexInv, z, STANDARD_WIDGETS);
}

std::string Hud::GetCurrentComplexInv() const {
  const auto* panel = Find<ComplexInv>();
  // An empty string stands both for no panel and for one that is not on screen.
  return panel && panel->IsOnScreen() ? panel->GetCurrentName() : "";
}

void Hud::ComplexInvShow(std::string_view object) {
  if (auto* panel = Find<ComplexInv>()) panel->Show(object);
}

void Hud::ComplexInvHide() {
  if (auto* panel = Find<ComplexInv>()) panel->Hide();
}

void Hud::CheaterLock(bool locked) {
  // The pointer is null unless a cheat panel has put itself there, so each of these calls tests it
  // first.
  if (cheater) cheater->SetLock(locked);
}

void Hud::CheaterUpdateRoom(std::string_view room) {
  if (cheater) cheater->UpdateRoom(room);
}

void Hud::CheaterUpdateSubroom(std::string_view zone) {
  if (cheater) cheater->StartUpdateSubroom(zone);
}

void Hud::CheaterStep() {
  if (cheater) cheater->Step();
}

ObjectRef Hud::GlowOf(std::string_view sender, std::string_view focus) const {
  // A sender whose bare name is "map" glows through "spr_map_focus". A focus name replaces this
  // rule and is used as it stands.
  return focus.empty() ? Object(Cat("spr_", BareName(sender), "_focus")) : Object(focus);
}

void Hud::ButtonMouseEnterAnim(std::string_view sender, std::string_view focus) {
  world.cursors.SetDirectly(CURSOR_HAND);
  FadeGlowIn(GlowOf(sender, focus));
}

// Pass the same focus as on entering; otherwise a different object is faded out and the first one
// keeps glowing.
void Hud::ButtonMouseLeaveAnim(std::string_view sender, std::string_view focus) {
  world.cursors.SetDirectly(CURSOR_DEFAULT);
  FadeGlowOut(GlowOf(sender, focus));
}

void Hud::EnableHoZoom(std::string_view object, bool enabled, bool only_object) {
  // Sent before the checks below, so the general pinch zoom goes off even if the object is missing
  // or the device is not mobile.
  if (only_object) Send(msg::PinchZoom{.enabled = false});
  const ObjectRef target = Object(object);
  if (!target || !platform.device.IsMobile()) return;
  // Works on a copy and writes it back whole, so that other entries in the object's data survive.
  Value permissions = target->user_data;
  permissions.Set("pan_by_drag", enabled);
  permissions.Set("pinch_zoom", enabled);
  target.UserData(std::move(permissions));
}

void Hud::EnableZoom(bool enabled) {
  // On a phone this sends nothing, neither for on nor for off. Tablets and devices that are not
  // mobile get the message.
  if (!platform.device.IsMobile() || platform.device.tablet) Send(msg::PinchZoom{.enabled = enabled});
}

}  // namespace curio
