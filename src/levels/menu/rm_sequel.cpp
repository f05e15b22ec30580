/*
 * Opens one of three thumbnails to full size, pages between them and offers prompts for rating and
 * feedback. ScreenDown opens or closes a slide, and ArrowDown sends the open one out while the
 * next comes in. Both go through BeginAnimation, which sets busy_; the last callback of the
 * movement clears it, and until then further slide presses are ignored. open_slide_ tells which
 * slide is large, and saved_place_ where it must return to. The number last opened is also kept in
 * world.port.sequel, outside the room.
 */
#include "levels/menu/rm_sequel.h"

#include <array>

#include "framework/core/navigation.h"
#include "framework/core/room_switcher.h"
#include "framework/rules/touch.h"
#include "platform/device_bridge.h"
#include "platform/format.h"
#include "platform/strings.h"

namespace curio::menu {
namespace {

struct SlideLayout {
  SneakPeek::Place place;
  double marker_x;
};

constexpr int SLIDE_COUNT = 3;
// Slide 1 is the first entry. Each holds the thumbnail's position and z, then the x of the marker
// that shows which slide is open.
constexpr std::array<SlideLayout, SLIDE_COUNT> LAYOUTS{{
    {{{230, 640}, 3}, -48},
    {{{230, 400}, 2}, 0},
    {{{230, 160}, 1}, 47},
}};
constexpr double THUMBNAIL_SCALE = 0.3;
constexpr double OPEN_Z = 11;
constexpr double DARKNESS = 0.6;
constexpr double FLIGHT = 1100;
constexpr double ZOOM_TIME = 0.3;
constexpr double ZOOM_BLOCK_TIME = 0.7;
constexpr double PAGING_TIME = 1.3;

// Slide numbers start at 1 and the array at 0. A number outside 1 to 3 makes at() throw.
const SlideLayout& LayoutOf(int number) { return LAYOUTS.at(static_cast<size_t>(number - 1)); }

Keys Smooth(Keys keys) { return Eased(Curve::EaseInOut, std::move(keys)); }

void Zoom(const ObjectRef& slide, const SneakPeek::Place& to, double scale) {
  slide.AnimateTo(Property::Pos, to.pos, ZOOM_TIME, Curve::EaseInOut)
      .AnimateTo(Property::Z, to.z, 0.1)
      .AnimateTo(Property::Angle, to.angle, ZOOM_TIME, Curve::EaseInOut)
      .AnimateTo(Property::Scale, scale, ZOOM_TIME, Curve::EaseInOut);
}

}  // namespace

void SneakPeek::Init() {
  world.room.Define(name);
  const Strings& strings = platform.strings;
  Object("txt_sequel_text")
      .RawText(Cat(strings.Format("str_sequel_text_1"), "\"", strings.Format("window_title_ce"), "\"?"));
  Object("txt_sequel_sneakpeak").Alpha(0);

  Expose("rm_sequel.ScreenDown", [this](std::optional<int> number) { ScreenDown(number); });
  Expose("rm_sequel.ArrowDown", [this](int way) { ArrowDown(way); });
  Expose("rm_sequel.BackDown", [this] { BackDown(); });
  Expose("rm_sequel.SequelDown", [this] { SequelDown(); });
  Expose("rm_sequel.SequelFeedbackDown", [this] { SequelFeedbackDown(); });
}

void SneakPeek::ScreenDown(std::optional<int> number) {
  const int slide = number.value_or(world.port.sequel.screen_curr);
  // The range check also covers the remembered number, which stands in when the caller gives none.
  if (busy_ || slide < 1 || slide > SLIDE_COUNT) return;
  BeginAnimation(ZOOM_BLOCK_TIME);
  open_slide_ == slide ? CloseSlide() : OpenSlide(slide);
}

// Whoever calls this must make sure that some callback sets busy_ back to false; otherwise the
// slides stop responding to presses.
void SneakPeek::BeginAnimation(double block_time) {
  busy_ = true;
  PlayClick();
  world.port.TapDown(block_time);
}

void SneakPeek::OpenSlide(int number) {
  const ObjectRef slide = Slide(number);
  open_slide_ = world.port.sequel.screen_curr = number;
  // Must be read before Zoom starts to move the slide, since CloseSlide sends it back to exactly
  // this place.
  saved_place_ = {slide->pos, slide->z, slide->angle};

  Object("spr_sequel_screen_black").Input(true).Animate(Property::Alpha, {{0, 0}, {0.2, DARKNESS}});
  // The repeated 0 holds the buttons invisible for the first 0.1 seconds; they then fade in until
  // 0.4, after the slide has reached full size at 0.3.
  Object("obj_sequel_btn_screen_hub").Enabled(true).Animate(Property::Alpha, {{0, 0}, {0.1, 0}, {0.4, 1}});
  Zoom(slide, {FIELD_CENTER, OPEN_Z}, 1);
  Object("spr_sequel_circles").Animate(Property::Alpha, {{0, 0}, {ZOOM_TIME, 1}}, [this] { busy_ = false; });
  Object("spr_sequel_circle").X(LayoutOf(number).marker_x);
}

void SneakPeek::CloseSlide() {
  Object("spr_sequel_screen_black").Input(false).Animate(Property::Alpha, {{0, DARKNESS}, {0.2, 0}});
  Object("obj_sequel_btn_screen_hub").Enabled(false);
  Zoom(Slide(open_slide_.value()), saved_place_, THUMBNAIL_SCALE);
  Object("spr_sequel_circles").Animate(Property::Alpha, {{0, 1}, {ZOOM_TIME, 0}}, [this] { busy_ = false; });
  // Reset last, because the lookup of the slide above still needs the number.
  open_slide_.reset();
}

void SneakPeek::ArrowDown(int way) {
  if (busy_ || !open_slide_) return;
  BeginAnimation(PAGING_TIME);
  const int from = *open_slide_;
  // Wraps in both directions. From slide 3 forward: (3 - 1 + 3 + 1) % 3 + 1 = 1. From slide 1
  // back: (1 - 1 + 3 - 1) % 3 + 1 = 3. Adding SLIDE_COUNT keeps the dividend from going negative,
  // where % would give a negative result.
  const int to = (from - 1 + SLIDE_COUNT + way) % SLIDE_COUNT + 1;
  // FlyOut has to come first: it reads open_slide_ and saved_place_ for the old slide, and BringIn
  // overwrites both with the new one's.
  FlyOut(way);
  BringIn(to);

  const double old_x = LayoutOf(from).marker_x;
  // Two keys at 0.3 make the marker jump instead of slide, at the moment its alpha reaches 0, so
  // the jump is not seen.
  Object("spr_sequel_circle")
      .Animate(Property::X, Smooth({{0, old_x}, {0.3, old_x}, {0.3, LayoutOf(to).marker_x}}))
      .Animate(Property::Alpha, Smooth({{0, 1}, {0.3, 0}, {1, 1}}));
  Object("obj_sequel_btn_screen_hub").Animate(Property::Alpha, {{0, 1}, {0.3, 0}, {1, 0}, {PAGING_TIME, 1}});
}

void SneakPeek::FlyOut(int way) {
  Slide(open_slide_.value())
      .Animate(Property::Pos,
               Smooth({{0, FIELD_CENTER}, {1, FIELD_CENTER + Vec2{FLIGHT * way, 0}}, {1, saved_place_.pos}}))
      .Animate(Property::Z, {{0, OPEN_Z}, {0.8, OPEN_Z}, {0.9, saved_place_.z}})
      .Animate(Property::Angle, Smooth({{0, 0}, {1, saved_place_.angle}}))
      .Animate(Property::Scale, Smooth({{0, 1}, {1, THUMBNAIL_SCALE}}));
}

void SneakPeek::BringIn(int number) {
  open_slide_ = world.port.sequel.screen_curr = number;
  // Taken from the table, so that a later CloseSlide returns the new slide to its own thumbnail
  // place and not to that of the slide first opened.
  saved_place_ = LayoutOf(number).place;
  Slide(number)
      .Animate(Property::Z, {{0, OPEN_Z}, {1, OPEN_Z}})
      .Animate(Property::Pos, Smooth({{0, saved_place_.pos}, {ZOOM_TIME, FIELD_CENTER}}))
      .Animate(Property::Angle, Smooth({{0, 0}, {1, saved_place_.angle}}))
      .Animate(Property::Scale, Smooth({{0, 0.4}, {PAGING_TIME, 1}}), [this] { busy_ = false; });
}

void SneakPeek::BackDown() {
  PlayClick();
  world.navigation.GotoRoom("rm_menu");
}

void SneakPeek::SequelDown() {
  PlayClick();
  platform.bridge.ShowRatingPrompt();
  world.navigation.GotoRoom("rm_menu");
}

void SneakPeek::SequelFeedbackDown() {
  PlayClick();
  platform.bridge.ShowFeedbackPrompt();
  world.navigation.GotoRoom("rm_menu");
}

ObjectRef SneakPeek::Slide(int number) const { return Object(Cat("spr_sequel_screen_", number)); }

}  // namespace curio::menu
