/*
 * Grows a small note into its large reading view and shrinks it back, each over NOTE_TIME. Open
 * and Close hold the lock while they animate and release it in the callback of the Scale
 * animation. Open saves the small note's place in start_, which Close uses as its target, so Close
 * relies on an earlier Open. NoteScaleClose does the same job in one step, even while a note is
 * still growing.
 */
#include "framework/rules/notes.h"

#include <utility>

#include "framework/core/object_names.h"
#include "framework/rules/audio.h"
#include "framework/rules/locks.h"
#include "platform/format.h"

namespace curio {
namespace {

constexpr double NOTE_TIME = 0.3;
constexpr Rect WHOLE_SCREEN{-1000, -1000, 2000, 2000};

Keys Glide(KeyValue from, KeyValue to) { return Eased(Curve::EaseInOut, {{0, from}, {NOTE_TIME, to}}); }

}  // namespace

void Notes::Init() {
  Expose("common_impl.NoteScale", [this](const std::string& action, const std::string& note) {
    // A string other than "open" closes the note.
    NoteScale(action == "open" ? NoteAction::Open : NoteAction::Close, note);
  });
  Expose("common_impl.NoteScaleClose", [this](const std::string& note) { NoteScaleClose(note); });
}

void Notes::NoteScale(NoteAction action, std::string_view note) {
  action == NoteAction::Open ? Open(std::string(note)) : Close(std::string(note));
}

void Notes::Open(const std::string& note) {
  const ObjectRef large = LargeView(note);
  const Vec2 reading_position = large->pos;
  start_ = Object(note)->pos;

  world.locks.Lock(true);
  world.audio.PlaySfx("common/audio/aud_paper_open");
  FadeSmallNote(note, 1, 0);
  large.Enabled(true).Alpha(1).InputRect(WHOLE_SCREEN).Animate(Property::Pos, Glide(start_, reading_position));
  opening_ = note;
  // Scale carries the callback for both animations; Pos runs alongside for the same 0.3 seconds.
  large.Animate(Property::Scale, Glide(0, 1), [this, note] {
    handled_.insert(note);
    // Unless its zone closed it meanwhile (the back key does not wait): open, it would refuse every drop.
    if (std::exchange(opening_, {}) == note) open_note_ = note;
    world.locks.Lock(false);
  });
}

void Notes::Close(const std::string& note) {
  const ObjectRef large = LargeView(note);
  const Vec2 reading_position = large->pos;

  world.locks.Lock(true);
  world.audio.PlaySfx("common/audio/aud_paper_close");
  FadeSmallNote(note, 0, 1);
  large.Animate(Property::Pos, Glide(reading_position, start_));
  large.Animate(Property::Scale, Glide(1, 0), [this, note, large, reading_position] {
    // Pos is stopped first, so a last animation step cannot move the hidden view again. The view
    // then returns to its reading position, because the next Open takes its target from there.
    large.StopAnimation(Property::Pos).Input(false).Active(false).Alpha(0).Pos(reading_position);
    handled_.insert(note);
    open_note_.clear();
    world.locks.Lock(false);
  });
}

void Notes::NoteScaleClose(std::string_view note) {
  const bool opening = note == opening_;
  if (!handled_.contains(note) && !opening) return;
  // With opening_ empty, the callback in Open no longer matches the note and leaves open_note_
  // empty. That callback still releases the lock.
  if (opening) opening_.clear();
  Object(note).StopAnimation(Property::Alpha).Input(true).Alpha(1);
  if (const ObjectRef shadow = Object(Cat(note, "_shadow"))) shadow.StopAnimation(Property::Alpha).Alpha(1);
  LargeView(note).Alpha(0).Input(false);
  open_note_.clear();
}

void Notes::CloseNoteInside(std::string_view place) {
  // A note that is still growing has no open_note_ yet, so opening_ stands in for it.
  const ObjectRef note = Object(open_note_.empty() ? opening_ : open_note_);
  const ObjectRef holder = Object(place);
  if (note && holder && note->IsInside(*holder)) NoteScaleClose(note->name);
}

ObjectRef Notes::LargeView(std::string_view note) const { return Object(Cat("spr_", BareName(note), "_big")); }

void Notes::FadeSmallNote(std::string_view note, double from, double to) {
  for (const ObjectRef& part : {Object(note), Object(Cat(note, "_shadow"))}) {
    if (part) part.Animate(Property::Alpha, {{0, from}, {NOTE_TIME, to}});
  }
}

}  // namespace curio
