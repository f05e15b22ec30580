#pragma once

#include <string_view>

#include "framework/core/module.h"
#include "framework/core/zoom_zone.h"

namespace curio {

// The look of a zoom zone's coming and going: it grows out of a point over the dimmed location, with input locked.
class ZoneSkin : public Module {
 public:
  static constexpr std::string_view BLACK = "spr_subroom_black_screen";

  using Module::Module;

  void Show(std::string_view zone, Vec2 from, Vec2 place, FrameKind frame, Callback on_end);
  // A nested zone leaves the dim as it is.
  void Hide(std::string_view zone, Vec2 from, Vec2 place, bool nested, Callback on_end);

  bool IsAnim() const { return is_anim_; }

 private:
  Callback BeginAnimation(Callback on_end);

  bool is_anim_ = false;
  int started_ = 0;
};

}  // namespace curio
