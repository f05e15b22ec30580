/*
 * Keeps the state of object searches in step records named "win_" plus the search, and drives the
 * task panels, achievements and completion windows from them. A search runs in a room, in a zone
 * or in a close-up item; the last kind carries the "mini_ho_" prefix in its name. Each find is
 * appended to the record, and the ProcessHoStart and ProcessMiniHoStart calls use that list to
 * take found objects out of the scene again. DialogHo_Show ends a search, and DialogHo_Hide then
 * raises its win event and leaves.
 */
#include "framework/rules/searches.h"

#include <algorithm>

#include "framework/core/chapter_loader.h"
#include "framework/core/events.h"
#include "framework/core/location.h"
#include "framework/core/navigation.h"
#include "framework/core/object_names.h"
#include "framework/core/reactions.h"
#include "framework/core/room_switcher.h"
#include "framework/interface/game_widgets.h"
#include "framework/interface/hud.h"
#include "framework/interface/interface.h"
#include "framework/interface/task_list.h"
#include "framework/interface/widgets/deploy_mini_ho.h"
#include "framework/rules/achievements.h"
#include "framework/rules/close_ups.h"
#include "framework/rules/locks.h"
#include "framework/rules/steps.h"
#include "framework/rules/touch.h"
#include "platform/device_bridge.h"
#include "platform/format.h"
#include "platform/random.h"

