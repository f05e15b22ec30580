/*
 * Keeps callbacks by event name and runs them when their place comes up. Raising an event puts its
 * callbacks in one shared queue; a pass over the queue runs those bound to the given place or to
 * INSTANT and leaves the rest waiting.
 */
#include "framework/core/reactions.h"

#include "framework/core/navigation.h"
#include "framework/core/room_switcher.h"

namespace curio {

void Reactions::InitSubscribers() {
  Expose("cmn.CallEventHandler", [this](const std::string& event, const std::optional<std::string>& room) {
    room ? CallEventHandler(event, *room) : CallEventHandler(event);
  });
}

void Reactions::AddSubscriber(std::string_view event, Callback func, std::string_view room) {
  subscribers_[std::string(event)].push_back({std::string(room), std::move(func)});
}

void Reactions::CallEventHandler(std::string_view event) {
  AddSubscribersToQueue(event);

  // Reactions open and close zones and leave the location; this raise keeps to what it saw at its start.
  const std::string shown = world.room.GetCurrent();
  const std::vector<std::string>& zones = world.navigation.GetListSubRoom();
  // The list may shrink as reactions run: with three zones at the start and one closed, the third
  // pass gets an empty name.
  for (size_t i = 0, count = zones.size(); i < count; ++i) CallRoomEventHandlers(i < zones.size() ? zones[i] : "");
  CallRoomEventHandlers(shown);
}

void Reactions::CallEventHandler(std::string_view event, std::string_view room) {
  AddSubscribersToQueue(event);
  CallRoomEventHandlers(room);
}

void Reactions::AddSubscribersToQueue(std::string_view event) {
  const auto found = subscribers_.find(event);
  if (found == subscribers_.end()) return;
  for (Subscriber& subscriber : found->second) {
    // An event raised twice before its place shows queues a reaction once.
    if (!std::exchange(subscriber.queued, true)) event_queue_.push_back(&subscriber);
  }
}

void Reactions::CallRoomEventHandlers(std::string_view room) {
  const std::string place(room);  // a reaction may change what the view points at
  for (size_t i = 0; i < event_queue_.size();) {
    Subscriber& subscriber = *event_queue_[i];
    if (subscriber.room != place && subscriber.room != INSTANT) {
      ++i;
      continue;
    }
    // Unqueued before the call, so that the reaction can raise its own event and be queued again;
    // i stays, as the next entry moves into its slot.
    event_queue_.erase(event_queue_.begin() + i);
    subscriber.queued = false;
    subscriber.func();
  }
}

}  // namespace curio
