/*
 * Turns pointer movements into slider values. A press, a drag and a drop each work out a new x for
 * the knob, keep it on the track, and report it as a share of the track's width through the
 * callback. The offset taken at the start of a drag is the only state kept between calls, and the
 * drop clears it.
 */
#include "framework/core/dialogs/sliders.h"

#include <algorithm>

#include "framework/rules/cursors.h"
#include "platform/format.h"
#include "platform/pointer.h"

namespace curio {
namespace {

constexpr double SLIDER_WIDTH = 220;

double OnTrack(double x) { return std::clamp(x, 0.0, SLIDER_WIDTH); }

}  // namespace

void Sliders::Place(std::string_view scroll_name, double value) {
  Handle(scroll_name).X(value * SLIDER_WIDTH);
  Knob(scroll_name).X(value * SLIDER_WIDTH);
}

void Sliders::ScrollDown(std::string_view scroll_name) {
  const ObjectRef knob = Knob(scroll_name);
  // The pointer's distance from the knob in game space is added to the knob's local x. With the
  // knob at local 50 and game 350, a pointer at 380 gives 80.
  const double x = OnTrack(knob->pos.x + platform.pointer.Pos().x - knob.GamePos().x);
  Handle(scroll_name).X(x);
  ScrollSet(scroll_name, x);
}

void Sliders::ScrollDrag(std::string_view scroll_name) {
  world.cursors.SetDirectly(CURSOR_HAND);
  const double pointer_x = platform.pointer.Pos().x;
  // Taken once per drag, so the knob keeps its distance from the pointer and does not jump to it.
  if (!slider_offx_) slider_offx_ = pointer_x - Handle(scroll_name)->pos.x;
  ScrollSet(scroll_name, OnTrack(pointer_x - *slider_offx_));
}

void Sliders::ScrollDrop(std::string_view scroll_name) {
  slider_offx_.reset();
  const Vec2 knob = Knob(scroll_name)->pos;
  // The knob stops at the ends of the track but the handle may have been pulled past them or off
  // the line, so it is put back on the knob.
  Handle(scroll_name).Pos(knob);
  ScrollSet(scroll_name, knob.x);
}

void Sliders::ScrollSet(std::string_view scroll_name, double new_x) {
  Knob(scroll_name).X(new_x);
  // For example, an x of 55 on the track of 220 is reported as 0.25.
  on_set_(scroll_name, new_x / SLIDER_WIDTH);
}

ObjectRef Sliders::Handle(std::string_view scroll_name) const {
  return Object(Cat("dialog_", dialog_, "_", scroll_name, "_scroll_slider"));
}

ObjectRef Sliders::Knob(std::string_view scroll_name) const {
  return Object(Cat("spr_dialog_", dialog_, "_", scroll_name, "_scroll_slider"));
}

}  // namespace curio
