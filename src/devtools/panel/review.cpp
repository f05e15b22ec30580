#include "devtools/panel/review.h"

#include "framework/rules/cursors.h"
#include "platform/format.h"
#include "platform/keyboard.h"
#include "platform/messages.h"
#include "platform/overlay.h"
#include "platform/pointer.h"
#include "platform/text_layout.h"

namespace curio {
namespace {

constexpr std::string_view FIELD = "obj_cheater_review_field";
constexpr std::string_view BANNER = "txt_cheater_review_field";

constexpr double NOTE_DISTANCE = 186;  // from a new mark to the middle of its note
constexpr double NOTE_PADDING = 8;
constexpr double NOTE_REFRESH = 0.01;
constexpr double LINK_RADIUS = 9;
constexpr double SCALE_STEP = 0.1;
constexpr Color RED{1, 0, 0};

double AngleOf(Vec2 way) { return std::atan2(way.y, way.x); }

// The axis that a way keeps closest to, as a step along it.
Vec2 Heading(Vec2 way) {
  const double angle = AngleOf(way);
  if (angle >= -0.785 && angle < 0.785) return {1, 0};
  if (angle >= -2.355 && angle < 2.355) return {0, angle < 0 ? -1.0 : 1.0};
  return {-1, 0};
}

Vec2 EdgeOf(const Node& node, Vec2 heading) {
  return node.pos + Vec2{heading.x * node.size.x * node.scale.x, heading.y * node.size.y * node.scale.y} / 2;
}

}  // namespace

void Review::InitReviewMode() {
  Object("obj_cheater_default_review_field").OnPress([this] { ReviewMark(); });
  Object("ted_cheater_default_review_field_text").Bind(On::Submit, [this] { ReviewTextEditingDone(); });
}

void Review::Destroy() { Delete("hub_cheater_default", BANNER); }

void Review::ReviewMode() {
  if (!reviewmode_enabled_) return Enter();
  ReviewTextEditingDone();
  Subscribe<msg::ScreenshotSaved>([this] { ReleaseReview(); });
  Send(msg::TakeScreenshot{});
}

void Review::ReviewMarkUp() const { ResizeDraggedMark(SCALE_STEP); }

void Review::ReviewMarkDown() const { ResizeDraggedMark(-SCALE_STEP); }

void Review::ReviewTextEditingDone() {
  if (!review_text_editing_) return;
  ReviewBackUpdate();
  review_text_editing_ = false;
  last_.timer.Delete();
  const Properties typed = *last_.field;
  last_.field.Delete();

  if (typed.text.text.empty()) {
    for (const ObjectRef& object : {last_.mark, last_.back, last_.link}) object.Delete();
    return;
  }
  last_.mark.AnimateTo(Property::Tint, RED, 0.3, Curve::EaseInOut);
  last_.text = scene.Create(Kind::Text, Cat("txt_cheater_review_field_text_", review_mark_count_), FIELD);
  last_.text.Pos(typed.pos).Z(typed.z).Style(typed.text.style).RawText(typed.text.text).Input(false);
  AllowDragging(last_);
}

void Review::Enter() {
  reviewmode_enabled_ = true;
  Object(LEVEL_ROOT).Active(false);
  Object("obj_cheater_default_review_field").CloneAs(FIELD).AttachTo(OVERLAY_ROOT);
  Object(BANNER).AttachTo(FIELD).Animate(Property::Alpha, Eased(Curve::EaseInOut, {{0, 0.5}, {1.5, 1}, {3, 0.5}}),
                                         Playback{.loop = true});
}

void Review::ReleaseReview() {
  Unsubscribe<msg::ScreenshotSaved>();
  reviewmode_enabled_ = review_text_editing_ = false;
  Object(BANNER).Detach();
  Delete(FIELD);
  Object(LEVEL_ROOT).Active(true);
  world.cursors.SetDirectly(CURSOR_DEFAULT);  // a mark that went in mid-drag never drops
}

void Review::ReviewMark() {
  if (review_text_editing_) return;
  ++review_mark_count_;
  const Vec2 at = platform.pointer.Pos();
  const Vec2 note_at = at + Vec2{at.x > FIELD_CENTER.x ? -NOTE_DISTANCE : NOTE_DISTANCE, 0};
  last_ = {.mark = CopyDefault("spr", "mark").Pos(at),
           .back = CopyDefault("spr", "back").Pos(note_at),
           .link = CopyDefault("grd", "link"),
           .field = CopyDefault("ted", "text").Pos(note_at),
           .timer = scene.Create(Kind::Timer, Cat("tmr_cheater_review_field_text_", review_mark_count_), FIELD)};
  last_.mark.Animate(Property::Tint, Eased(Curve::EaseInOut, {{0, RED}, {0.3, Color{}}, {0.6, RED}}),
                     Playback{.loop = true});
  platform.keyboard.Focus(last_.field);
  review_text_editing_ = true;
  ReviewBackUpdate();
  ReviewLinkUpdatePos(last_);
}

ObjectRef Review::CopyDefault(std::string_view prefix, std::string_view part) const {
  const ObjectRef original = Object(Cat(prefix, "_cheater_default_review_field_", part));
  return original.CloneAs(Cat(prefix, "_cheater_review_field_", part, "_", review_mark_count_)).AttachTo(FIELD);
}

// Keeps the note's field and its back as tall as what has been typed.
void Review::ReviewBackUpdate() {
  const TextState& note = last_.field->text;
  const TextLayout layout = LayOutText(platform.fonts, note.shown, note.style);
  const double height = std::max(layout.size.y, layout.line_height) + NOTE_PADDING;
  last_.field.Size({last_.field->size.x, height});
  last_.back.Set(Property::ScaleY, height / last_.back->size.y);
  last_.timer.StartTimer(NOTE_REFRESH, [this] { ReviewBackUpdate(); });
}

void Review::AllowDragging(const Pin& pin) {
  const auto allow = [this, pin](const ObjectRef& handle, const ObjectRef& rider) {
    handle.Input(true).Bind(On::DragStart, [this, handle, is_mark = handle == pin.mark] {
      world.cursors.SetDirectly(CURSOR_NULL);
      if (is_mark) review_mark_dragged_ = handle;
    });
    handle.Bind(On::Drag, [this, pin, handle, rider] {
      handle.Pos(platform.pointer.Pos());
      rider.Pos(platform.pointer.Pos());
      ReviewLinkUpdatePos(pin);
    });
    handle.Bind(On::Drop, [this] {
      world.cursors.SetDirectly(CURSOR_DEFAULT);
      review_mark_dragged_ = {};
    });
  };
  allow(pin.mark, {});
  allow(pin.back, pin.text);
}

void Review::ResizeDraggedMark(double change) const {
  if (review_mark_dragged_) review_mark_dragged_.Scale(review_mark_dragged_->scale.x + change);
}

// A band between the edges that mark and note turn to each other.
void Review::ReviewLinkUpdatePos(const Pin& pin) {
  const Vec2 heading = Heading(pin.back->pos - pin.mark->pos);
  const Vec2 from = EdgeOf(*pin.mark, heading);
  const Vec2 to = EdgeOf(*pin.back, heading * -1);
  const double length = Distance(from, to);
  pin.link.Pos(from).Angle(-AngleOf(to - from));
  pin.link.Vertices({{0, -LINK_RADIUS}, {length, -LINK_RADIUS}, {0, LINK_RADIUS}, {length, LINK_RADIUS}});
}

}  // namespace curio
