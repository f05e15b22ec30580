#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/module.h"
#include "framework/core/zoom_zone.h"

namespace curio {

// A bonus room entered from a chapter is Unrecorded, so that the chapter's location stays the one to return to.
enum class Visit { Recorded, Unrecorded };

// Where a drop target lies: the drop counts only while the player is there.
enum class DropPlace { Anywhere, InZone, OnLocation };

// As script text spells it: "over_frame", "under_frame" or "not_frame".
FrameKind FrameNamed(std::string_view name);

// The player's position: a location, and the stack of zoom zones over it. Every move goes through here.
class Navigation : public Module {
 public:
  using Module::Module;

  void Init();

  void GotoRoom(std::string_view room_object, Visit visit = Visit::Recorded);
  // Enters the location to resume, or this one if there is none.
  void GotoStartRoom(std::string_view room_name);
  // Of the last recorded visit: nothing in the menu chapter. The location on screen is world.room.GetCurrent().
  const std::optional<std::string>& GetCurrentRoom() const { return currentroom_; }
  const std::optional<std::string>& GetPrevRoom() const { return previousroom_; }

  void GotoSubRoom(std::string_view zz_object, ZoneOptions options = {});
  void CloseSubRoom();
  void CloseSubRoomAll();
  // A zone is on the stack from the request to open it to the request to close it.
  std::optional<std::string> GetCurrentSubRoom() const;
  bool IsInSubRoom() const { return !list_zz_.empty(); }
  const std::vector<std::string>& GetListSubRoom() const { return list_zz_; }  // bottom first
  // No previous zone is kept.
  std::optional<std::string> GetPrevSubRoom() const { return std::nullopt; }

  // Whether letting go of the carried object counts as a drop on the target.
  bool ApplyObj(std::string_view carried, std::string_view target, DropPlace check_inzz = DropPlace::Anywhere) const;

 private:
  bool IsBehindWindow() const;
  void HideTouchPopup();

  std::optional<std::string> currentroom_;
  std::optional<std::string> previousroom_;
  std::vector<std::string> list_zz_;
};

}  // namespace curio
