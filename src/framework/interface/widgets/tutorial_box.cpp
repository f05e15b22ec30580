/*
 * Leads a tutorial page through Hidden, Showing, Shown and Hiding. Show is accepted only when
 * hidden, Hide and answers only when shown, and the ends of the skin's fades move the state on.
 * The catchers are set anew at each step to match.
 */
#include "framework/interface/widgets/tutorial_box.h"

#include "framework/core/events.h"
#include "framework/interface/interface.h"

namespace curio {

void TutorialBox::Init(double z) {
  LoadImplementation(skin_);
  Attach(z);
  Object("tmr_int_tutorial").AttachTo(INT_TOP);
}

void TutorialBox::Show(std::string_view text_id, bool block_input, Vec2 pos, const std::vector<TutorialArrow>& arrows) {
  if (IsActive()) return;
  state_ = Presence::Showing;
  // Arrows are numbered from 1 in the order given, and Hide walks the same numbers to remove them.
  arrow_count_ = 0;
  for (const TutorialArrow& arrow : arrows) skin_.ArrowShow(++arrow_count_, arrow);

  // The text has to be set before ShowAnim, which reads the page's id back from it to choose the
  // button caption.
  const Vec2 size = GetParamsForGrid(TutorialBoxSkin::GRID_LIMITS, Object("txt_int_tutorial").Text(text_id)->size);
  FrameGridSet(scene, Name(), size, TutorialBoxSkin::GRID_CELLS);
  skin_.Root().InputRect(Rect::Around({}, size)).Pos(pos).Z(1);

  // The catcher stays off during the fade, so a press beside the box cannot answer a page that is
  // not fully shown.
  SetCatchers({.blocker = block_input});
  skin_.ShowAnim([this, block_input] {
    state_ = Presence::Shown;
    SetCatchers({.blocker = block_input, .catcher = !block_input});
  });
}

void TutorialBox::Hide() {
  if (state_ != Presence::Shown) return;
  state_ = Presence::Hiding;
  for (int number = 1; number <= arrow_count_; ++number) skin_.ArrowHide(number);
  skin_.Root().Input(false);
  // Even a page that let presses through blocks them while it fades out.
  SetCatchers({.blocker = true});
  skin_.HideAnim([this] {
    state_ = Presence::Hidden;
    SetCatchers({});
  });
}

void TutorialBox::SetCatchers(Catchers on) const {
  Object("obj_int_tutorial_input").Input(on.blocker);
  Object("obj_int_tutorial_transpanent").Input(on.catcher);
}

void TutorialBox::ForceShowEnd() {
  if (state_ == Presence::Showing) state_ = Presence::Shown;
}

void TutorialBox::ForceHideEnd() {
  if (state_ == Presence::Hiding) state_ = Presence::Hidden;
}

void TutorialBox::MouseDown(std::string_view button_id) {
  if (state_ == Presence::Shown) Send(msg::Event_Tutorial_Click{std::string(button_id)});
}

bool TutorialBox::GetTutorialActive() {
  if (state_ != Presence::Shown) return false;
  MouseDown("yes");
  return true;
}

}  // namespace curio
