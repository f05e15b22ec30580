#pragma once

#include <string_view>

#include "framework/interface/widget.h"

namespace curio {

// The video dialog's fades, subtitle line and skip button.
class DialogVideoSkin : public WidgetSkin {
 public:
  DialogVideoSkin(World& world, Callback skip);

  void Init() override;
  void WideScreenUpdate() override;

  void ShowAnim(Callback on_end) const;
  void HideAnim(Callback on_end) const;
  void SkipShowAnim(Callback on_end) const;
  void SubtitleShowAnim(std::string_view text_id) const;
  void SubtitleHideAnim() const;

 private:
  Callback skip_;
};

}  // namespace curio
