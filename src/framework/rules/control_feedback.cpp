/*
 * Answers the pointer over dialog controls by switching the cursor and fading focus glows that are
 * looked up by name. Init gives scripts the enter and leave handlers, and C++ code reaches the
 * same private Hover functions through the public methods. Check boxes and sliders only build
 * their names and then share HoverControl, while buttons and profile rows have their own paths. No
 * hover state is stored here: a fade takes its length from the glow's present alpha.
 */
#include "framework/rules/control_feedback.h"

#include "framework/core/trace.h"
#include "framework/rules/audio.h"
#include "framework/rules/cursors.h"
#include "platform/display.h"
#include "platform/format.h"

namespace curio {
namespace {

constexpr std::string_view PROFILE_ROW_GLOW = "spr_dialog_profile_names_focus";

void FadeFocus(const ObjectRef& focus, bool in) { in ? FadeFocusIn(focus) : FadeFocusOut(focus); }

// A button's glow is switched off between hovers.
void FadeButtonFocus(const ObjectRef& focus, bool in) {
  if (!focus) return;
  // Needed before fading in because the last leave switched the glow off at its end.
  focus.Visible(true).Active(true);
  in ? FadeFocusIn(focus) : FadeFocusOut(focus, [focus] { focus.Visible(false).Active(false); });
}

}  // namespace

void FadeFocusIn(const ObjectRef& focus) {
  // Scales the time by the alpha still to gain: from 0.25 the fade takes 0.3 * 0.75 = 0.225
  // seconds.
  if (focus) focus.AnimateTo(Property::Alpha, 1, animtime * (1 - focus->alpha));
}

void FadeFocusOut(const ObjectRef& focus, Callback on_end) {
  // A glow at alpha 0.5 needs 0.15 seconds. If the object is missing, on_end is not called.
  if (focus) focus.AnimateTo(Property::Alpha, 0, animtime * focus->alpha, std::move(on_end));
}

void ControlFeedback::Init() {
  using Name = const std::string&;
  for (const bool over : {true, false}) {
    // Completes the exposed names, such as "common_impl.DialogButtonMouseEnter".
    const char* event = over ? "MouseEnter" : "MouseLeave";
    Expose(Cat("common_impl.DialogButton", event), [this, over](Name button) { HoverButton(button, over); });
    Expose(Cat("common_impl.DialogCheck", event), [this, over](Name sender) { HoverCheck(sender, over); });
    Expose(Cat("common_impl.DialogScroll", event),
           [this, over](Name sender, Name slider) { HoverScroll(sender, slider, over); });
  }
  Expose("common_impl.DialogProfileMouseEnter", [this](int row) { DialogProfileMouseEnter(row); });
  Expose("common_impl.DialogProfileMouseLeave", [this] { DialogProfileMouseLeave(); });
}

void ControlFeedback::DialogButtonMouseDown(std::string_view dialog, std::string_view button) {
  world.trace.Debug(Cat("Dialog ", dialog, ": button ", button, " pressed."));
  world.audio.PlaySfx("common/audio/aud_click_menu");
}

void ControlFeedback::DialogButtonMouseEnter(std::string_view button) { HoverButton(button, true); }

void ControlFeedback::DialogButtonMouseLeave(std::string_view button) { HoverButton(button, false); }

void ControlFeedback::BindButtonHover(const ObjectRef& object, std::string_view button) {
  // The handlers outlive this call, so they keep a copy of the name instead of the view.
  const std::string name(button);
  object.OnHover([this, name] { HoverButton(name, true); }, [this, name] { HoverButton(name, false); });
}

void ControlFeedback::DialogProfileMouseEnter(int row) {
  world.cursors.SetDirectly(CURSOR_HAND);
  // One glow serves the rows, so it is moved to the row's height before it fades in.
  FadeFocusIn(Object(PROFILE_ROW_GLOW).Y(Object(Cat("obj_dialog_profile_names_", row))->pos.y));
}

void ControlFeedback::DialogProfileMouseLeave() {
  world.cursors.SetDirectly(CURSOR_DEFAULT);
  FadeFocusOut(Object(PROFILE_ROW_GLOW));
}

void ControlFeedback::HoverButton(std::string_view button, bool over) {
  world.cursors.SetDirectly(over ? CURSOR_HAND : CURSOR_DEFAULT);
  const ObjectRef focus = Object(Cat("spr_", button, "_focus"));
  // The sprite decides for both glows: without it the animated one is not looked up either. The
  // cursor has changed by then.
  if (!focus) return;
  FadeButtonFocus(focus, over);
  FadeButtonFocus(FocusAnimation(button), over);
}

void ControlFeedback::HoverCheck(std::string_view sender, bool over) {
  HoverControl(Cat("dialog_", sender, "_check"), Cat("spr_dialog_", sender, "_focus"), over);
}

void ControlFeedback::HoverScroll(std::string_view sender, std::string_view slider, bool over) {
  // "options" and "music" give the row "dialog_options_music", hence the further glow
  // "spr_dialog_options_music_header_focus".
  const std::string row = Cat("dialog_", sender, "_", slider);
  HoverControl(row + "_scroll_slider", Cat("spr_", row, "_header_focus"), over);
}

void ControlFeedback::HoverControl(std::string_view control, std::string_view further_glow, bool over) {
  world.cursors.SetDirectly(over ? CURSOR_HAND : CURSOR_DEFAULT);
  // Unlike a button's, these glows are independent of each other, and they stay visible at alpha 0
  // after a leave.
  FadeFocus(Object(Cat("spr_", control, "_focus")), over);
  FadeFocus(FocusAnimation(control), over);
  FadeFocus(Object(further_glow), over);
}

ObjectRef ControlFeedback::FocusAnimation(std::string_view control) const {
  // The empty reference is passed over by the fade functions, so callers need no check of their
  // own.
  if (platform.display.Performance() != PerformanceMode::Full) return {};
  return Object(Cat("anm_", control, "_focus"));
}

}  // namespace curio
