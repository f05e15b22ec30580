#pragma once

#include <string_view>

#include "framework/core/module.h"

namespace curio {

// Seconds of a whole hover fade.
inline constexpr double animtime = 0.3;

// Fade a focus glow from its present alpha, so that one left half-way turns back at the same speed. A missing object
// is passed over.
void FadeFocusIn(const ObjectRef& focus);
void FadeFocusOut(const ObjectRef& focus, Callback on_end = {});

// How buttons, check boxes, sliders and profile rows answer the pointer: the hand, a focus glow and a click.
class ControlFeedback : public Module {
 public:
  using Module::Module;

  void Init();

  void DialogButtonMouseDown(std::string_view dialog, std::string_view button);

  // The glow is "spr_" + button + "_focus".
  void DialogButtonMouseEnter(std::string_view button);
  void DialogButtonMouseLeave(std::string_view button);
  // Binds those two to an object.
  void BindButtonHover(const ObjectRef& object, std::string_view button);

  // The glow is "spr_dialog_" + sender + "_check_focus".
  void DialogCheckMouseEnter(std::string_view sender) { HoverCheck(sender, true); }
  void DialogCheckMouseLeave(std::string_view sender) { HoverCheck(sender, false); }

  // The glow is "spr_dialog_" + sender + "_" + slider + "_scroll_slider_focus".
  void DialogScrollMouseEnter(std::string_view sender, std::string_view slider) { HoverScroll(sender, slider, true); }
  void DialogScrollMouseLeave(std::string_view sender, std::string_view slider) { HoverScroll(sender, slider, false); }

  void DialogProfileMouseEnter(int row);
  void DialogProfileMouseLeave();

 private:
  void HoverButton(std::string_view button, bool over);
  void HoverCheck(std::string_view sender, bool over);
  void HoverScroll(std::string_view sender, std::string_view slider, bool over);
  void HoverControl(std::string_view control, std::string_view further_glow, bool over);
  ObjectRef FocusAnimation(std::string_view control) const;
};

}  // namespace curio
