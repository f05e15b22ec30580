/*
 * Makes the glows of a hint and clears them away. HintShowAnim turns down targets that are listed
 * or absent, then branches: an item glows in the bar, anything else on a parent chosen by
 * ParentFor. Both ways put a cloned glow into a holder group, and when the time is up
 * HintShowAnimEnd frees the target for another hint. Holder, glow and timer have names derived
 * from the target, so the clean-up finds them by name.
 */
#include "framework/rules/hint_effects.h"

#include "framework/core/navigation.h"
#include "framework/core/object_names.h"
#include "framework/core/room_switcher.h"
#include "framework/interface/interface.h"
#include "framework/interface/inventory.h"
#include "framework/rules/audio.h"
#include "framework/rules/hint_record.h"
#include "framework/rules/rules.h"
#include "platform/format.h"

namespace curio {
namespace {

constexpr double TIME_FLY = 1.0;
constexpr double TIME_FLY_ZZ = 0.8;
constexpr double TIME_CIRCLE = 3.0;
constexpr double CIRCLE_CNT = 0.5;
constexpr double TME_SHOW = 0.4;
constexpr double TME_HIDE = 0.4;
constexpr double ITEM_FADES_AT = 2.5;
constexpr double ITEM_ENDS_AT = 2.8;
constexpr double HOLDER_Z = 1000;

std::string HolderOf(std::string_view target) { return Cat("obj_hint_", target); }
std::string GlowOf(std::string_view target) { return Cat("anm_hint_", target); }
std::string TimerOf(std::string_view target) { return Cat("tmr_inv_", target); }

// Accepts "in", one more character, then an underscore: "inv_key" passes, "in_key" does not. The
// size test keeps the index within the name.
bool IsItem(std::string_view name) { return name.starts_with("in") && name.size() > 3 && name[3] == '_'; }

bool TakesInput(const ObjectRef& object) { return object && object->input; }

}  // namespace

void HintEffects::Init() {
  scene.Load("assets/interface/resources/fx/hint/anm_hint");
  Expose("common_impl.DeleteHintFx", [this] { DeleteHintFx(); });
}

// An item exists only in the bar: a parked item object is what remains of one given away or not yet found.
bool HintEffects::Exists(std::string_view target) const {
  return Object(target) && (!IsItem(target) || world.inventory.Holds(target));
}

void HintEffects::HintShowAnim(std::string_view target, bool deploy, const HintRecord* record) {
  if (show_hint_.contains(target) || !Exists(target)) return;
  // HintAdditionalFunc can unlist a target whose glow still stands, so the old glows go before a
  // new one takes the same name.
  if (Object(GlowOf(target))) DeleteHintFx();

  const std::string name(target);
  show_hint_.insert(name);
  if (IsItem(name)) {
    CreateInvHintPartSys(name);
  } else {
    CreateHintObj(name, deploy ? name : ParentFor(record));
  }
}

// When the location takes no input but the open zone does, the zone lies in front and carries the
// glow, unless the record names another room. Otherwise a record with zz "mg_safe" gives that
// puzzle, and one with "zz_shelf" gives its room, where the gate is.
std::string HintEffects::ParentFor(const HintRecord* record) const {
  const std::string location = world.navigation.GetCurrentRoom().value_or("");
  const std::optional<std::string> zone = world.navigation.GetCurrentSubRoom();
  if (!TakesInput(Object(location)) && zone && TakesInput(Object(*zone))) {
    return record && record->room != location ? record->room : *zone;
  }
  if (!record) return location;
  return Contains(record->zz, "mg") || Contains(record->zz, "ho") ? record->zz : record->room;
}

void HintEffects::CreateHintObj(const std::string& target, const std::string& parent) {
  const bool is_close_button = Contains(target, "frame_subroom_button");
  const double fly = HasPrefix(parent, "zz") && !is_close_button ? TIME_FLY_ZZ : TIME_FLY;
  // Full strength lasts until 1.0 + 3.0 * 0.5 = 2.5 s, or 2.3 s in a zone; the fade takes another
  // 0.4 s.
  const double fades_at = fly + TIME_CIRCLE * CIRCLE_CNT;
  // A zone's close button is measured in and hung on the open zone, whatever the parent is.
  const ObjectRef space = Object(is_close_button ? world.navigation.GetCurrentSubRoom().value_or(parent) : parent);

  // A later glow on the same parent replaces this entry, so HintAdditionalFunc reaches just the
  // latest one.
  latest_on_[parent] = target;
  const ObjectRef holder = CreateHolder(target).Pos(Object(target).PosIn(space)).Z(HOLDER_Z).Alpha(0).AttachTo(space);
  CreateSinglePartySys(target, holder, "anm_hint");
  holder.Animate(Property::Alpha, {{0, 0}, {TME_SHOW, 1}, {fades_at, 1}, {fades_at + TME_HIDE, 0}},
                 [this, target] { HintShowAnimEnd(target); });
}

void HintEffects::CreateInvHintPartSys(const std::string& target) {
  world.inventory.InventoryOpen();
  world.inventory.InventoryShowObject(target);

  // Hung on the item itself, the holder needs no position and moves along with it.
  const ObjectRef holder = CreateHolder(target).AttachTo(target);
  CreateSinglePartySys(target, holder, "anm_hint_inventory");
  holder.Animate(Property::Alpha, {{0, 1}, {ITEM_FADES_AT, 1}, {ITEM_ENDS_AT, 0}});
  // The item may leave the bar meanwhile, which would halt a callback of the holder's.
  scene.Create(Kind::Timer, TimerOf(target), INT_TOP).StartTimer(ITEM_ENDS_AT, [this, target] {
    HintHideInventoryEnd(target);
    HintShowAnimEnd(target);
  });
  if (play_sfx) world.audio.PlaySfx("common/audio/aud_teleport");
}

ObjectRef HintEffects::CreateHolder(const std::string& target) {
  // A target pointed at again moves to the end, so it is listed once and Targets keeps the order
  // of pointing.
  std::erase(targets_, target);
  targets_.push_back(target);
  return scene.Create(Kind::Group, HolderOf(target)).Input(false);
}

void HintEffects::CreateSinglePartySys(std::string_view target, const ObjectRef& holder, std::string_view prototype) {
  const ObjectRef glow = Object(prototype).CloneAs(GlowOf(target));
  glow.AttachTo(holder).Play("DoAnim", [glow] { glow.Delete(); });
}

void HintEffects::DeleteHintFx() {
  const bool in_search_scene = HasPrefix(world.room.GetCurrent(), "ho");
  for (const std::string& target : std::exchange(targets_, {})) {
    DeleteIfPresent(HolderOf(target));
    // In a search scene just the holders go. The targets stay in show_hint_, so HintShowAnim goes
    // on refusing them, and the item timers run on to their end calls.
    if (in_search_scene) continue;
    show_hint_.erase(target);
    DeleteIfPresent(TimerOf(target));
  }
}

void HintEffects::HintShowAnimEnd(std::string_view target) {
  DeleteIfPresent(HolderOf(target));
  show_hint_.erase(std::string(target));
  // The name in targets_ stays until the next DeleteHintFx; Targets leaves it out because the
  // holder is gone.
  std::erase_if(latest_on_, [target](const auto& entry) { return entry.second == target; });
}

void HintEffects::HintHideInventoryEnd(std::string_view target) {
  DeleteIfPresent(TimerOf(target));
  if (Contains(target, "inv")) world.rules.save_autohide = false;
  play_sfx = true;
}

void HintEffects::HintAdditionalFunc(std::string_view room) {
  const auto latest = latest_on_.find(room);
  if (latest == latest_on_.end()) return;
  DeleteIfPresent("pfx_hint_" + latest->second);
  show_hint_.erase(latest->second);
  // Erased last, since the lines above still read the target's name from this entry.
  latest_on_.erase(latest);
}

std::vector<std::string> HintEffects::Targets() const {
  std::vector<std::string> glowing = targets_;
  std::erase_if(glowing, [this](const std::string& target) { return !Object(HolderOf(target)); });
  return glowing;
}

void HintEffects::DeleteIfPresent(std::string_view name) const {
  if (const ObjectRef object = Object(name)) object.Delete();
}

}  // namespace curio
