#pragma once

#include "levels/menu/menu_room.h"

namespace curio::menu {

// The showcase of other games: a picture of each, which enlarges, and a button to its store page.
class Showcase : public MenuRoom {
 public:
  using MenuRoom::MenuRoom;

  void Init() override;
  void PreOpen() override;
  void Close() override;

  // Gives each enlarged view a set of handlers to fill in. The views work without.
  void Init_Subroom();

 private:
  void ChangeURL(int entry);
  void OpenZz(const std::string& zone);
  void CloseZz();
};

}  // namespace curio::menu
