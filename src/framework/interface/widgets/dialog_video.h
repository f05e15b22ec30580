#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/interface/widgets/dialog_video_skin.h"

namespace curio {

// Shows a cut-scene above the location, with a skip button and a subtitle line. The caller starts the video, and
// calls Hide both at its end and from the skip function. A skip stops the video, so that only one of the two runs.
class DialogVideo : public StoryDialog {
 public:
  explicit DialogVideo(World& world);

  void Init(double z) override;

  // Hosts the object until the dialog has closed; "" hosts nothing, for a cut-scene that the location plays itself.
  // With a frame count it shows the pictures "<object_name>_p1" and so on. Ignored until the last one has faded out.
  void Show(std::string_view object_name, bool block_input = false, Callback skip_func = {}, double skip_time = 0,
            int frame_count = 0);
  void Hide();
  void SkipClick() override;
  // The name given to Show, until the dialog has faded out.
  const std::optional<std::string>& GetDialogVideoActive() const { return object_current_; }

  // Holds what plays in the hosted object, and lets it go on once every hold has been let go: the options and the
  // pause of the application may hold it at the same time.
  void PauseHosted();
  void ResumeHosted();

  void ShowSubtitle(std::string_view text_id) const { skin_.SubtitleShowAnim(text_id); }
  void HideSubtitle() const { skin_.SubtitleHideAnim(); }

 private:
  enum class FrameEnd { RanOut, Clicked };

  void Host(std::string_view name);
  void BeginStory();
  void NextFrame(FrameEnd end);
  void HostFrame();
  std::string FrameName() const;
  void OfferSkip(double skip_time) const;
  void SkipShow() const;
  void Closed();

  DialogVideoSkin skin_;
  std::optional<std::string> object_current_;
  ObjectRef hosted_;
  ObjectRef parent_object_;
  std::vector<ObjectRef> paused_;
  int holds_ = 0;
  Callback skip_func_;
  int frame_count_ = 0;
  int frame_current_ = 0;
};

}  // namespace curio
