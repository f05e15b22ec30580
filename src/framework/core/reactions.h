#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/module.h"

namespace curio {

// The place of reactions that run on any pass.
inline constexpr std::string_view INSTANT = "instant";

// Turns completed steps into scene changes. A reaction is bound to a place (a location, a zone, or an item's close-up
// view) and waits in a queue until that place is on screen. Queueing the reactions of every done step is also how a
// saved game is restored.
class Reactions : public Module {
 public:
  using Module::Module;

  void InitSubscribers();

  void AddSubscriber(std::string_view event, Callback func, std::string_view room = INSTANT);

  // Queues the event's reactions, then runs all that wait for the open zones, bottom first, and the shown location.
  void CallEventHandler(std::string_view event);
  // The same for one place only, whether or not it is on screen.
  void CallEventHandler(std::string_view event, std::string_view room);

  void AddSubscribersToQueue(std::string_view event);
  void CallRoomEventHandlers(std::string_view room);

 private:
  struct Subscriber {
    std::string room;
    Callback func;
    bool queued = false;
  };

  // A deque keeps its records in place while reactions register more.
  std::map<std::string, std::deque<Subscriber>, std::less<>> subscribers_;
  std::vector<Subscriber*> event_queue_;
};

}  // namespace curio
