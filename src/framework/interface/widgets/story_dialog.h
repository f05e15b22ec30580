#pragma once

// What the conversation box and the video dialog have in common: the player can skip both.

#include <string_view>

#include "framework/interface/widget.h"

namespace curio {

class StoryDialogSkin : public WidgetSkin {
 public:
  void WideScreenUpdate() override;

  // These fade the whole widget, with all that it hosts.
  void ShowAnim(Callback on_end) const;
  void HideAnim(Callback on_end) const;

 protected:
  struct Layout {
    std::string_view widget;
    std::string_view skin;
    std::string_view skip_button;
    std::string_view skip_glow;
    double skip_pos_x;  // on a screen 1024 wide; it keeps to the right edge
    double show_anim_time;
  };

  StoryDialogSkin(World& world, const Layout& layout, Callback skip);

 private:
  void Init() override;

  const Layout layout_;
  Callback skip_;
};

class StoryDialog : public Widget {
 public:
  virtual void SkipClick() = 0;
  void Dismiss() override { SkipClick(); }

 protected:
  using Widget::Widget;

  void SetUp(StoryDialogSkin& skin, double z);
  // Makes a control pressable over its label, which ends at the control's origin.
  void FitToLabel(std::string_view control, std::string_view label) const;
  // Tells the analytics whether the scene that has just closed was skipped. For phones only.
  void ReportClosed(std::string_view scene_name) const;
};

}  // namespace curio
