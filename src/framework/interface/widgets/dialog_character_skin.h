#pragma once

#include "framework/interface/frames.h"
#include "framework/interface/widgets/story_dialog.h"

namespace curio {

// The conversation box's phrase changes and prompt.
class DialogCharacterSkin : public StoryDialogSkin {
 public:
  // The choice panel, which the conversation lays out and slides.
  static constexpr double GRID_FIXED_W = 420;
  static constexpr FrameCells GRID_CELLS{.corner = {40, 40}, .mid = {8, 8}};
  static constexpr double HIDE_CHOISE_POS_X = 1420;
  static constexpr double SHOW_CHOISE_POS_X = 790;

  DialogCharacterSkin(World& world, Callback skip);

  void ChangeBeginAnim(int phr_num, Callback on_end) const;
  void ChangeProcAnim(Callback on_end) const;
  // "Continue", or the call to choose a question.
  void UpdatePrompt() const;
};

}  // namespace curio
