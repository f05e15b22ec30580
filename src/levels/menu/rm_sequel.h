#pragma once

#include <optional>

#include "levels/menu/menu_room.h"

namespace curio::menu {

// The sneak peek: three slides that open to full size and page, and the offer to rate the game. The scene file binds
// the presses.
class SneakPeek : public MenuRoom {
 public:
  // Where a slide lies while it is small.
  struct Place {
    Vec2 pos;
    double z = 0;
    double angle = 0;
  };

  using MenuRoom::MenuRoom;

  void Init() override;

  // Opens a slide, or closes it if it is the open one. Without a number, the slide last opened.
  void ScreenDown(std::optional<int> number);
  // 1 pages forward and -1 back, while a slide is open.
  void ArrowDown(int way);
  void BackDown();
  void SequelDown();
  void SequelFeedbackDown();

 private:
  void BeginAnimation(double block_time);
  void OpenSlide(int number);
  void CloseSlide();
  void FlyOut(int way);
  void BringIn(int number);
  ObjectRef Slide(int number) const;

  bool busy_ = false;
  std::optional<int> open_slide_;
  Place saved_place_;
};

}  // namespace curio::menu
