/*
 * Keeps subscriptions in one list, matched by message type and owner, and delivers a message by
 * calling the matching handlers in list order. Delivery walks a snapshot of shared pointers, so
 * removal has to mark an entry as ended besides erasing it.
 */
#include "platform/message_bus.h"

namespace curio {

struct MessageBus::Subscription {
  const std::type_info& type;
  const void* owner;
  Lifetime lifetime;
  std::function<void(const void*)> handler;
  bool ended = false;
};

template <class Predicate>
void MessageBus::RemoveIf(Predicate matches) {
  // The assignment is intended: the flag reaches a Deliver still under way, whose snapshot keeps
  // the erased entry alive.
  std::erase_if(subscriptions_, [&](const auto& subscription) { return subscription->ended = matches(*subscription); });
}

void MessageBus::Add(const std::type_info& type, const void* owner, Lifetime lifetime,
                     std::function<void(const void*)> handler) {
  for (const auto& it : subscriptions_) {
    // The first handler and its lifetime stay; the new ones are dropped.
    if (it->owner == owner && it->type == type) return;
  }
  subscriptions_.push_back(std::make_shared<Subscription>(type, owner, lifetime, std::move(handler)));
}

void MessageBus::Remove(const std::type_info& type, const void* owner) {
  RemoveIf([&](const Subscription& it) { return it.owner == owner && it.type == type; });
}

void MessageBus::UnsubscribeAll(const void* owner) {
  RemoveIf([owner](const Subscription& it) { return it.owner == owner; });
}

void MessageBus::EndLevel() {
  RemoveIf([](const Subscription& it) { return it.lifetime == Lifetime::Level; });
}

void MessageBus::Deliver(const std::type_info& type, const void* message) {
  // Handlers may change the list; the receivers are those of this moment that have not left by their turn.
  std::vector<std::shared_ptr<Subscription>> receivers;
  for (const auto& it : subscriptions_) {
    if (it->type == type) receivers.push_back(it);
  }
  for (const auto& receiver : receivers) {
    if (!receiver->ended) receiver->handler(message);
  }
}

}  // namespace curio
