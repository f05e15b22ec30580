#pragma once

#include <string_view>
#include <vector>

#include "devtools/panel/panel_part.h"

namespace curio {

// For whoever fits sounds to the game: lists the animations and steps that ended last.
class SoundHelper : public PanelPart {
 public:
  using PanelPart::PanelPart;

  void SoundhelperInit();

  void BbtPrg(std::string_view step) const { SoundHelperShow(use_place_, step); }
  // Plays a track and lists its length. With neither an animation nor a track it only calls back.
  void PlayAnimation(std::string_view animation, std::string_view track, Callback on_end = {}) const;

 private:
  using Lines = std::vector<ObjectRef>;  // the newest first

  Lines SoundHelperAdd(std::string_view panel, int lines = 1);
  static void SoundHelperShow(const Lines& lines, std::string_view text);

  int panel_count_ = 0;
  double next_top_ = 20;
  Lines animations_;
  Lines actions_done_;
  Lines use_place_;
};

}  // namespace curio
