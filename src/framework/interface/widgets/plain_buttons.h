/*
 * Defines a base whose Init does the common set-up, and three subclasses that fill in its two
 * hooks: which areas take the press, and what the press does.
 */
#pragma once

// The buttons that only send a message: guide, map and menu. Others show, hide and disable them by their roots.

#include <string_view>

#include "framework/interface/widget.h"

namespace curio {

class PlainButton : public Widget {
 public:
  void Init(double z) override;
  virtual void MouseDown() = 0;

 protected:
  PlainButton(World& world, std::string_view name, std::string_view skin);

  // Called from Init with a callback that ends in MouseDown; an override has to bind it to each
  // area that should react.
  virtual void BindAreas(const Callback& press) = 0;

 private:
  // Private, so a subclass chooses its skin only by the name it hands to the constructor.
  WidgetSkin skin_;
};

class ButtonGuide : public PlainButton {
 public:
  explicit ButtonGuide(World& world) : PlainButton(world, "int_button_guide", "int_button_guide_impl") {}
  void MouseDown() override;

 private:
  void BindAreas(const Callback& press) override;
};

class ButtonMap : public PlainButton {
 public:
  explicit ButtonMap(World& world) : PlainButton(world, "int_button_map", "int_button_map_impl") {}
  void MouseDown() override;

 private:
  void BindAreas(const Callback& press) override;
};

class ButtonMenu : public PlainButton {
 public:
  explicit ButtonMenu(World& world) : PlainButton(world, "int_button_menu", "int_button_menu_impl") {}
  void MouseDown() override;

 private:
  void BindAreas(const Callback& press) override;
};

}  // namespace curio
