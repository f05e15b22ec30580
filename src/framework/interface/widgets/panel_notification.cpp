/*
 * Queues notifications and slides them through one panel, each waiting for the one before to
 * leave. Show only queues and calls ShowNext, which starts work when state_ is Hidden; the state
 * then goes through Showing, Shown and Hiding back to Hidden. The slides' end callbacks, SlidIn
 * and SlidOut, move it on, with a timer between them calling Hide, and SlidOut calls ShowNext
 * again for whatever is still queued.
 */
#include "framework/interface/widgets/panel_notification.h"

#include "framework/core/events.h"
#include "framework/rules/cursors.h"
#include "platform/format.h"

namespace curio {
namespace {

constexpr std::string_view SLIDER = "int_panel_notification_impl_root";
constexpr std::string_view STORAGE = "int_panel_notification_storage";
constexpr std::string_view TIMER = "tmr_int_panel_notification";
constexpr double SHOW_POSITION = 128;
constexpr double HIDE_POSITION = -128;
constexpr double SHOW_TIME = 0.6;

}  // namespace

PanelNotificationSkin::PanelNotificationSkin(World& world, Callback press)
    : WidgetSkin(world, "int_panel_notification_impl", {.direction = -1}), press_(std::move(press)) {}

void PanelNotificationSkin::Init() {
  // The type is part of the object names, so "coin" wires btn_int_panel_notification_coin_goto;
  // another type would need its own objects and an entry here.
  for (const std::string_view type : {"achievement", "coin"}) {
    const ObjectRef glow = Object(Cat("spr_int_panel_notification_", type, "_goto_focus"));
    const auto enter = [this, glow] {
      world.cursors.SetDirectly(CURSOR_HAND);
      FadeGlowIn(glow, Curve::EaseInOut);
    };
    const auto leave = [this, glow] {
      world.cursors.SetDirectly(CURSOR_DEFAULT);
      FadeGlowOut(glow, Curve::EaseInOut);
    };
    Object(Cat("btn_int_panel_notification_", type, "_goto")).OnPress(press_).OnHover(enter, leave);
  }
}

void PanelNotificationSkin::SetExtended(std::string_view type, const NotificationData& data) const {
  Object(Cat("txt_int_panel_notification_", type)).Text(data.text, data.params);
}

void PanelNotificationSkin::ShowAnim(Callback on_end) const {
  Object(SLIDER).X(HIDE_POSITION).AnimateTo(Property::X, SHOW_POSITION, SHOW_TIME, Curve::EaseOut, std::move(on_end));
}

void PanelNotificationSkin::HideAnim(Callback on_end) const {
  Object(SLIDER).X(SHOW_POSITION).AnimateTo(Property::X, HIDE_POSITION, SHOW_TIME, Curve::EaseIn, std::move(on_end));
}

PanelNotification::PanelNotification(World& world)
    : Widget(world, "int_panel_notification"), skin_(world, [this] { MouseDown(); }) {}

void PanelNotification::Init(double z) {
  LoadImplementation(skin_);
  FollowLayout(skin_);
  Attach(z);
  Object("int_panel_notification_storage_impl").AttachTo(STORAGE);
}

void PanelNotification::Show(std::string_view notification_type, NotificationData notification_data) {
  queue_.push_back({std::string(notification_type), std::move(notification_data)});
  ShowNext();
}

void PanelNotification::Hide() {
  if (state_ != Presence::Shown) return;
  state_ = Presence::Hiding;
  skin_.HideAnim(BeginHide(Root(), [this] { SlidOut(); }));
}

void PanelNotification::MouseDown() {
  // If the timer ran on, SlidIn would find it playing for the next notification and start no new
  // one, and that notification would leave early.
  Object(TIMER).Playing(false);
  Hide();
  Send(msg::Event_PanelNotification_Click{current_type_});
}

void PanelNotification::ShowNext() {
  if (state_ != Presence::Hidden || queue_.empty()) return;
  const Notification next = std::move(queue_.front());
  queue_.pop_front();
  state_ = Presence::Showing;
  // Set before Content is called, which builds the object's name from it.
  current_type_ = next.type;
  Content().AttachTo(SLIDER);
  skin_.SetExtended(next.type, next.data);
  skin_.ShowAnim(BeginShow(Root().Input(false), [this] { SlidIn(); }));
}

void PanelNotification::SlidIn() {
  state_ = Presence::Shown;
  const ObjectRef timer = Object(TIMER);
  if (!timer->playing) timer.StartTimer(PanelNotificationSkin::DELAY_TIME, [this] { Hide(); });
}

void PanelNotification::SlidOut() {
  state_ = Presence::Hidden;
  // The content goes back while current_type_ still names it, as ShowNext may overwrite that with
  // the next type. state_ must be Hidden by then, or ShowNext would return at once.
  Content().AttachTo(STORAGE);
  ShowNext();
}

ObjectRef PanelNotification::Content() const { return Object(Cat("obj_int_panel_notification_", current_type_)); }

}  // namespace curio
