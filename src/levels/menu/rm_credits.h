#pragma once

#include "levels/menu/credit_pages.h"
#include "levels/menu/menu_room.h"

namespace curio::menu {

// The credits. Shown after an ending they mark the story won and lead to the main menu; otherwise they lead back to
// where the player was.
class Credits : public MenuRoom {
 public:
  Credits(World& world, std::string_view name) : MenuRoom(world, name), pages_(world) {}

  void Init() override;
  void PreOpen() override;
  void Open() override;
  void Close() override;
  // The back key.
  void Exit() override { QuitClk(); }

 private:
  void RecordWin();
  void QuitClk();
  void Leave();
  void Skip();

  CreditPages pages_;
  bool left_ = false;  // in this showing
};

}  // namespace curio::menu
