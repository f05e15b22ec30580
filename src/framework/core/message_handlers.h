#pragma once

#include <string>

namespace curio {

class Game;
class Platform;
class World;

// The core's answers to the widgets' messages and the platform's. They are subscribed once, at the first launch, and
// act on whichever level is running when a message arrives.
class MessageHandlers {
 public:
  MessageHandlers(Game& game, Platform& platform);
  MessageHandlers(const MessageHandlers&) = delete;
  MessageHandlers& operator=(const MessageHandlers&) = delete;
  ~MessageHandlers() { UnubscribeEvents(); }

 private:
  template <class Message, class Handler>
  void Subscribe(Handler handler);
  void SubscribeEvents();
  void UnubscribeEvents();
  void HandleClosing(World& world);
  void HandleScriptError(const std::string& what);

  Game& game_;
  Platform& platform_;
  bool bError_ = false;  // a report is being written
};

}  // namespace curio
