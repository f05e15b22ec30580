#pragma once

#include "framework/interface/frames.h"
#include "framework/interface/tutorial_arrow.h"
#include "framework/interface/widget.h"

namespace curio {

class TutorialBox;

// The tutorial box's frame, buttons and fades, and its bobbing arrows, which count from 1.
class TutorialBoxSkin : public WidgetSkin {
 public:
  static constexpr FrameCells GRID_CELLS{.corner = {116, 116}, .mid = {8, 8}};
  static constexpr FrameLimits GRID_LIMITS{.w = {.fixed = 450}, .h = {.border = 50, .min = 140}};

  TutorialBoxSkin(World& world, TutorialBox& box) : WidgetSkin(world, "int_tutorial_impl"), box_(box) {}

  void Init() override;

  void ShowAnim(Callback on_end);
  void HideAnim(Callback on_end);
  void ArrowShow(int number, const TutorialArrow& arrow);
  void ArrowHide(int number);

 private:
  static void ArrowAnim(const ObjectRef& arrow);

  TutorialBox& box_;
};

}  // namespace curio
