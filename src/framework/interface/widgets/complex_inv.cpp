/*
 * Fades a panel with one inventory object in and out. The state moves from Hidden through Showing,
 * Shown and Hiding back to Hidden, and the fade callbacks make the second and last of these
 * changes, so the object is detached only after it has faded out with the panel.
 */
#include "framework/interface/widgets/complex_inv.h"

namespace curio {
namespace {

constexpr double FADE_TIME = 0.3;

}  // namespace

void ComplexInv::Show(std::string_view inv_obj) {
  if (state_ != Presence::Hidden) return;
  state_ = Presence::Showing;
  current_object_ = inv_obj;
  Object(current_object_).Pos(0, 0).AttachTo("int_complex_inv_impl");
  const Callback shown = BeginShow(Root().Input(false), [this] { state_ = Presence::Shown; });
  Root().Alpha(0).AnimateTo(Property::Alpha, 1, FADE_TIME, shown);
}

void ComplexInv::Hide() {
  if (state_ != Presence::Shown) return;
  state_ = Presence::Hiding;
  const Callback hidden = BeginHide(Root(), [this] {
    Object(current_object_).Detach();
    state_ = Presence::Hidden;
  });
  Root().AnimateTo(Property::Alpha, 0, FADE_TIME, hidden);
}

}  // namespace curio
