#pragma once

#include "framework/core/profile_state.h"
#include "levels/menu/menu_room.h"

namespace curio::menu {

// The secret room, where the player picks a mini-game or a hidden-object scene to play again. What it shows is kept in
// the profile and nowhere else.
class ReplaySelector : public MenuRoom {
 public:
  using MenuRoom::MenuRoom;

  void Init() override;
  void PreOpen() override;
  void Open() override;
  void PreClose() override;

  void ExitRoom();

 private:
  using List = ReplaySelectorRecord::List;

  ReplaySelectorRecord& Record();
  int& Position(List list);
  void CheckForWinnings();
  void SetCurrentState(List list, int position);
  void ChangePicture(List list, int position);
  void ButtonDown(List list);
  void ButtonArrowDown(int step);
  void ButtonPlayDown();
};

}  // namespace curio::menu
