#pragma once

#include <string>
#include <string_view>

#include "framework/interface/widget.h"

namespace curio {

// A panel that slides in from a side of the screen, stays a moment and slides out. Its objects are named after the
// widget: "obj_" + name slides, and "tmr_" + name + "_hide" counts the stay.
class Toast : public Widget {
 public:
  void Init(double z) override;
  void Hide();

 protected:
  static constexpr double HOLD_TIME = 3;

  struct Slide {
    double hidden_x;
    double shown_x;
  };

  Toast(World& world, std::string_view name, Slide slide) : Widget(world, name), slide_(slide) {}

  // From any state: a toast that is out goes back first, then comes in again.
  void SlideIn();
  // Starts the stay anew.
  void Hold(double seconds);
  void HideSoon();
  // The button leads somewhere, and the toast stays while the pointer is on it.
  void BindToastButton(Callback press);
  void StartBurst() const;
  void StopBurst() const;
  // Moves the root outwards (-1 left, 1 right) while the wide screen is on.
  void KeepToSide(int direction) const;

  ObjectRef Group() const { return Part("obj"); }
  // Part("spr", "_icon") is "spr_" + name + "_icon".
  ObjectRef Part(std::string_view prefix, std::string_view tail = {}) const;

  virtual void WideScreenUpdate() = 0;
  // What is switched on and off as a whole.
  virtual ObjectRef Panel() const { return Group(); }
  virtual void OnShown() = 0;
  virtual void OnHiding() {}
  virtual void OnHidden() {}

 private:
  ObjectRef HoldTimer() const { return Part("tmr", "_hide"); }

  Slide slide_;
};

}  // namespace curio
