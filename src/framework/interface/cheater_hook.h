#pragma once

#include <string_view>

namespace curio {

// What the interface tells and asks the developer build's cheat panel, which puts itself into Hud::cheater.
class CheaterHook {
 public:
  virtual void SetLock(bool locked) = 0;
  // "" stands for the previous location.
  virtual void UpdateRoom(std::string_view room) = 0;
  virtual void StartUpdateSubroom(std::string_view zone) = 0;
  virtual void Step() = 0;
  // While it completes walkthrough steps by itself, nothing flies into the inventory.
  virtual bool IsProgressExecutingNow() const = 0;

 protected:
  ~CheaterHook() = default;
};

}  // namespace curio
