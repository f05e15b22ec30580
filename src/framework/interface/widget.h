#pragma once

// The bases of widgets and their skins, and the show, hide and hover patterns that they share.
//
// A widget decides, its skin moves and draws. One scene file, named after the widget, holds the objects of both:
// "int_button_info" and, inside it, "int_button_info_impl".
//
//   ButtonInfo::ButtonInfo(World& world) : Widget(world, "int_button_info"), skin_(world) {}
//   void ButtonInfo::Init(double z) { LoadImplementation(skin_); Attach(z); }
//   void ButtonInfo::Show() { skin_.ShowAnim(BeginShow(Object("obj_int_button_info_impl"))); }

#include <string>
#include <string_view>

#include "framework/core/module.h"

namespace curio {

inline constexpr double MOUSE_OVER_ANIM_TIME = 0.3;

enum class Presence { Hidden, Showing, Shown, Hiding };

// Makes the object active and visible. The result is the end callback of its show animation: input on, then `then`.
Callback BeginShow(const ObjectRef& object, Callback then = {});
// Switches the object's input off. The result ends its hide animation: inactive and invisible, then `then`.
Callback BeginHide(const ObjectRef& object, Callback then = {});

// Fade from the present alpha at the speed of a full fade in MOUSE_OVER_ANIM_TIME. A missing glow is passed over.
void FadeGlowIn(const ObjectRef& glow, Curve curve = Curve::EaseOut);
void FadeGlowOut(const ObjectRef& glow, Curve curve = Curve::EaseIn);

// How a control answers the pointer, besides showing the hand.
struct Hover {
  std::string glow;
  std::string animated_glow;  // follows the glow in full performance mode, if it exists
  bool linear = false;        // otherwise it eases out as it lights and in as it fades
  bool desktop_only = false;
};

// What widgets and skins have in common: a root object of their own name, controls and sounds.
class WidgetPart : public Module {
 public:
  WidgetPart(World& world, std::string_view name) : Module(world), name_(name) {}

  const std::string& Name() const { return name_; }
  ObjectRef Root() const { return Object(name_); }

 protected:
  void BindButton(std::string_view area, Callback press, const Hover& hover) const;
  // Hovers like a dialog's button. `control` is the glow's name between "spr_" and "_focus".
  void BindDialogButton(std::string_view area, Callback press, std::string_view control) const;
  void HoverEnter(const Hover& hover) const;
  void HoverLeave(const Hover& hover) const;

  // Once, on the effects channel, without a fade.
  void PlaySfx(std::string_view path) const;

 private:
  void SetHovered(const Hover& hover, bool over) const;

  std::string name_;
};

// Which screen edge a skin keeps to on wide screens (-1 left, 0 none, 1 right), and its x on a screen 1024 wide.
struct Placement {
  int direction = 0;
  double position = 0;
};

// A skin fades and moves its own objects, never the widget's root: the interface fades that root as a whole (a visit
// to a bonus room does), and a second animation of the root's alpha would drop the first one's end.
class WidgetSkin : public WidgetPart {
 public:
  // `name` is that of the skin's root object, "int_button_info_impl".
  WidgetSkin(World& world, std::string_view name, Placement placement = {})
      : WidgetPart(world, name), placement(placement) {}

  virtual void Init() {}
  // For skins that anchor single controls to the screen's edges.
  virtual void WideScreenUpdate() {}

  const Placement placement;
};

class Widget : public WidgetPart {
 public:
  using WidgetPart::WidgetPart;

  // The scene file has been loaded by now.
  virtual void Init(double z) = 0;
  // Ends every subscription. An override calls this too.
  virtual void Destroy() { platform.bus.UnsubscribeAll(this); }
  // How Interface::HideInt closes an overlay: its Hide, or a dialog's SkipClick.
  virtual void Dismiss() {}

 protected:
  // Initialises the skin, puts its root under the widget's and places it for the screen's width.
  void LoadImplementation(WidgetSkin& skin);
  // Places the skin again whenever the layout changes.
  void FollowLayout(WidgetSkin& skin);
  void Attach(double z, std::string_view parent = INTERFACE_HUB) const { Root().AttachTo(parent).Z(z); }
};

}  // namespace curio
