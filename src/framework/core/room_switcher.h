#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/core/module.h"

namespace curio {

class Location;
class RoomSkin;

// Where locations rest while they are not shown, and zones until they first are.
inline constexpr std::string_view ROOM_HUB = "room_hub";

// Shows one location at a time and exchanges it for another through a black screen, saving in between.
class RoomSwitcher : public Module {
 public:
  using Module::Module;

  void Init();

  // Puts an object to rest under the hub.
  void Define(std::string_view object);
  // Navigation::GotoRoom is the way in. A request during a switch wins over the one under way.
  void Switch(std::string_view newroom);

  // The location on screen: "" before the first, and the old one until the screen is black.
  const std::string& GetCurrent() const { return current_; }
  bool IsSwitching() const { return phase_ != Phase::Idle; }

  void SetAutosave(bool value) { is_autosave_ = value; }
  void SetCurrentRoomActive(bool value);
  void SetCurrentRoomInput(bool value);
  // Runs once, just before that location's next Open.
  void BeforeNextOpen(std::string_view room, Callback hook);

  RoomSkin& Skin() { return *skin_; }

 private:
  enum class Phase { Idle, Hiding, Showing };
  using Operation = void (Location::*)();

  void HideWithBlack();
  void ShowWithBlack();
  void CrossFade();
  void Retire(const std::string& room);
  void Autosave();
  // Each answers false when the location, told of it, has asked for another switch.
  bool Enter();
  bool Open();
  bool IsUnderAZone() const;
  void Notify(const std::string& room, Operation operation);

  RoomSkin* skin_ = nullptr;
  std::string current_;
  std::string newroom_;
  Phase phase_ = Phase::Idle;
  int requests_ = 0;
  bool is_autosave_ = false;
  std::map<std::string, Callback, std::less<>> before_open_;
};

}  // namespace curio
