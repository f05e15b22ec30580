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
  opening_note_ = note;
  closes_once_open_ = false;
  large.Animate(Property::Scale, Glide(0, 1), [this, note] {
    handled_.insert(note);
    open_note_ = note;
    world.locks.Lock(false);
    if (opening_note_ != note) return;
    opening_note_.clear();
    if (std::exchange(closes_once_open_, false)) NoteScaleClose(note);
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
    large.StopAnimation(Property::Pos).Input(false).Active(false).Alpha(0).Pos(reading_position);
    handled_.insert(note);
    open_note_.clear();
    world.locks.Lock(false);
  });
}

void Notes::NoteScaleClose(std::string_view note) {
  if (!handled_.contains(note)) return;
  Object(note).Input(true).Alpha(1);
  if (const ObjectRef shadow = Object(Cat(note, "_shadow"))) shadow.Alpha(1);
  LargeView(note).Alpha(0).Input(false);
  open_note_.clear();
}

void Notes::CloseNoteInside(std::string_view place) {
  const ObjectRef holder = Object(place);
  const auto lies_inside = [&](const std::string& note) {
    const ObjectRef object = note.empty() ? ObjectRef{} : Object(note);
    return holder && object && object->IsInside(*holder);
  };
  if (lies_inside(open_note_)) NoteScaleClose(open_note_);
  // The back key can close a zone while its note is still growing; the note is closed as soon as it has opened.
  if (lies_inside(opening_note_)) closes_once_open_ = true;
}

ObjectRef Notes::LargeView(std::string_view note) const { return Object(Cat("spr_", BareName(note), "_big")); }

void Notes::FadeSmallNote(std::string_view note, double from, double to) {
  for (const ObjectRef& part : {Object(note), Object(Cat(note, "_shadow"))}) {
    if (part) part.Animate(Property::Alpha, {{0, from}, {NOTE_TIME, to}});
  }
}

}  // namespace curio
