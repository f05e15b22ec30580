/*
 * Hangs the port's root object under the interface hub, answers a request for notifications with a
 * newly built list of reminders, and reports through a callback when loading is complete.
 */
#include "port/root.h"

#include "platform/clock.h"
#include "platform/device_bridge.h"
#include "platform/log.h"
#include "platform/messages.h"

namespace curio::port {
namespace {

constexpr double ROOT_Z = 9980;

}  // namespace

void Root::Init() {
  platform.log.Write("port_common.Init()");
  if (!Object(INTERFACE_HUB)) platform.log.Write("port_common Init: the interface hub is missing");
  Object(PORT_ROOT).AttachTo(INTERFACE_HUB).Z(ROOT_Z);

  // Without this, a second Init would register the handler twice and double its reminders.
  handlers_.clear();
  Register(Handler_AbsenceGame);
  Subscribe<msg::LocalNotificationRequest>([this] { OnSendNotifications(); });
}

void Root::CheckConnections(Callback func_after) {
  platform.log.Write("CheckConnections");
  func_after_ = std::move(func_after);
  // Subscribes before sending, so an answer that comes during Send is not missed.
  Subscribe<msg::LoadingComplete>([this] { OnLoadingComplete(); });
  Send(msg::MenuLoadingComplete{});
}

bool Root::GetInput() const {
  const ObjectRef root = Object(PORT_ROOT);
  return root && root->input;
}

bool Root::GetVisible() const {
  const ObjectRef root = Object(PORT_ROOT);
  return root && root->visible;
}

void Root::OnSendNotifications() const {
  std::vector<Reminder> events;
  for (const ReminderHandler handler : handlers_) handler(platform.clock.Local(), events);
  platform.bridge.UpdateLocalNotifications(events);
}

void Root::OnLoadingComplete() {
  // One check gives one callback; a later LoadingComplete must not run it again.
  Unsubscribe<msg::LoadingComplete>();
  is_game_started_ = true;
  Call(func_after_);
}

}  // namespace curio::port