namespace curio {
namespace {

constexpr int SCENE_WON_EVENT = 14;

// A close-up search keeps its finds like any other search, under this name.
std::string CloseUpSearch(std::string_view item) { return Cat("mini_ho_", item); }

// The member pointer chooses what to compare, so one helper serves lookups by task and by object.
bool HasFind(const StepRecord& record, std::string FindRecord::*field, std::string_view name) {
  return std::ranges::find(record.found, name, field) != record.found.end();
}

}  // namespace

void Searches::Init() {
  using Name = const std::string&;
  // Both prefixes lead to the same handlers. Arguments left out become no_animation = false and an
  // empty owner, which stands for the current room.
  for (const std::string hub : {"common_impl.", "cmn."}) {
    Expose(hub + "InitHo", [this](Name search) { InitHo(search); });
    Expose(hub + "HoTaskFind", [this](Name object, Name task, std::optional<bool> no_animation) {
      HoTaskFind(object, task, no_animation.value_or(false));
    });
    Expose(hub + "MiniHoTaskFind",
           [this](Name object, Name task, const std::optional<std::string>& owner, std::optional<bool> no_animation) {
             MiniHoTaskFind(object, task, owner.value_or(""), no_animation.value_or(false));
           });
    Expose(hub + "SetMarkedTask", [this](Name search, Name task) { SetMarkedTask(search, task); });
    Expose(hub + "UnmarkTask", [this](Name search, Name task) { UnmarkTask(search, task); });
  }
}

StepRecord& Searches::Record(std::string_view search) const { return world.steps.Record(Cat("win_", search)); }

// Returns the full location name, prefix included; callers strip it where a record name is needed.
std::string Searches::OrShownLocation(std::string_view module) const {
  return std::string(module.empty() ? world.room.GetCurrent() : module);
}

// Starts a search afresh. The done flag is left as it was, whereas InitMiniHo clears it.
void Searches::InitHo(std::string_view search) {
  StepRecord& record = Record(search);
  record.start = true;
  record.unmark.clear();
  record.found.clear();
}

void Searches::RecordFind(std::string_view search, std::string_view object, std::string_view task) {
  // Repeated tasks are not filtered out: a task that asks for several objects gets one entry per
  // object, and MiniHoTaskPanelShow counts them.
  Record(search).found.push_back({.task = std::string(task), .object = std::string(object), .item = ""});
}

// The search is taken from the current room; MiniHoTaskFind is the variant for a search with
// another owner.
void Searches::HoTaskFind(std::string_view object, std::string_view task, bool no_animation) {
  const std::string search = BareName(world.room.GetCurrent());
  Record(search).start = true;
  RecordFind(search, object, task);
  world.task_list.TaskPanelTaskComplete(search, task, object, no_animation);
  world.achievements.PassingHoCheck();
}

void Searches::MiniHoTaskFind(std::string_view object, std::string_view task, std::string_view owner,
                              bool no_animation) {
  const std::string module = OrShownLocation(owner);
  Record(BareName(module)).start = true;
  RecordFind(BareName(module), object, task);
  // The full module name is passed on, since the achievement code strips the prefix itself and
  // uses the full name as the timer's parent.
  world.achievements.PassingHoCheck(module);
  world.game_widgets.TaskMiniPanelTaskComplete(module, task, object, no_animation);
}

bool Searches::HoTaskIsFound(std::string_view search, std::string_view object) const {
  return HasFind(Record(search), &FindRecord::object, object);
}

bool Searches::IsFound(std::string_view search, std::string_view task) const {
  return HasFind(Record(search), &FindRecord::task, task);
}

// A replay keeps the objects for its next run.
void Searches::ProcessHoStart(std::string_view search) {
  const auto remove = [this](const std::string& name) {
    if (name.empty()) return;
    if (world.profile_state.IsReplay()) {
      Object(name).Detach();
    } else {
      Delete(name);
    }
  };
  for (const FindRecord& find : Record(search).found) {
    // An entry without a task keeps its object in the scene, but its item is removed either way.
    // Entries made by RecordFind have an empty item, which the lambda skips.
    if (!find.task.empty()) remove(find.object);
    remove(find.item);
  }
}

// The stored value means "unmarked", so marking a task stores false.
void Searches::SetMarkedTask(std::string_view search, std::string_view task) {
  Record(search).unmark[std::string(task)] = false;
}

void Searches::UnmarkTask(std::string_view search, std::string_view task) {
  StepRecord& record = Record(search);
  record.unmark[std::string(task)] = true;
  record.start = true;
  world.task_list.TaskPanelTaskUnmark(search, task);
}

// A task that has no entry counts as not unmarked, the same as one stored with false.
bool Searches::IsUnmarkedTask(std::string_view search, std::string_view task) const {
  const auto& unmark = Record(search).unmark;
  const auto covered = unmark.find(task);
  return covered != unmark.end() && covered->second;
}

void Searches::InitMiniHo(std::string_view item) {
  StepRecord& record = Record(CloseUpSearch(item));
  record.start = true;
  record.done = false;
  record.found.clear();
}

void Searches::MiniHoTaskPanelTaskAdd(std::vector<MiniHoRow>& list, std::string_view task, int count) {
  list.push_back({std::string(task), count});
}

void Searches::MiniHoTaskPanelShow(std::vector<MiniHoRow> list, std::string_view owner) {
  const std::string item = BareName(owner);
  objects_left_ = 0;
  for (MiniHoRow& row : list) {
    // Finds already recorded are taken off each row. With rows of 5 coins and 1 key, and 2 coins
    // found, the rows become 3 and 1, and objects_left_ becomes 4.
    row.count -= static_cast<int>(std::ranges::count(Record(CloseUpSearch(item)).found, row.name, &FindRecord::task));
    objects_left_ += row.count;
  }
  // The list is moved into the panel, so the counting above has to be finished by now.
  if (auto* panel = world.interface.Find<DeployMiniHo>()) panel->Show(std::move(list), item);
}

void Searches::MiniHoDeployTaskFind(std::string_view object, std::string_view task, std::string_view owner) {
  const std::string search = CloseUpSearch(BareName(owner));
  RecordFind(search, object, task);
  // Relies on MiniHoTaskPanelShow having set the counter for this item. The search is done on the
  // find that brings it to exactly 0.
  if (--objects_left_ == 0) Record(search).done = true;
  if (auto* panel = world.interface.Find<DeployMiniHo>()) panel->CompleteTask(object, task);
}

bool Searches::IsMiniHoTaskFound(std::string_view item, std::string_view task) const {
  return IsFound(CloseUpSearch(item), task);
}

// Unlike ProcessHoStart, this deletes the objects in a replay too and ignores the item field.
void Searches::ProcessMiniHoStart(std::string_view item) {
  for (const FindRecord& find : Record(CloseUpSearch(item)).found) {
    if (!find.task.empty()) Delete(find.object);
  }
}

void Searches::MiniHoHintShow(std::string_view item) {
  std::vector<std::string> hidden = Object(Cat("obj_", item, "_mini_ho_objects")).ChildNames();
  std::erase_if(hidden, [](const std::string& name) { return !Contains(name, "mini_ho"); });
  // Children without "mini_ho" in their names are not targets. This early return also keeps Pick
  // from getting an empty list.
  if (hidden.empty()) return Send(msg::Event_HoHint_NoObjects{});

  const std::string picked = platform.random.Pick(hidden);
  Send(msg::Command_Effect_ShowHoHint{{{picked, Object(picked).GamePos()}}});
}

void Searches::DialogHo_Show(std::string_view ho_name) {
  // The lock is released on every path, before the kind of search is decided. An open zone is
  // tested before a close-up item, and the room's own search is what remains.
  world.locks.Lock(false);
  if (world.navigation.IsInSubRoom()) {
    ShowCompletion(OrShownLocation(ho_name));
  } else if (const std::string item = world.close_ups.ShownItem(); !item.empty()) {
    FinishCloseUpSearch(item);
  } else {
    FinishScene(OrShownLocation(ho_name));
  }
}

void Searches::FinishCloseUpSearch(std::string_view item) {
  world.hud.DialogHoShow();
  Record(CloseUpSearch(item)).done = true;
  world.chapter.CurrentChapter().MiniHoComplete();
}

void Searches::FinishScene(const std::string& module) {
  const std::string search = BareName(module);
  world.task_list.TaskPanelHide();
  if (world.port.inDevices()) platform.bridge.ReportEvent(SCENE_WON_EVENT, search);

  if (world.profile_state.IsReplay()) {
    // A replay skips the completion window and the stored exit room; it marks the search done and
    // goes straight back to the menu.
    Record(search).done = true;
    return ReturnToReplaySelector();
  }
  Location* location = world.chapter.FindLocation(module);
  // If the video plays, HoCompleteFunction is not called. When either returns true, the location
  // has taken over the ending, so neither the window nor the done flag is handled here.
  const bool ends_itself = location && (location->PlayHoVideo() || location->HoCompleteFunction(search));
  if (!ends_itself) ShowCompletion(module);
}

void Searches::ShowCompletion(const std::string& module) {
  world.hud.DialogHoShow(module);
  Record(BareName(module)).done = true;
  // The exit room is stored as soon as the window opens, so the progress already points past the
  // finished search before DialogHo_Hide moves there.
  if (const auto exitroom = world.chapter.ExitRoom(module))
    world.profile_state.Progress().common.currentroom = exitroom;
}

void Searches::DialogHo_Hide(std::string_view ho_name) {
  if (const std::string item = world.close_ups.ShownItem(); !item.empty()) {
    if (auto* list = world.interface.Find<DeployMiniHo>()) list->WinTaken();
    // The event is raised while the close-up is still shown, because GetCurrentInv is read for it;
    // hiding comes last.
    world.reactions.CallEventHandler("win_" + CloseUpSearch(item), world.game_widgets.GetCurrentInv());
    return world.close_ups.HideDeployInv();
  }

  const std::string module = OrShownLocation(ho_name);
  const std::string search = BareName(module);
  // For "ho_attic" this raises "win_attic". It runs before the room changes, so its handlers still
  // see the search's location.
  world.reactions.CallEventHandler("win_" + search, module);
  if (world.profile_state.IsReplay()) {
    ReturnToReplaySelector();
  } else if (const auto exitroom = world.chapter.ExitRoom("ho_" + search)) {
    world.navigation.GotoRoom(*exitroom);
  }
}

// Used by both FinishScene and DialogHo_Hide, so a replay ends in the same room on either path.
void Searches::ReturnToReplaySelector() { world.chapter.LevelSwitch("menu", "vantrelroom"); }

}  // namespace curio
