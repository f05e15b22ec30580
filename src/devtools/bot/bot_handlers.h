#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace curio {

class Platform;

// Teaches the bot, step by step, what its general means cannot do. A handler answers true when it is dealing with the
// situation, and the bot then waits. A step has one of each kind; an empty one removes it.
class BotHandlers {
 public:
  using Handler = std::function<bool()>;

  explicit BotHandlers(const Platform& platform) : platform_(platform) {}

  // Asked when the bot is about to give the step up.
  void AddStackHandler(const std::string& step, Handler handler) { stack_[step] = std::move(handler); }
  // Asked before anything else, for as long as the step is the next one. No repeat limit ends it.
  void AddForceHandler(const std::string& step, Handler handler) { force_[step] = std::move(handler); }
  // Asked once the bot is at the step's place.
  void AddActionHandler(const std::string& step, Handler handler) { action_[step] = std::move(handler); }
  // Asked when the game stays locked for too long after the bot worked on the step.
  void AddLockHandler(const std::string& step, Handler handler) { lock_[step] = std::move(handler); }

  bool ExecuteStackHandler(std::string_view step) const { return Execute(stack_, step); }
  bool ExecuteForceHandler(std::string_view step) const { return Execute(force_, step); }
  // A "clicker" setting for the step takes the handler's place, and only makes the bot wait.
  bool ExecuteActionHandler(std::string_view step);
  bool ExecuteLockHandler(std::string_view step) const { return Execute(lock_, step); }

 private:
  using Registry = std::map<std::string, Handler, std::less<>>;

  static bool Execute(const Registry& registry, std::string_view step);

  const Platform& platform_;
  Registry stack_;
  Registry force_;
  Registry action_;
  Registry lock_;
  std::set<std::string> logged_clickers_;
};

}  // namespace curio
