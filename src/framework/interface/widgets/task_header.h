#pragma once

#include <optional>

#include "framework/interface/widget.h"

namespace curio {

class TaskHeader;

enum class HeaderTab { TaskPanel, Inventory };

// The way up or down that the header, the task list and the inventory bar go together: from `from` out of sight, then
// to `to`. `shown_y` is the traveller's own place under the header, and an end that is not given lies out of sight.
Keys HeaderSlide(double shown_y, std::optional<double> from, std::optional<double> to);

class TaskHeaderSkin : public WidgetSkin {
 public:
  TaskHeaderSkin(World& world, TaskHeader& header) : WidgetSkin(world, "int_taskheader_impl"), header_(header) {}

  void Init() override;

  void ShowAnim(Callback on_end);
  void HideAnim(Callback on_end);
  void ActivateAnim(HeaderTab tab);

 private:
  void BindTab(HeaderTab tab, std::string_view area);
  void HoverTab(HeaderTab tab, bool over);

  TaskHeader& header_;
  std::optional<HeaderTab> active_;
};

// Two tabs that bring the task list or the inventory bar to the front during a hidden-object scene. A chapter with
// the header puts the task panel one layer above the bar.
class TaskHeader : public Widget {
 public:
  explicit TaskHeader(World& world) : Widget(world, "int_taskheader"), skin_(world, *this) {}

  void Init(double z) override;

  void Show();
  void Hide();
  void MouseDown(HeaderTab tab);

 private:
  void BringToFront(HeaderTab tab);

  TaskHeaderSkin skin_;
  HeaderTab front_ = HeaderTab::TaskPanel;
  Presence state_ = Presence::Hidden;  // Shown from the start of the slide
};

}  // namespace curio
