/*
 * Runs a toast's slide in, its stay and its slide out. SlideIn ends in OnShown, Hold starts the
 * timer that calls Hide, and Hide ends in OnHidden; derived classes hook their own steps in there.
 */
#include "framework/interface/widgets/toast.h"

#include <cmath>

#include "platform/display.h"
#include "platform/format.h"
#include "platform/messages.h"

namespace curio {
namespace {

constexpr double SLIDE_TIME = 0.6;
constexpr double SHORTEST_HOLD = 0.01;

}  // namespace

void Toast::Init(double z) {
  Attach(z);
  Group().X(slide_.hidden_x);
  Subscribe<msg::LayoutChanged>([this] { WideScreenUpdate(); });
  WideScreenUpdate();
}

void Toast::SlideIn() {
  Panel().Enabled(true).Alpha(1);
  // A stay left over from the last showing would otherwise hide the toast in the middle of its
  // return.
  HoldTimer().Stop();
  PlaySfx("common/audio/aud_achievement_show");

  const double x = Group()->pos.x;
  // The way back takes its share of SLIDE_TIME. With hidden_x -300, shown_x 0 and the toast at
  // -100, the share is 200/300, so it is back at 0.4 and shown at 1.0. The two positions must
  // differ, since their distance is the divisor.
  const double way_back = SLIDE_TIME * std::abs((x - slide_.hidden_x) / (slide_.shown_x - slide_.hidden_x));
  Keys keys{{0, x}};
  // A toast already at hidden_x needs no way back, and a key for it would share time 0 with the
  // first.
  if (way_back > 0) keys.push_back({way_back, slide_.hidden_x});
  keys.push_back({way_back + SLIDE_TIME, slide_.shown_x});
  Group().Animate(Property::X, Eased(Curve::EaseOut, std::move(keys)), [this] { OnShown(); });
}

void Toast::Hide() {
  Panel().Input(false);
  OnHiding();
  HoldTimer().Stop();
  PlaySfx("common/audio/aud_achievement_hide");
  Group().AnimateTo(Property::X, slide_.hidden_x, SLIDE_TIME, Curve::EaseIn, [this] {
    Panel().Visible(false);
    OnHidden();
  });
}

void Toast::Hold(double seconds) {
  HoldTimer().StartTimer(seconds, [this] { Hide(); });
}

void Toast::HideSoon() {
  // The pointer on the button may have paused the timer, and a paused timer would never run out.
  HoldTimer().Active(true);
  Hold(SHORTEST_HOLD);
}

void Toast::BindToastButton(Callback press) {
  const Hover hover{.glow = Cat("spr_", Name(), "_button_focus")};
  const auto enter = [this, hover] {
    HoverEnter(hover);
    HoldTimer().Active(false);
  };
  const auto leave = [this, hover] {
    HoverLeave(hover);
    HoldTimer().Active(true);
  };
  Part("obj", "_button").OnPress(std::move(press)).OnHover(enter, leave);
}

void Toast::StartBurst() const { Part("pfx", "_anim").Active(true).Play(); }

void Toast::StopBurst() const { Part("pfx", "_anim").Active(false); }

void Toast::KeepToSide(int direction) const {
  Root().X(platform.display.IsWideScreen() ? direction * Display::WIDE_MARGIN : 0);
}

ObjectRef Toast::Part(std::string_view prefix, std::string_view tail) const {
  return Object(Cat(prefix, "_", Name(), tail));
}

}  // namespace curio
