#include "framework/rules/magnifiers.h"

#include <algorithm>

#include "framework/core/object_names.h"
#include "framework/core/profile_state.h"
#include "framework/core/reactions.h"
#include "framework/core/room_switcher.h"
#include "framework/interface/interface.h"
#include "framework/interface/inventory.h"
#include "framework/interface/widgets/loupe.h"
#include "framework/rules/audio.h"
#include "framework/rules/close_ups.h"
#include "framework/rules/cursors.h"
#include "framework/rules/narration.h"
#include "framework/rules/steps.h"
#include "platform/format.h"
#include "platform/pointer.h"

namespace curio {
namespace {

constexpr std::string_view MAGNIFIER_ITEM = "inv_wondermagnifier";
constexpr std::string_view RUNE_SOUND = "common/audio/aud_find_rune";
constexpr double POINT_BRIGHTEST_AT = 3.0;
constexpr double POINT_REVEALED_AT = 3.3;

void StartClip(const ObjectRef& clip, Callback on_end = {}) {
  clip.Alpha(1).Frame(0).Play("DoAnim", std::move(on_end));
}

void RewindClip(const ObjectRef& clip) { clip.Stop().Alpha(0).Frame(0); }

}  // namespace

Magnifier::Magnifier(World& world, std::string_view kind, std::span<const LoupeSpot> spots)
    : Module(world), kind_(kind), spots_(spots) {}

void Magnifier::PickUp() {
  Handle().Pos(platform.pointer.Pos());
  world.cursors.SetDirectly(CURSOR_NULL);
  world.close_ups.HideDeployInv();
}

bool Magnifier::TryOnShownLocation() {
  Glass().Alpha(1);
  if (!IsInLocation()) {
    world.narration.ShowBbt("bbt_loupe_not_active");
    return false;
  }
  forced_drop_ = false;
  return true;
}

void Magnifier::ForceDrop(Callback drop_handler) {
  forced_drop_ = true;
  Glass().Alpha(0);
  Handle().Bind(On::Drop, std::move(drop_handler));
  platform.pointer.StopDrag();
}

void Magnifier::PutDown() {
  Glass().Alpha(0);
  world.cursors.SetDirectly(CURSOR_DEFAULT);
}

bool Magnifier::IsInLocation() const { return HasPrefix(world.room.GetCurrent(), "rm"); }

const LoupeSpot* Magnifier::ShownSpot() const {
  const auto found = std::ranges::find(spots_, BareName(world.room.GetCurrent()), &LoupeSpot::room);
  return found == spots_.end() ? nullptr : &*found;
}

ObjectRef Magnifier::Glass() const { return Object(Cat("obj_", kind_, "_big")); }

ObjectRef Magnifier::Handle() const { return Object(Cat("obj_int_", kind_, "_drag")); }

std::string Magnifier::Completion(const LoupeSpot& spot) { return Cat("rm_", spot.room, ".", spot.cur_event); }

SpotMagnifier::SpotMagnifier(World& world) : Magnifier(world, "loupe", Loupe::list) {}

void SpotMagnifier::Init() {
  Expose("common_impl.LoupeStartDrag", [this] { LoupeStartDrag(); });
  Expose("common_impl.LoupeDrag", [this] { LoupeDrag(); });
  Expose("common_impl.LoupeDragDrop", [this] { LoupeDragDrop(); });
}

void SpotMagnifier::LoupeStartDrag() {
  PickUp();
  world.inventory.InventoryItemRemove(MAGNIFIER_ITEM);
  if (!TryOnShownLocation()) return;
  if (auto* lens = world.interface.Find<Loupe>()) lens->Show();
  revealing_ = false;
  world.narration.ShowBbt("bbt_loupe_active");
}

void SpotMagnifier::LoupeDrag() {
  const LoupeSpot* spot = ShownSpot();
  if (!spot || forced_drop_ || world.steps.IsEventDone(spot->cur_event)) return;

  const ObjectRef rune = Object(Cat("anm_", spot->room, "_rune"));
  if (!Glass().Overlaps(Object(Cat("obj_", spot->room, "_use_wondermagnifier")))) {
    RewindClip(rune);
    revealing_ = false;
  } else if (!std::exchange(revealing_, true)) {
    world.audio.PlaySfx(RUNE_SOUND);
    StartClip(rune, [this, spot] {
      revealing_ = false;
      LoupeEventCheck(*spot);
    });
  }
}

void SpotMagnifier::LoupeEventCheck(const LoupeSpot& spot) {
  if (world.steps.IsEventDone(spot.cur_event)) return;
  ForceDrop([this] { LoupeDragDrop(); });
  if (!platform.scripts.Has(Completion(spot))) return;
  world.audio.PlaySfx("common/audio/aud_get_inv_sfx");
  platform.scripts.Invoke(Completion(spot));
}

void SpotMagnifier::LoupeDragDrop() {
  PutDown();
  world.inventory.InventoryItemAdd(MAGNIFIER_ITEM);
  if (!IsInLocation()) return;
  if (const LoupeSpot* spot = ShownSpot()) {
    world.audio.StopAudio(AudioType::Sfx, RUNE_SOUND);
    Object(Cat("anm_", spot->room, "_rune")).Stop();
  }
  if (auto* lens = world.interface.Find<Loupe>()) lens->Hide();
  forced_drop_ = false;
}

struct PointsMagnifier::Point {
  std::string step;
  ObjectRef sprite;
  ObjectRef clip;
  ObjectRef rune;
  ObjectRef rune_clip;
};

PointsMagnifier::PointsMagnifier(World& world) : Magnifier(world, "loupeext", Loupeext::list) {}

void PointsMagnifier::Init() {
  Expose("common_impl.LoupeExtStartDrag", [this] { LoupeExtStartDrag(); });
  Expose("common_impl.LoupeExtDrag", [this] { LoupeExtDrag(); });
  Expose("common_impl.LoupeExtDragDrop", [this](std::optional<bool> keep) { LoupeExtDragDrop(keep.value_or(false)); });
  Expose("common_impl.LoupeExtSave", [this] { LoupeExtSave(); });
}

PointsMagnifier::Point PointsMagnifier::PointOf(const LoupeSpot& spot, int number) const {
  const auto part = [&](std::string_view prefix, std::string_view role) {
    return Object(Cat(prefix, spot.room, "_loupeext_", role, "_", number));
  };
  return {Cat("clk_", spot.room, "_point_", number), part("spr_", "point"), part("anm_", "point"), part("spr_", "rune"),
          part("anm_", "rune")};
}

void PointsMagnifier::LoupeExtStartDrag() {
  PickUp();
  if (!TryOnShownLocation()) return;
  if (auto* lens = world.interface.Find<Loupeext>()) lens->Show();
  if (const LoupeSpot* spot = ShownSpot()) LoupeExtEventCheck(*spot);
  revealing_.clear();
}

void PointsMagnifier::LoupeExtDrag() {
  const LoupeSpot* spot = ShownSpot();
  if (!spot || forced_drop_) return;
  for (int number = 1; number <= spot->points_count; ++number) {
    const Point point = PointOf(*spot, number);
    if (world.steps.IsEventDone(point.step)) continue;
    if (!Glass().Overlaps(point.sprite)) {
      CancelReveal(*spot, number);
    } else if (revealing_.insert(number).second) {
      BeginReveal(*spot, number);
    }
  }
}

void PointsMagnifier::BeginReveal(const LoupeSpot& spot, int number) {
  const Point point = PointOf(spot, number);
  world.audio.PlaySfx("common/audio/levelext/aud_hieroglyph");
  StartClip(point.clip, [this, &spot, number] { EndReveal(spot, number); });
  StartClip(point.rune_clip);
  point.sprite.Visible(true).Active(true);
  point.sprite.Animate(Property::Alpha, {{0, 0}, {POINT_BRIGHTEST_AT, 1}, {POINT_REVEALED_AT, 0}});
  point.rune.Animate(Property::Alpha, {{0, 0}, {POINT_REVEALED_AT, 1}});
}

void PointsMagnifier::EndReveal(const LoupeSpot& spot, int number) {
  const Point point = PointOf(spot, number);
  point.sprite.Alpha(0);
  point.rune.Alpha(1);
  point.clip.Alpha(0);
  point.rune_clip.Alpha(0);

  Value& own = world.steps.Record(Cat("vid_", spot.room, "_loupe")).own;
  own.Set("counter", own["counter"].AsInt().value_or(0) + 1);
  world.steps.SetEventDone(point.step);
  world.reactions.CallEventHandler(point.step);
  LoupeExtEventCheck(spot);
  revealing_.erase(number);
}

void PointsMagnifier::CancelReveal(const LoupeSpot& spot, int number) {
  const Point point = PointOf(spot, number);
  RewindClip(point.clip);
  RewindClip(point.rune_clip);
  point.sprite.StopAnimation(Property::Alpha).Alpha(0);
  point.rune.StopAnimation(Property::Alpha).Alpha(0);
  revealing_.erase(number);
}

void PointsMagnifier::LoupeExtEventCheck(const LoupeSpot& spot) {
  if (world.steps.IsEventDone(spot.cur_event)) return;
  for (int number = 1; number <= spot.points_count; ++number) {
    if (!world.steps.IsEventDone(PointOf(spot, number).step)) return;
  }
  ForceDrop([this] { LoupeExtDragDrop(true); });
  if (platform.scripts.Has(Completion(spot))) platform.scripts.Invoke(Completion(spot));
}

void PointsMagnifier::LoupeExtDragDrop(bool keep) {
  PutDown();
  if (!keep) {
    for (const auto widget : {InterfaceWidget::Inventory, InterfaceWidget::BtnMap, InterfaceWidget::BtnGuide,
                              InterfaceWidget::ButtonTask, InterfaceWidget::BtnHint}) {
      world.interface.WidgetSetVisible(widget, true);
      world.interface.WidgetSetInput(widget, true);
    }
  }
  if (!IsInLocation()) return;
  if (const LoupeSpot* spot = ShownSpot()) {
    world.audio.StopAudio(AudioType::Sfx, "common/audio/aud_shine_swell");
    for (int number = 1; number <= spot->points_count; ++number) {
      const Point point = PointOf(*spot, number);
      point.clip.Stop();
      point.rune_clip.Stop();
    }
  }
  if (std::exchange(forced_drop_, false)) return;
  if (auto* lens = world.interface.Find<Loupeext>()) lens->Hide();
  world.audio.PlaySfx("common/audio/aud_use_wondermagnifier_secretroomofparrallelworld");
}

void PointsMagnifier::LoupeExtSave() {
  for (const LoupeSpot& spot : Loupeext::list) {
    if (world.steps.IsEventDone(spot.cur_event)) {
      Object(Cat("obj_", spot.room, "_loupeext_anim")).Enabled(true).Alpha(1);
      continue;
    }
    for (int number = 1; number <= spot.points_count; ++number) {
      const Point point = PointOf(spot, number);
      if (!world.steps.IsEventDone(point.step)) continue;
      for (const ObjectRef& spent : {point.sprite, point.clip, point.rune_clip}) spent.Delete();
      point.rune.Alpha(1);
    }
  }
}

}  // namespace curio
