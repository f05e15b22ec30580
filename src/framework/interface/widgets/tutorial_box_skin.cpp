/*
 * Binds the tutorial box's buttons, fades its frame and manages its arrows. Button presses go to
 * TutorialBox::MouseDown, which decides whether they count, and the fades report their end through
 * the callbacks that TutorialBox passes in. Arrows are copies of one sprite, found again by their
 * number.
 */
#include "framework/interface/widgets/tutorial_box_skin.h"

#include "framework/interface/widgets/tutorial_box.h"
#include "framework/rules/locks.h"
#include "framework/rules/tutorial.h"
#include "platform/format.h"

namespace curio {
namespace {

constexpr double SHOW_ANIM_TIME = 0.3;
constexpr double BOB_DISTANCE = 20;
constexpr double BOB_TIME = 1.4;

std::string ArrowName(int number) { return Cat("spr_int_tutorial_arrow_", number); }

Keys FadeKeys(double from, double to, Curve curve = Curve::EaseOut) { return {{0, from}, {SHOW_ANIM_TIME, to, curve}}; }

}  // namespace

void TutorialBoxSkin::Init() {
  // Each call makes a handler for one answer. The handler keeps only the pointer, which stays
  // valid because the ids are string literals.
  const auto answer = [this](const char* button_id) { return [this, button_id] { box_.MouseDown(button_id); }; };
  BindDialogButton("obj_int_tutorial_buttons_left", answer("yes"), "int_tutorial_buttons_left");
  BindDialogButton("obj_int_tutorial_buttons_mid", answer("no"), "int_tutorial_buttons_mid");
  BindDialogButton("obj_int_tutorial_buttons_right", answer("skipall"), "int_tutorial_buttons_right");
  // This press bypasses the state check in MouseDown. TutorialBox turns this object's input on
  // only while a page is shown.
  Object("obj_int_tutorial_transpanent").OnPress([this] { world.tutorial.Tutorial_Click("empty"); });
}

void TutorialBoxSkin::ShowAnim(Callback on_end) {
  world.locks.Lock(true);
  Root().Visible(true).Input(true);

  // Other pages keep the caption that was set last.
  const std::string page = Object("txt_int_tutorial")->text.text;
  const ObjectRef caption = Object("txt_int_tutorial_buttons_left");
  if (page == "str_tutorial_page_1") caption.Text("str_int_tutorial_yes");
  if (page == "str_tutorial_page_3") caption.Text("str_int_tutorial_ok");

  // The box fades itself, not the widget: the interface fades the widget as a whole (for a bonus room), and that fade
  // would take the place of this one and of the end that frees the input.
  Root().Animate(Property::Alpha, FadeKeys(0, 1), [this, on_end = std::move(on_end)] {
    // The lock taken at the start of the fade is released before the caller is told.
    world.locks.Lock(false);
    Call(on_end);
  });
}

void TutorialBoxSkin::HideAnim(Callback on_end) {
  Root().Animate(Property::Alpha, FadeKeys(1, 0), [this, on_end = std::move(on_end)] {
    Root().Visible(false).Input(false);
    Call(on_end);
  });
}

void TutorialBoxSkin::ArrowShow(int number, const TutorialArrow& arrow) {
  // An arrow of the previous page may still hold this name, and later lookups by name must find
  // the new one.
  if (const ObjectRef leftover = Object(ArrowName(number))) leftover.Delete();
  const ObjectRef sprite = Object("spr_int_tutorial_arrow").CloneAs(ArrowName(number));
  // An arrow without a target hangs on the box itself; its position is set after this, relative to
  // its parent.
  if (const ObjectRef target = arrow.target.empty() ? box_.Root() : Object(arrow.target)) sprite.AttachTo(target);
  // Position and angle have to be set first, since ArrowAnim derives the bobbing from both.
  ArrowAnim(sprite.Pos(arrow.pos).Angle(arrow.angle));
  sprite.Animate(Property::Alpha, FadeKeys(0, 1, Curve::EaseInOut));
}

void TutorialBoxSkin::ArrowHide(int number) {
  const ObjectRef sprite = Object(ArrowName(number));
  sprite.Animate(Property::Alpha, FadeKeys(1, 0), [sprite] { sprite.Delete(); });
}

void TutorialBoxSkin::ArrowAnim(const ObjectRef& arrow) {
  const Vec2 rest = arrow->pos;
  // The arrow moves along its own angle, in radians: angle 0 gives an offset of (0, 20), a quarter
  // turn (20, 0).
  const Vec2 away = rest + Vec2{std::sin(arrow->angle), std::cos(arrow->angle)} * BOB_DISTANCE;
  // It is farthest out at 0.7 and back at rest at 1.4, so the loop repeats without a jump.
  arrow.Animate(Property::Pos, Eased(Curve::EaseInOut, {{0, rest}, {BOB_TIME / 2, away}, {BOB_TIME, rest}}),
                Playback{.loop = true});
}

}  // namespace curio
