#pragma once

#include <string>
#include <string_view>

#include "framework/core/module.h"

namespace curio {

// Android's back key: each press takes one step back from whatever is on screen.
class BackKey : public Module {
 public:
  using Module::Module;

  // Also adds the waiting overlay, the one thing that suspends the key.
  void Init();

  void AndroidBackPressed();
  // The older rule, which leaves a level or the game without asking, but for what cannot be saved;
  // "cmn.AndroidBackPressed" in script text.
  void LegacyBackPressed();
  void EnableAndroidBackButton(bool enabled) { enabled_ = enabled; }

 private:
  bool CloseZone();
  bool LeaveCollection(std::string_view room);
  bool IsChapterLocation(std::string_view room) const;
  void LeaveRoom(const std::string& room, bool locked = false);
  void LegacyLeaveRoom(const std::string& room);

  bool enabled_ = true;
};

}  // namespace curio
