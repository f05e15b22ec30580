#pragma once

// A strip shows the pictures of a search's next few tasks, and only their objects can be pressed. A find takes its
// picture out, in one of two ways, and those behind it close up.

#include "framework/core/module.h"
#include "levels/kit/action.h"

namespace curio {

struct FindRecord;

struct StripSlots {
  Property axis = Property::X;
  double first = 0;
  double pitch = 0;
  int shown = 0;

  // Slots count from 0.
  double At(int slot) const { return first + slot * pitch; }
};

class PictureStrip : public Module {
 public:
  struct Entry {
    std::string task;
    std::string object;
    std::string picture;
    Condition uncovered = {};  // what else it takes for the object to be pressed
    bool taken = false;
  };

  void Add(Entry entry) { entries_.push_back(std::move(entry)); }
  Entry& EntryOf(std::string_view task);

  // Puts the pictures that are left into their slots, and lets the objects of those in view be pressed.
  void SetTaskPanel();
  // Takes out the pictures of earlier finds, at once.
  void Restore(const std::vector<FindRecord>& finds);

 protected:
  PictureStrip(World& world, StripSlots slots) : Module(world), slots_(slots) {}

  // Calls `slide` for each picture behind that of the task, with the slot that it moves up to.
  void TakeOut(std::string_view task, const std::function<void(const Entry&, int slot)>& slide);
  void Admit(const Entry& entry, int slot);

  const StripSlots slots_;

 private:
  virtual void Discard(const ObjectRef& picture) const = 0;
  virtual void Conceal(const ObjectRef& /*waiting_picture*/) const {}

  std::vector<Entry> entries_;
};

// The picture fades and is deleted; then the others glide up, with the input free again. The scene file crops the
// strip.
class FadingStrip : public PictureStrip {
 public:
  FadingStrip(World& world, StripSlots slots) : PictureStrip(world, slots) {}

  // Locks the input, and ends as the glide begins.
  Action Fade(std::string task, double after_seconds);

 private:
  void TaskPanelUpdate(std::string_view task);
  void Discard(const ObjectRef& picture) const override { picture.Delete(); }
};

// Five pictures are in view. The found one shrinks away while the others slide up.
class ShrinkingStrip : public PictureStrip {
 public:
  explicit ShrinkingStrip(World& world);

  // Adds the group's children, in their order: "spr_<search>_taskpanel_<task>" stands for "spr_<search>_<task>".
  void AddChildrenOf(std::string_view group, std::string_view search);
  // Locks the input until the strip stands still.
  Action Complete(std::string task);

 private:
  void MoveTasks(std::string_view task);
  void Discard(const ObjectRef& picture) const override { picture.Scale(0); }
  void Conceal(const ObjectRef& waiting_picture) const override { waiting_picture.Alpha(0); }
};

}  // namespace curio
