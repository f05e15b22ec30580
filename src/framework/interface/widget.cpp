/*
 * Supplies the show, hide and hover steps that widgets and skins build on. `BeginShow` and
 * `BeginHide` do their first half at once and return the second half, to be run when the caller's
 * animation ends; input is thus on only while the object is at rest. Hover handlers all end in
 * `SetHovered`, which sets the cursor and fades the glows.
 */
#include "framework/interface/widget.h"

#include "framework/core/screen.h"
#include "framework/interface/interface.h"
#include "framework/rules/audio.h"
#include "framework/rules/control_feedback.h"
#include "framework/rules/cursors.h"
#include "platform/display.h"
#include "platform/messages.h"

namespace curio {
namespace {

void FadeGlow(const ObjectRef& glow, double from, double to, Curve curve) {
  if (!glow) return;
  // Time shrinks with the distance, so a reversed fade keeps its speed: from 0.25 to 1 takes 0.75
  // * 0.3 = 0.225 seconds.
  const double seconds = std::abs(to - from) * MOUSE_OVER_ANIM_TIME;
  glow.Visible(true).Active(true).Animate(Property::Alpha, {{0, from}, {seconds, to, curve}});
}

}  // namespace

Callback BeginShow(const ObjectRef& object, Callback then) {
  object.Active(true).Visible(true);
  return [object, then = std::move(then)] {
    object.Input(true);
    Call(then);
  };
}

Callback BeginHide(const ObjectRef& object, Callback then) {
  object.Input(false);
  return [object, then = std::move(then)] {
    object.Active(false).Visible(false);
    Call(then);
  };
}

void FadeGlowIn(const ObjectRef& glow, Curve curve) {
  if (glow) FadeGlow(glow, glow->alpha, 1, curve);
}

void FadeGlowOut(const ObjectRef& glow, Curve curve) {
  if (glow) FadeGlow(glow, glow->alpha, 0, curve);
}

// The hover handlers keep `this`, so the part must outlive the object's bindings.
void WidgetPart::BindButton(std::string_view area, Callback press, const Hover& hover) const {
  Object(area).OnPress(std::move(press));
  Object(area).OnHover([this, hover] { HoverEnter(hover); }, [this, hover] { HoverLeave(hover); });
}

void WidgetPart::BindDialogButton(std::string_view area, Callback press, std::string_view control) const {
  world.feedback.BindButtonHover(Object(area).OnPress(std::move(press)), control);
}

void WidgetPart::HoverEnter(const Hover& hover) const { SetHovered(hover, true); }

void WidgetPart::HoverLeave(const Hover& hover) const { SetHovered(hover, false); }

void WidgetPart::SetHovered(const Hover& hover, bool over) const {
  // Leaves the cursor alone too, not just the glow.
  if (hover.desktop_only && !world.screen.IsPC()) return;
  world.cursors.SetDirectly(over ? CURSOR_HAND : CURSOR_DEFAULT);

  const ObjectRef glow = Object(hover.glow);
  if (!glow) return;
  // Both glows start from the main glow's alpha, which keeps them in step.
  const double from = glow->alpha;
  const double to = over ? 1 : 0;
  const Curve eased = over ? Curve::EaseOut : Curve::EaseIn;
  const Curve curve = hover.linear ? Curve::Linear : eased;
  FadeGlow(glow, from, to, curve);
  if (platform.display.Performance() == PerformanceMode::Full) FadeGlow(Object(hover.animated_glow), from, to, curve);
}

void WidgetPart::PlaySfx(std::string_view path) const { world.audio.PlaySfx(path); }

void Widget::LoadImplementation(WidgetSkin& skin) {
  // The skin sets up its objects first; placing comes last, once its root hangs under the
  // widget's.
  skin.Init();
  scene.Create(Kind::Group, skin.Name(), Name());
  world.interface.WideScreenUpdate(skin);
}

void Widget::FollowLayout(WidgetSkin& skin) {
  // Holds the skin by reference, so it must live until `Destroy` ends the subscription.
  Subscribe<msg::LayoutChanged>([this, &skin] { world.interface.WideScreenUpdate(skin); });
}

}  // namespace curio
