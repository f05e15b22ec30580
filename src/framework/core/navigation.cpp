#include "framework/core/navigation.h"

#include <algorithm>

#include "framework/core/chapter_loader.h"
#include "framework/core/reactions.h"
#include "framework/core/room_switcher.h"
#include "framework/core/zone_presenter.h"
#include "framework/interface/game_widgets.h"
#include "framework/interface/hud.h"
#include "framework/interface/interface.h"
#include "framework/interface/widgets/window_stack.h"
#include "framework/rules/notes.h"
#include "framework/rules/rules.h"
#include "framework/rules/touch.h"
#include "platform/log.h"
#include "platform/messages.h"
#include "platform/pointer.h"

namespace curio {
namespace {

constexpr double TAP_BLOCK_TIME = 0.5;

std::optional<Vec2> PointOf(const Value& pair) {
  if (pair.IsNull()) return std::nullopt;
  if (!pair[0].AsNumber() || !pair[1].AsNumber()) throw ScriptError(Cat(pair.ToString(), " is no point"));
  return Vec2{*pair[0].AsNumber(), *pair[1].AsNumber()};
}

}  // namespace

FrameKind FrameNamed(std::string_view name) {
  if (name == "over_frame") return FrameKind::OverFrame;
  if (name == "under_frame") return FrameKind::UnderFrame;
  if (name == "not_frame") return FrameKind::NotFrame;
  throw ScriptError(Cat("there is no frame kind '", name, "'"));
}

void Navigation::Init() {
  // Every switch fades, whatever the second argument asks for.
  const auto goto_room = [this](const std::string& room, const Value& /*need_fade*/, std::optional<bool> dontsave) {
    GotoRoom(room, dontsave.value_or(false) ? Visit::Unrecorded : Visit::Recorded);
  };
  const auto goto_zone = [this](const std::string& zone, const std::optional<std::string>& frame,
                                const Value& position_zz, const Value& position_button) {
    GotoSubRoom(zone, {.frame = FrameNamed(frame.value_or("over_frame")),
                       .from = PointOf(position_zz[0]),
                       .place = PointOf(position_zz[1]).value_or(ZONE_PLACE),
                       .position_button = PointOf(position_button)});
  };
  Expose("common.GotoRoom", goto_room);
  Expose("cmn.GotoRoom", goto_room);
  Expose("common.GotoSubRoom", goto_zone);
  Expose("cmn.GotoSubRoom", goto_zone);
  Expose("common.CloseSubRoom", [this] { CloseSubRoom(); });
  Expose("common.CloseSubRoomAll", [this] { CloseSubRoomAll(); });
}

void Navigation::GotoRoom(std::string_view room_object, Visit visit) {
  const std::string room(room_object);  // the view may be of the records that change below
  // A zone is a close-up of the location that holds it: the player leaves it with the location, whichever way out
  // was taken (the hint dialog stays usable over an open zone, and can even lead to the location it lies in). A bonus
  // room is only a visit: the zone waits behind it for the player's return to its location.
  const bool returns_from_a_visit = currentroom_ && world.room.GetCurrent() != *currentroom_ && room == *currentroom_;
  if (visit == Visit::Recorded && !returns_from_a_visit) CloseSubRoomAll();
  if (!world.chapter.is_inmenunow && visit == Visit::Recorded) {
    previousroom_ = world.room.GetCurrent();
    currentroom_ = room;
    world.profile_state.Progress().common.currentroom = room;
    world.reactions.CallRoomEventHandlers(room);
    if (currentroom_ != room) return;  // a reaction has sent the player elsewhere
  }
  world.hud.CheaterUpdateRoom(room);
  world.port.glow.GrmLightOn(room);
  world.port.VideoResizeInRoom(room);
  Send(msg::ResetSceneZoom{});
  world.port.Scale(true, room);
  HideTouchPopup();
  world.rules.GotoRoom();
  world.room.Switch(room);
}

void Navigation::GotoStartRoom(std::string_view room_name) {
  const std::optional<std::string>& saved = world.profile_state.Progress().common.currentroom;
  const bool known = saved && world.chapter.FindLocation(*saved);
  if (saved && !known) platform.log.Error("the profile names the unknown location '", *saved, "'");
  GotoRoom(known ? *saved : room_name);
}

void Navigation::GotoSubRoom(std::string_view zz_object, ZoneOptions options) {
  const std::string zone(zz_object);
  if (std::ranges::count(list_zz_, zone) > 0) return;
  list_zz_.push_back(zone);
  world.hud.CheaterUpdateSubroom(zone);
  if (!options.from) options.from = platform.pointer.Pos();
  world.reactions.CallRoomEventHandlers(zone);
  // A reaction may have closed zones; this one is about to be shown all the same.
  if (std::ranges::count(list_zz_, zone) == 0) list_zz_.push_back(zone);
  world.rules.GotoSubRoom(zone);
  world.subroom.Open(zone, options);

  Send(msg::ResetSceneZoom{});
  world.port.TapDown(TAP_BLOCK_TIME);
  world.port.Scale(false);
  HideTouchPopup();
}

void Navigation::CloseSubRoom() {
  const std::optional<std::string> closing = world.subroom.Close();
  if (!closing) return;
  std::erase(list_zz_, *closing);
  world.port.TapDown(TAP_BLOCK_TIME);
  world.port.Scale(true);
  HideTouchPopup();
}

void Navigation::CloseSubRoomAll() {
  world.subroom.CloseAll();
  list_zz_.clear();
}

std::optional<std::string> Navigation::GetCurrentSubRoom() const {
  if (list_zz_.empty()) return std::nullopt;
  return list_zz_.back();
}

bool Navigation::ApplyObj(std::string_view carried, std::string_view target, DropPlace check_inzz) const {
  if (world.subroom.IsAnim() || !world.notes.NoteIsClose() || IsBehindWindow()) return false;
  if (check_inzz == DropPlace::InZone && !IsInSubRoom()) return false;
  if (check_inzz == DropPlace::OnLocation && (IsInSubRoom() || !world.game_widgets.GetCurrentInv().empty())) {
    return false;
  }
  return platform.pointer.IsReleasedOver(Object(carried), Object(target));
}

// A window can come up while an item is carried: the back key opens the options. What lies under it is out of reach,
// and the level under it is paused, so a zone opened there would keep its input lock for as long as the window stays.
bool Navigation::IsBehindWindow() const {
  const auto* windows = world.interface.Find<WindowStack>();
  return windows && !windows->IsEmpty();
}

void Navigation::HideTouchPopup() {
  if (std::exchange(world.port.active_popup, false)) world.hud.PopupHide();
}

}  // namespace curio
