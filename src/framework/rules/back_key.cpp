#include "framework/rules/back_key.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/events.h"
#include "framework/core/location.h"
#include "framework/core/main_menu.h"
#include "framework/core/navigation.h"
#include "framework/core/object_names.h"
#include "framework/core/room_switcher.h"
#include "framework/core/zone_presenter.h"
#include "framework/interface/interface.h"
#include "framework/interface/inventory.h"
#include "framework/interface/widgets/task_mini_panel.h"
#include "framework/interface/widgets/window_stack.h"
#include "framework/rules/lists.h"
#include "framework/rules/locks.h"
#include "framework/rules/waiting_overlay.h"
#include "platform/display.h"
#include "platform/profile_store.h"

namespace curio {
namespace {

bool IsPuzzle(std::string_view room) { return HasPrefix(room, "mg") || HasPrefix(room, "ho"); }

}  // namespace

void BackKey::Init() {
  world.Add<WaitingOverlay>().Init();
  Expose("common_impl.AndroidBackPressed", [this] { AndroidBackPressed(); });
  Expose("cmn.AndroidBackPressed", [this] { LegacyBackPressed(); });
  for (const char* name : {"common_impl.EnableAndroidBackButton", "cmn.EnableAndroidBackButton"}) {
    Expose(name, [this](std::optional<bool> enabled) { EnableAndroidBackButton(enabled.value_or(false)); });
  }
}

void BackKey::AndroidBackPressed() {
  if (!enabled_) return;
  auto* windows = world.interface.Find<WindowStack>();
  // Before the first profile the key is for the legal texts that the consent window opens, and nothing else.
  if (platform.profiles.Current().status == ProfileStatus::NoProfiles) {
    if (windows) windows->CloseTopBeforeProfiles();
    return;
  }
  const std::string room = world.room.GetCurrent();
  const ObjectRef lock = Object("obj_int_lock");
  const bool locked = lock && lock->input;
  if (lock) lock.Input(false);

  // A collection room lies over the zone that its toast was pressed in, so the key leaves the room and the zone waits
  // behind it, as the room's own exit leaves it.
  if ((windows && windows->GetIntShown()) || LeaveCollection(room) || CloseZone()) return;
  LeaveRoom(room, locked);
}

void BackKey::LeaveRoom(const std::string& room, bool locked) {
  Location* location = world.chapter.FindLocation(room);
  if (room == "rm_credits" && location) {
    location->Exit();
  } else if (room == "rm_moregames" || room == "rm_extra" || room == "rm_sequel") {
    world.navigation.GotoRoom("rm_menu");
  } else if (room == "rm_menu" && location) {
    location->IsSubMenuActive() ? location->closeGearSubMenu() : world.main_menu.MenuQuit();
  } else if (IsPuzzle(room) || IsChapterLocation(room)) {
    // An item carried from the bar would be drawn over the options, following the pointer.
    world.inventory.InventoryReturnItemInHand();
    Send(msg::Event_ButtonMenu_Click{});
    // What was locked is still under way, only paused by the options.
    if (locked) world.locks.LiftedForOptions();
  }
}

void BackKey::LegacyBackPressed() {
  if (!enabled_) return;
  if (!world.interface.GetIntShown().empty()) {
    world.interface.HideInt();
    return;
  }
  const std::string room = world.room.GetCurrent();
  if (CloseZone() || LeaveCollection(room)) return;
  if (HasPrefix(room, "rm")) return LegacyLeaveRoom(room);
  if (const auto previous = world.navigation.GetPrevRoom(); previous && IsPuzzle(room)) {
    world.navigation.GotoRoom(*previous);
  }
}

void BackKey::LegacyLeaveRoom(const std::string& room) {
  if (room == "rm_credits" || room == "rm_moregames" || room == "rm_extra") {
    LeaveRoom(room);
  } else if (IsChapterLocation(room)) {
    world.chapter.LevelSwitch("menu", "game");
  } else {
    platform.display.AskToQuit();
  }
}

// A zone that is still shrinking away is the step back already under way. The key must not open the options then:
// they would lie under the zone's input lock, and pause the level, and with it the animation that lifts the lock.
// A won small search keeps its zone open until its win is taken there, as a close-up search keeps its view.
bool BackKey::CloseZone() {
  if (!world.navigation.IsInSubRoom()) return world.subroom.IsAnim();
  if (const auto* search = world.interface.Find<TaskMiniPanel>(); search && search->IsEnding()) return true;
  world.navigation.CloseSubRoom();
  return true;
}

bool BackKey::LeaveCollection(std::string_view room) {
  if (room != "rm_achievements" && room != "rm_collectibles" && room != "rm_collectibles2") return false;
  world.navigation.GotoRoom(world.navigation.GetCurrentRoom().value_or("rm_extra"));
  return true;
}

bool BackKey::IsChapterLocation(std::string_view room) const {
  return HasPrefix(room, "rm") && world.chapter.game && FindIndex(world.chapter.game->room_names, room) > 0;
}

}  // namespace curio
