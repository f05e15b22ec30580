#pragma once

#include "levels/menu/extras_viewer.h"
#include "levels/menu/menu_room.h"

namespace curio::menu {

// The extras: a viewer of pictures and music, and the ways to the bonus chapter, the replays and the collections.
class ExtrasRoom : public MenuRoom {
 public:
  ExtrasRoom(World& world, std::string_view name) : MenuRoom(world, name), viewer_(world) {}

  void Init() override;
  void PreOpen() override;
  void Close() override;

 private:
  void BindViewer();
  void BindWaysOut();
  void BindExtra(std::string_view button, Callback on_press);
  void AddDialogRows();

  void ButtonSetClick();
  void ButtonSaveClick();
  void BonusChapterPlay();
  void SecretRoomPlay();
  void GoTo(std::string_view room);

  // A hover for the arrows that swells them in place of the glow.
  void ButtonChangeMouseEnter(std::string_view but_name);
  void ButtonChangeMouseLeave(std::string_view but_name);

  ExtrasViewer viewer_;
};

}  // namespace curio::menu
