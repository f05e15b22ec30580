#pragma once

#include "levels/menu/menu_room.h"

namespace curio::menu {

// The start-up room: on phones the consent, then two logo screens and the intro video, and on to the main menu.
class Intro : public MenuRoom {
 public:
  using MenuRoom::MenuRoom;

  void Init() override;
  void Open() override;
  void Close() override;

  void gdprShow();
  void gdprAcceptNextStep() override;

 private:
  void AwaitStartPermission();

  void PrepareLogo(size_t index);
  void ShowLogo();
  void HoldLogo();
  void HideLogo();

  void PlayVideo();
  void EndVideo(bool skipped);

  size_t counter_ = 0;  // the prepared logo screen
  double width_ = FIELD_SIZE.x;
  Vec2 display_size_;  // in landscape
};

}  // namespace curio::menu
