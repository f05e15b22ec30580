#pragma once

#include <string_view>

#include "framework/interface/widgets/story_dialog.h"

namespace curio {

// The video dialog's subtitle line and late skip button.
class DialogVideoSkin : public StoryDialogSkin {
 public:
  static constexpr std::string_view SKIP_BUTTON = "obj_int_dialog_video_skip";

  DialogVideoSkin(World& world, Callback skip);

  void SkipShowAnim(Callback on_end) const;
  void SubtitleShowAnim(std::string_view text_id) const;
  void SubtitleHideAnim() const;
};

}  // namespace curio
