/*
 * Builds short-lived visuals from scene objects and remembers two things between calls: the texts
 * being typed and the sparkles gathered for a name. The pick-up effect animates a clone, apart
 * from the object itself. Typing is a loop: PrintText stores a record and makes a timer,
 * ShowLetter re-arms it letter by letter, and ShowText takes the record out and finishes. The
 * parallax step keeps no state here; its caller carries the offset.
 */
#include "framework/rules/effects.h"

#include <algorithm>

#include "framework/core/object_names.h"
#include "framework/core/profile_state.h"
#include "framework/core/trace.h"
#include "framework/interface/interface.h"
#include "framework/rules/audio.h"
#include "platform/display.h"
#include "platform/format.h"
#include "platform/pointer.h"
#include "platform/strings.h"

namespace curio {
namespace {

constexpr std::string_view SPARKLE_ON = "assets/levels/common/fx/sparkle_effect";
constexpr std::string_view SPARKLE_OFF = "assets/levels/common/fx/sparkle_empty";
constexpr int BLEND_ADD = 2;

std::string TypingTimer(std::string_view object) { return Cat("tmr_", object); }

// Searches depth first, going on below a match too, so nested sparkles are found. The parent
// itself is not tested.
void GetAllGfx(const ObjectRef& parent, std::vector<ObjectRef>& sparkles) {
  for (const ObjectRef& child : parent.Children()) {
    if (HasPrefix(child->name, "gfx")) sparkles.push_back(child);
    GetAllGfx(child, sparkles);
  }
}

void TurnMasGfx(const std::vector<ObjectRef>& sparkles, bool state) {
  for (const ObjectRef& sparkle : sparkles) sparkle.Resource(state ? SPARKLE_ON : SPARKLE_OFF);
}

}  // namespace

void Effects::PlayEffectHO(std::string_view object, Callback func_end, double time, std::string_view resource) {
  if (Contains(object, "coin")) world.audio.PlaySfx("common/audio/aud_get_coin");
  const ObjectRef original = Object(object).Input(false);
  // A missing object still gets its end function called, at once, so a caller that waits for it
  // goes on.
  if (!original) return Call(std::move(func_end));

  const ObjectRef top = Object(INT_TOP);
  // PosIn gives the place in the coordinates of the new parent, so the copy appears exactly over
  // the original.
  const ObjectRef copy = original.Clone("_effect").AttachTo(top).Pos(original.PosIn(top)).Active(true);
  const ObjectRef particles = scene.Create(Kind::Particles, Cat("pfx_effect_ho_", object), INT_TOP);
  particles.Resource(resource).Pos(copy->pos + copy->draw_offset).Z(10).Blend(BLEND_ADD).Mask(copy->name);
  copy.Animate(Property::Alpha, {{0, 1}, {time, 0}}, [copy, particles, func_end = std::move(func_end)] {
    // Runs while the copy and its particles still exist.
    Call(func_end);
    particles.Delete();
    copy.Delete();
  });
}

void Effects::PrintText(std::string_view object, std::string_view text_id, double time, Callback func_end) {
  // Finishes a typing already under way on this object; storing the new record first would lose
  // the earlier end function.
  ShowText(object);
  const std::string name(object);
  print_[name] = {std::string(text_id), time, std::move(func_end)};
  scene.Create(Kind::Timer, TypingTimer(name), name);
  ShowLetter(name, 1);
}

// A text of size 30 over 3 seconds grows every 0.1 s; the call with length 31 ends it. An empty
// text ends at length 1, before the division by its size.
void Effects::ShowLetter(const std::string& object, size_t length) {
  const Typing& typing = print_.at(object);
  const std::string text = platform.strings.Format(typing.text_id);
  if (length > text.size()) return ShowText(object);

  Object(object).RawText(text.substr(0, length));
  Object(TypingTimer(object)).StartTimer(typing.time / static_cast<double>(text.size()), [this, object, length] {
    ShowLetter(object, length + 1);
  });
}

void Effects::ShowText(std::string_view object) {
  // Extracting first means that a ShowText call from the end function finds no record and returns.
  // The node keeps the name and function alive until the end.
  const auto record = print_.extract(std::string(object));
  if (!record) return;
  Delete(TypingTimer(record.key()));
  Call(record.mapped().func_end);
  Object(record.key()).Text(record.mapped().text_id);
}

void Effects::TurnChildGfx(const std::vector<std::string>& parents, std::string_view name, bool state) {
  // The parents count at the first call for a name; later calls reuse that list, even an empty
  // one.
  const auto [entry, is_new] = all_gfx_.try_emplace(std::string(name));
  if (is_new) {
    for (const std::string& parent : parents) GetAllGfx(Object(parent), entry->second);
  }
  TurnMasGfx(entry->second, state);
}

Vec2 Effects::AnimForCur(const std::vector<ParallaxLayer>& layers, Vec2 offset, double ratio) {
  constexpr double STEPS_TO_POINTER = 16;
  const double width = platform.display.AppWidth();
  // 0 at WIDE_WIDTH, 1 at FIELD_WIDTH, linear between.
  const double narrowness = (Display::WIDE_WIDTH - width) / (Display::WIDE_WIDTH - Display::FIELD_WIDTH);
  const Vec2 from_center = platform.pointer.Pos() - FIELD_CENTER;
  const Vec2 goal{from_center.x / width, from_center.y / FIELD_SIZE.y};
  // Covers a sixteenth of the remaining way: from 0 towards 0.5 the first step gives 0.03125.
  const Vec2 moved = offset + (goal - offset) / STEPS_TO_POINTER;
  for (const ParallaxLayer& layer : layers) {
    const Vec2 shift{narrowness * layer.width_factor + moved.x * layer.depth * ratio, moved.y * layer.depth};
    Object(layer.object).Pos(layer.start + shift);
  }
  return moved;
}

void Effects::AddPageDiary(int page) {
  Diary& diary = world.profile_state.Progress().common.diary;
  world.trace.LogTrace(Cat("max = ", diary.max, ", new = ", page));
  diary.max = std::max(diary.max, page);
  // Pages 5 and 6 both give 5.
  diary.current = page % 2 == 0 ? page - 1 : page;  // the left page of its spread
}

}  // namespace curio
