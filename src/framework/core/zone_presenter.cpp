/*
 * Keeps the stack of open zones in shown_ and moves each through Opening, Open and Closing. Open
 * and BeginClose start the skin's animation, whose end calls Opened or Closed; these finish the
 * state change and run the zone's handlers. Since a handler may open or close zones itself, the
 * code works on copies of names and entries rather than holding pointers across such calls. The
 * location is frozen when a zone opens and woken when the last one has gone, unless a room switch
 * is running.
 */
#include "framework/core/zone_presenter.h"

#include <algorithm>

#include "framework/core/navigation.h"
#include "framework/core/room_switcher.h"
#include "framework/core/zone_skin.h"
#include "framework/interface/hud.h"
#include "framework/rules/cursors.h"
#include "framework/rules/notes.h"
#include "platform/device.h"
#include "platform/pointer.h"

namespace curio {
namespace {

constexpr std::string_view ZONE_HUB = "subroom";
// Lies under the top zone and over everything else of the level.
constexpr std::string_view CLICK_CATCHER = "subroom_input";

}  // namespace

void ZonePresenter::Init() {
  skin_ = &world.Add<ZoneSkin>();
  Object(ZONE_HUB).AttachTo(LEVEL_ROOT);
  world.cursors.ShowOver(Object(CLICK_CATCHER).OnPress([this] { world.navigation.CloseSubRoom(); }), CURSOR_DOWN);
}

// Defining a name again empties its old handlers but keeps the same map node, so earlier
// references to it see the new set.
ZoomZone& ZonePresenter::Define(std::string_view zone) { return zones_[std::string(zone)] = {}; }

ZoomZone* ZonePresenter::Find(std::string_view zone) {
  const auto found = zones_.find(zone);
  return found == zones_.end() ? nullptr : &found->second;
}

bool ZonePresenter::IsAnim() const { return skin_->IsAnim(); }

void ZonePresenter::Open(std::string_view zone, const ZoneOptions& options) {
  const Shown shown{std::string(zone), options.from.value_or(platform.pointer.Pos()), options.place};
  Forget(shown.name);  // it may still be closing
  shown_.push_back(shown);
  const auto depth = static_cast<double>(shown_.size());

  world.room.SetCurrentRoomActive(false);
  world.room.SetCurrentRoomInput(false);
  Object(ZONE_HUB).Enabled(true);
  Object(ZoneSkin::BLACK).AttachTo(ZONE_HUB);
  Object(CLICK_CATCHER).Z(depth);
  const ObjectRef object = Object(shown.name).GraphicsLoaded(true).Z(depth).Input(false).AttachTo(ZONE_HUB);
  skin_->Show(shown.name, shown.from, shown.place, options.frame, [this] { Opened(); });

  Notify(shown.name, &ZoomZone::pre_open);
  if (options.frame == FrameKind::NotFrame) Object("spr_int_frame_subroom_button_" + shown.name).Visible(false);
  world.hud.ConstructFrameSubroom(object ? object->size : Vec2{}, options.position_button);
  object.Baked(true);
}

std::optional<std::string> ZonePresenter::Close() {
  if (shown_.empty() || shown_.back().state == State::Closing) return std::nullopt;
  const std::string zone = shown_.back().name;
  // With another zone left in the list, the dim has to stay.
  BeginClose(shown_.back(), shown_.size() > 1);
  return zone;
}

void ZonePresenter::CloseAll() {
  const std::vector<std::string> names = ShownNames();
  bool nested = false;
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    Shown* zone = FindShown(*name);
    // Only the first zone that starts closing here is passed as not nested, so the dim fades once:
    // of three open zones the top one takes it along and the other two leave it alone. The flag
    // flips only when BeginClose is called, so a zone that is closing already does not use it up.
    if (zone && zone->state != State::Closing) BeginClose(*zone, std::exchange(nested, true));
  }
}

void ZonePresenter::BeginClose(Shown& shown, bool nested) {
  // Set before any handler runs, so that a Close from within pre_close finds the zone closing and
  // does nothing.
  shown.state = State::Closing;
  const Shown zone = shown;  // its handler may change the list
  Object(zone.name).Input(false);
  world.notes.CloseNoteInside(zone.name);
  Notify(zone.name, &ZoomZone::pre_close);
  Object(zone.name).Baked(true);
  skin_->Hide(zone.name, zone.from, zone.place, nested, [this, name = zone.name] { Closed(name); });
}

// Zones that open together share the dim's animation, and so its end.
void ZonePresenter::Opened() {
  for (const std::string& name : ShownNames()) {
    // An earlier handler in this loop may have closed or removed the zone, so it is looked up
    // afresh.
    Shown* zone = FindShown(name);
    if (!zone || zone->state != State::Opening) continue;
    zone->state = State::Open;
    Object(name).Baked(false).Input(true);
    Notify(name, &ZoomZone::open);
  }
}

void ZonePresenter::Closed(const std::string& zone) {
  Object(zone).Baked(false);
  Notify(zone, &ZoomZone::close);
  if (const Shown* shown = FindShown(zone); shown && shown->state != State::Closing) return;  // opened again
  Object(zone).Detach();
  if (platform.device.IsMobile()) Object(zone).GraphicsLoaded(false);
  Forget(zone);
  Object(CLICK_CATCHER).Z(static_cast<double>(shown_.size()) - 1);
  if (!shown_.empty()) return;

  Object(ZONE_HUB).Enabled(false);
  Object(ZoneSkin::BLACK).Detach();
  if (world.room.IsSwitching()) return;  // the switch wakes whichever location it ends on
  world.room.SetCurrentRoomActive(true);
  world.room.SetCurrentRoomInput(true);
}

// The pointer goes into the vector and is good only until shown_ next grows or shrinks.
ZonePresenter::Shown* ZonePresenter::FindShown(std::string_view zone) {
  const auto found = std::ranges::find(shown_, zone, &Shown::name);
  return found == shown_.end() ? nullptr : &*found;
}

std::vector<std::string> ZonePresenter::ShownNames() const {
  std::vector<std::string> names;
  for (const Shown& zone : shown_) names.push_back(zone.name);
  return names;
}

void ZonePresenter::Forget(std::string_view zone) {
  std::erase_if(shown_, [zone](const Shown& shown) { return shown.name == zone; });
}

// Dispatched on its own, so that a fault in a handler cannot leave the input locked.
void ZonePresenter::Notify(const std::string& zone, Callback ZoomZone::*handler) {
  // Zones without a definition and handlers left empty are passed over.
  if (const ZoomZone* handlers = Find(zone); handlers && handlers->*handler) platform.Dispatch(handlers->*handler);
}

}  // namespace curio
