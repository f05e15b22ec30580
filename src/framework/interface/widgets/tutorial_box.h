#pragma once

#include <string_view>
#include <vector>

#include "framework/interface/widget.h"
#include "framework/interface/widgets/tutorial_box_skin.h"

namespace curio {

// Shows one tutorial page with its arrows, and reports the button that the player answers with.
class TutorialBox : public Widget {
 public:
  explicit TutorialBox(World& world) : Widget(world, "int_tutorial"), skin_(world, *this) {}

  void Init(double z) override;

  bool IsActive() const { return state_ != Presence::Hidden; }
  // Ignored unless the box is closed. A page that does not block input is answered by a press anywhere.
  void Show(std::string_view text_id, bool block_input, Vec2 pos, const std::vector<TutorialArrow>& arrows);
  // Ignored unless the page is fully shown.
  void Hide();
  void ForceShowEnd();
  void ForceHideEnd();

  void MouseDown(std::string_view button_id);
  // The back key: answers a shown page with "yes", and tells whether there was one.
  bool GetTutorialActive();

 private:
  // Both cover the screen behind the box: the blocker swallows presses, the catcher takes them as an answer.
  struct Catchers {
    bool blocker = false;
    bool catcher = false;
  };

  void SetCatchers(Catchers on) const;

  TutorialBoxSkin skin_;
  Presence state_ = Presence::Hidden;
  int arrow_count_ = 0;
};

}  // namespace curio
