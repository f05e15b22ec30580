#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/lifetime.h"

namespace curio {

// Delivers messages, which are plain structs, at once and in subscription order. A handler may send, subscribe and
// unsubscribe. An owner has one handler for each type of message: subscribing twice counts once.
class MessageBus {
 public:
  // The handler takes the message, or nothing.
  template <class Message, class Handler>
  void Subscribe(const void* owner, Handler handler, Lifetime lifetime = Lifetime::Level) {
    Add(typeid(Message), owner, lifetime, [handler]([[maybe_unused]] const void* message) {
      if constexpr (std::is_invocable_v<Handler>) {
        handler();
      } else {
        handler(*static_cast<const Message*>(message));
      }
    });
  }

  template <class Message>
  void Unsubscribe(const void* owner) {
    Remove(typeid(Message), owner);
  }

  template <class Message>
  void Send(const Message& message) {
    Deliver(typeid(Message), &message);
  }

  void UnsubscribeAll(const void* owner);
  void EndLevel();

 private:
  struct Subscription;

  void Add(const std::type_info& type, const void* owner, Lifetime lifetime, std::function<void(const void*)> handler);
  void Remove(const std::type_info& type, const void* owner);
  void Deliver(const std::type_info& type, const void* message);
  template <class Predicate>
  void RemoveIf(Predicate matches);

  std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

}  // namespace curio
