/*
 * Fades an item's close-up in over a backdrop and out again, running that item's hooks and sending
 * messages on the way. Show names and attaches the view, and Opened enables input after the fade;
 * Hide starts the reverse, and Closed puts the view away. The name in show_obj_ ties these steps
 * together, since the hooks are looked up from it, so it must be set before the first hook and
 * cleared after the last. The close controls go through world.close_ups instead of calling Hide
 * directly.
 */
#include "framework/interface/widgets/deploy_inv.h"

#include "framework/core/object_names.h"
#include "framework/core/profile_state.h"
#include "framework/interface/interface.h"
#include "framework/rules/close_ups.h"
#include "framework/rules/cursors.h"
#include "framework/rules/locks.h"
#include "framework/rules/notes.h"
#include "platform/display.h"
#include "platform/format.h"
#include "platform/messages.h"

namespace curio {
namespace {

constexpr double SHOW_ANIM_TIME = 0.5;
constexpr double SKIP_MOUSE_OVER_ANIM_TIME = 0.5;
constexpr double CLOSE_X = 440;
constexpr double CLOSE_X_WIDE = 610;
constexpr std::string_view VIEW = "obj_int_deploy_inv";
constexpr std::string_view BACKDROP = "spr_int_deploy_inv_back";
constexpr std::string_view CLOSE_BUTTON = "spr_int_deploy_inv_close";

// Scales the time to the distance left, so a reversed hover keeps its pace. From alpha 0.4, fading
// in takes (1 - 0.4) * 0.5 = 0.3 and fading out 0.4 * 0.5 = 0.2.
Keys HoverFade(double alpha, bool over) {
  const double seconds = (over ? 1 - alpha : alpha) * SKIP_MOUSE_OVER_ANIM_TIME;
  return Eased(over ? Curve::EaseOut : Curve::EaseIn, {{0, alpha}, {seconds, over ? 1.0 : 0.0}});
}

}  // namespace

void DeployInv::Init(double z) {
  Attach(z);
  Subscribe<msg::LayoutChanged>([this] { PlaceCloseButton(); });
  PlaceCloseButton();
  BindControls();
}

void DeployInv::BindControls() {
  const auto close = [this] { world.close_ups.HideDeployInv(); };
  const auto bind = [&](std::string_view control, CursorId cursor, ObjectRef focus, ObjectRef animated_focus) {
    // Captures by copy because the handlers outlive this function's locals. The focus object's
    // alpha is read at each hover, so a fade starts from wherever the last one had got to.
    const auto hover = [=, this](bool over) {
      world.cursors.SetDirectly(over ? cursor : CURSOR_DEFAULT);
      const Keys fade = HoverFade(focus->alpha, over);
      focus.Animate(Property::Alpha, fade);
      if (animated_focus && platform.display.Performance() == PerformanceMode::Full) {
        animated_focus.Animate(Property::Alpha, fade);
      }
    };
    Object(control).OnPress(close).OnHover([hover] { hover(true); }, [hover] { hover(false); });
  };
  bind(CLOSE_BUTTON, CURSOR_HAND, Object("spr_int_deploy_inv_close_focus"), Object("anm_int_deploy_inv_close_focus"));
  // The empty last argument means that this control has no animated focus, which the hover handler
  // checks for.
  bind("int_deploy_inv_exit", CURSOR_DOWN, Object("int_deploy_inv_exit_focus"), {});
  Object(BACKDROP).OnPress(close);
}

void DeployInv::PlaceCloseButton() const {
  Object(CLOSE_BUTTON).X(platform.display.IsWideScreen() ? CLOSE_X_WIDE : CLOSE_X);
}

void DeployInv::Show(std::string_view inv_obj) {
  // A search list's shorter fade frees the input while the last view is still closing.
  if (!show_obj_.empty() && !show_) StowCloseUp();

  world.interface.AddIntToList(Name());
  // "inv_keycase" becomes "deploy_inv_keycase", which is both the object's name and the source of
  // the hook key.
  show_obj_ = Cat("deploy_", inv_obj);
  Object(VIEW).Active(true).Visible(true).Alpha(0);
  Object(show_obj_).AttachTo(BACKDROP).Pos(0, 0);
  RunHook(&CloseUpHooks::PreOpen);
  Fade(0, 1, [this] { Opened(); });
}

void DeployInv::Opened() {
  RunHook(&CloseUpHooks::Open);
  show_ = true;
  Object(VIEW).Input(true);
  Object(show_obj_).Input(true).Active(true);
  Send(msg::CloseUpOpened{Item()});
}

void DeployInv::Hide() {
  // Also ignores a call during either fade, as show_ is true only between them.
  if (!show_) return;
  world.interface.RemoveIntFromList(Name());
  show_ = false;
  closing_ = true;
  RunHook(&CloseUpHooks::PreClose);
  world.notes.CloseNoteInside(show_obj_);
  Fade(1, 0, [this] { Closed(); });
}

void DeployInv::Closed() {
  // The view's things still take presses while it fades out, so a note in it may have opened since the close began;
  // left open it would refuse every drop.
  world.notes.CloseNoteInside(show_obj_);
  // The hook has to run before StowCloseUp, which clears the name it is found by. The message goes
  // out last, so its receivers already find GetCurrentName empty.
  RunHook(&CloseUpHooks::Close);
  StowCloseUp();
  Send(msg::CloseUpClosed{});
}

// Holds the lock and keeps the backdrop baked for the length of the fade. Both are released before
// on_end, so Opened and Closed run without this lock.
void DeployInv::Fade(double from, double to, Callback on_end) {
  world.locks.Lock(true);
  Object(BACKDROP).Baked(true);
  Object(VIEW).Animate(Property::Alpha, Eased(Curve::EaseInOut, {{0, from}, {SHOW_ANIM_TIME, to}}), [this, on_end] {
    world.locks.Lock(false);
    Object(BACKDROP).Baked(false);
    on_end();
  });
}

void DeployInv::StowCloseUp() {
  Object(VIEW).Enabled(false);
  // Returns the view to the current chapter's holder, switched off. This needs the name, so the
  // clearing comes after.
  Object(show_obj_).AttachTo(world.profile_state.Progress().common.chapter + "_inv_deploy").Input(false).Active(false);
  show_obj_.clear();
  closing_ = false;
}

// Defining an item again discards its earlier hooks. The returned reference stays valid as other
// items are added, because map elements do not move.
CloseUpHooks& DeployInv::Define(std::string_view item) { return hooks_[std::string(item)] = {}; }

// Two prefixes come off: "deploy_inv_fannybag" gives "inv_fannybag", then "fannybag".
std::string DeployInv::Item() const { return BareName(BareName(show_obj_)); }

void DeployInv::RunHook(Callback CloseUpHooks::*hook) const {
  if (const auto hooks = hooks_.find(Item()); hooks != hooks_.end()) Call(hooks->second.*hook);
}

}  // namespace curio
