/*
 * Keeps a row of task pictures in step with the objects that may be pressed. A find is only marked
 * as taken in the entry list, and slots are counted afresh over the rest, so the order of the
 * entries is the order of the strip. SetTaskPanel lays everything out at once, while TakeOut marks
 * one find and hands the pictures behind it to the subclass to slide. FadingStrip admits the
 * object that comes into view when its picture arrives; ShrinkingStrip keeps the input locked and
 * ends with SetTaskPanel.
 */
#include "levels/kit/picture_strip.h"

#include <algorithm>

#include "framework/core/profile_state.h"
#include "levels/kit/actions.h"
#include "platform/format.h"

namespace curio {
namespace {

constexpr double FADE_TIME = 0.2;
constexpr double GLIDE_TIME = 0.4;

// Slots 0 to 4 lie at -200, -90, 20, 130 and 240; the first waiting picture, in slot 5, lies at
// 350.
constexpr StripSlots SHRINKING_SLOTS{.first = -200, .pitch = 110, .shown = 5};
constexpr double SHRINK_TIME = 0.3;

}  // namespace

PictureStrip::Entry& PictureStrip::EntryOf(std::string_view task) {
  const auto entry = std::ranges::find(entries_, task, &Entry::task);
  if (entry == entries_.end()) throw ScriptError(Cat("the strip has no picture of ", task));
  return *entry;
}

void PictureStrip::SetTaskPanel() {
  int slot = 0;
  for (const Entry& entry : entries_) {
    // A taken entry uses up no slot, and its picture must not be looked up, as a FadingStrip has
    // deleted it.
    if (entry.taken) continue;
    const ObjectRef picture = Object(entry.picture).Set(slots_.axis, slots_.At(slot));
    if (slot >= slots_.shown) Conceal(picture);
    Admit(entry, slot++);
  }
}

void PictureStrip::Restore(const std::vector<FindRecord>& finds) {
  for (Entry& entry : entries_) {
    entry.taken = std::ranges::count(finds, entry.task, &FindRecord::task) > 0;
    if (entry.taken) Discard(Object(entry.picture));
  }
  SetTaskPanel();
}

void PictureStrip::TakeOut(std::string_view task, const std::function<void(const Entry&, int slot)>& slide) {
  // Marked before the count, so that the find holds no slot: of a, b, c and d with b found, a
  // stays in slot 0 without a call, c slides to slot 1 and d to slot 2.
  EntryOf(task).taken = true;
  int slot = 0;
  bool behind = false;
  for (const Entry& entry : entries_) {
    behind |= entry.task == task;
    if (entry.taken) continue;
    if (behind) slide(entry, slot);
    ++slot;
  }
}

void PictureStrip::Admit(const Entry& entry, int slot) {
  // This switches the input off as well as on. `uncovered` is tested at this moment only, not
  // watched.
  Object(entry.object).Input(slot < slots_.shown && entry.uncovered.Holds(world));
}

Action FadingStrip::Fade(std::string task, double after_seconds) {
  // With `after_seconds` at 1.5, the picture stays opaque until 1.5 and is gone at 1.7.
  const Keys keys{{0, 1}, {after_seconds, 1}, {after_seconds + FADE_TIME, 0}};
  return Locked(Animate(EntryOf(task).picture, Property::Alpha, keys), [this, task] { TaskPanelUpdate(task); });
}

void FadingStrip::TaskPanelUpdate(std::string_view task) {
  Discard(Object(EntryOf(task).picture));
  TakeOut(task, [this](const Entry& entry, int slot) {
    // An object that could be pressed already may be found before its picture arrives, and must then stay off.
    Callback on_arrival;
    if (slot == slots_.shown - 1) on_arrival = [this, entry, slot] { Admit(entry, slot); };
    Object(entry.picture).AnimateTo(slots_.axis, slots_.At(slot), GLIDE_TIME, Curve::EaseInOut, on_arrival);
  });
}

ShrinkingStrip::ShrinkingStrip(World& world) : PictureStrip(world, SHRINKING_SLOTS) {}

void ShrinkingStrip::AddChildrenOf(std::string_view group, std::string_view search) {
  const std::string prefix = Cat("spr_", search, "_taskpanel_");
  for (const std::string& picture : Object(group).ChildNames()) {
    if (!picture.starts_with(prefix)) continue;
    const std::string task = picture.substr(prefix.size());
    Add({.task = task, .object = Cat("spr_", search, "_", task), .picture = picture});
  }
}

Action ShrinkingStrip::Complete(std::string task) {
  const Entry& entry = EntryOf(task);
  // MoveTasks marks the find as taken and starts slides that last as long as the shrinking after
  // it. SetTaskPanel comes last, to admit the object whose picture came into view; it passes over
  // taken entries, so the found object stays off.
  return Locked(
      InputOff(entry.object),
      Meanwhile(Animate(entry.picture, Property::CropW, {{0, 2}, {0.2, 2}, {SHRINK_TIME, 100}})),
      [this, task] { MoveTasks(task); }, Animate(entry.picture, Property::Scale, {{0, 1}, {SHRINK_TIME, 0}}),
      [this] { SetTaskPanel(); });
}

void ShrinkingStrip::MoveTasks(std::string_view task) {
  TakeOut(task, [this](const Entry& entry, int slot) {
    const ObjectRef picture = Object(entry.picture).AnimateTo(slots_.axis, slots_.At(slot), SHRINK_TIME);
    // The picture that moves from slot 5 to slot 4 was hidden by Conceal, and SetTaskPanel would
    // not show it again.
    if (slot < slots_.shown) picture.Alpha(1);
  });
}

}  // namespace curio
